// Components for a developer to wire into a scene: one logs what events report, the other takes pictures.
#pragma once

#include "engine/core/Property.h"
#include "platform/base/Log.h"
#include "platform/scene/Component.h"

#include <filesystem>

namespace Nimbo {
class Camera;
} // namespace Nimbo

namespace Nimbo::UI {

class Logger final : public Component
{
public:
    void Log(const std::string& message) { Log::Info("{}", message); }
    void LogWarning(const std::string& message) { Log::Warning("{}", message); }
    void LogProperty(const Property& property) { Log(property.ToString()); }
    void LogGoingTo(const Component& section) { Log::Info("One passenger going to {0}", section.name()); }

    // A template, so that the core need not know the terminal's classes.
    template <class SectionController>
    void LogPresentIn(const SectionController& controller)
    {
        if (const auto* section = controller.section())
            Log::Info("{0}/{1} passengers present in {2}", section->fill(), section->capacity(), controller.name());
    }
};

class CameraScreenshot final : public Component
{
public:
    // Without cameras, it takes those on and below its object.
    explicit CameraScreenshot(const std::vector<Camera*>& cameras = {});

    // Both throw when the file cannot be written.
    void TakeSimpleScreenshot(const std::filesystem::path& path) const;
    void TakeCameraScreenshot(const std::filesystem::path& path) const;

    int width = 1920;
    int height = 1080;

private:
    void OnStart() override;

    std::vector<Handle<Camera>> _cameras;
};

} // namespace Nimbo::UI
