// An OpenGL ES context that needs neither a window nor a display.
#pragma once

namespace Nimbo {

class OffscreenContext
{
public:
    // Leaves the context current. Throws when the machine has no OpenGL ES 3.0.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    void MakeCurrent() const;

private:
    // EGL's own handle types.
    void* _display = nullptr;
    void* _context = nullptr;
};

} // namespace Nimbo
