// The surface that the game is shown on: a service that the host fills. Positions are in pixels from the bottom left.
#pragma once

#include "platform/base/Math.h"

#include <optional>

namespace Nimbo {

class Screen
{
public:
    struct Display
    {
        glm::ivec2 size{540, 960};
        float dpi = 0; // 0 when unknown
        // What cut-outs and rounded corners hide of each edge: left, bottom, right, top.
        glm::vec4 insets{0};
    };

    glm::ivec2 size() const;
    int width() const { return size().x; }
    int height() const { return size().y; }
    float aspect() const;
    float dpi() const;
    Rect safeArea() const;

    // Draws everything at this size and stretches it over the display. If the display changes, the ratio is kept.
    void SetResolution(int width, int height);

    // Draws the world at this fraction of the resolution. The interface stays sharp.
    float renderScale() const { return _renderScale; }
    void SetRenderScale(float scale);

    // How long the latest frame took to update and draw, without the wait for the next. Only a window reports it.
    std::optional<float> frameMilliseconds() const { return _frameMilliseconds; }

    // For the host.
    const Display& display() const { return _display; }
    void SetDisplay(const Display& display) { _display = display; }
    void ReportFrameMilliseconds(float milliseconds) { _frameMilliseconds = milliseconds; }

private:
    Display _display;
    glm::vec2 _resolutionScale{1};
    float _renderScale = 1;
    std::optional<float> _frameMilliseconds;
};

} // namespace Nimbo
