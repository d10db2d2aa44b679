/*
 * Opens an OpenGL ES context through EGL's surfaceless platform, with no surface to draw on, so
 * pictures have to go to framebuffers of the caller's own.
 */
#include "platform/host/OffscreenContext.h"

#include "platform/base/Resources.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>

namespace Nimbo {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
{
    constexpr std::array<EGLint, 3> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(_display, nullptr, nullptr) == EGL_TRUE && eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE)
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version.data());
    // The handle starts as null and stays so if initialising or binding the API fails, so this one
    // check covers all three steps.
    if (_context == EGL_NO_CONTEXT)
        throw FatalError("Cannot draw offscreen, because no OpenGL ES 3.0 driver was found.");
    MakeCurrent();
}

OffscreenContext::~OffscreenContext()
{
    // The display is shared by the whole process, so it stays initialised.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // Released just before, because EGL puts off destroying a context that is still current.
    eglDestroyContext(_display, _context);
}

void OffscreenContext::MakeCurrent() const
{
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
}

} // namespace Nimbo
