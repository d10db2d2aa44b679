/*
 * Saves pictures as PNG files, either of the whole screen or of a chosen set of cameras.
 */
#include "ui/debug/DebugTools.h"

#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::UI {

CameraScreenshot::CameraScreenshot(const std::vector<Camera*>& cameras) : _cameras(cameras.begin(), cameras.end()) {}

void CameraScreenshot::OnStart()
{
    // Cameras given to the constructor take precedence; the search is only for an empty list.
    if (!_cameras.empty())
        return;
    const std::vector<Camera*> found = object().GetAllInChildren<Camera>();
    _cameras.assign(found.begin(), found.end());
}

void CameraScreenshot::TakeSimpleScreenshot(const std::filesystem::path& path) const
{
    // This takes the screen as it is; width and height apply only to the camera picture.
    Runtime::Service<ScreenCapture>().CaptureScreen().SavePng(path);
}

void CameraScreenshot::TakeCameraScreenshot(const std::filesystem::path& path) const
{
    std::vector<const Camera*> cameras;
    for (const Handle<Camera>& camera : _cameras)
    {
        // A camera may have gone since the list was filled, which leaves its handle empty.
        if (camera)
            cameras.push_back(camera.get());
    }
    Runtime::Service<ScreenCapture>().CaptureCameras(cameras, {width, height}).SavePng(path);
    Log::Info("Screenshot saved to {0}", path.string());
}

} // namespace Nimbo::UI
