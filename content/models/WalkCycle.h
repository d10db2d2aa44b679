// Swings a figure's limbs and bobs its body in step with how far it is moved.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Nimbo {
class MeshRenderer;
}

namespace Nimbo::Content {

class WalkCycle final : public Component
{
public:
    // The body is on a child of this component's object. `phase`, in radians, keeps a crowd from marching in step.
    WalkCycle(MeshRenderer& body, float phase) : _body(body), _phase(phase) {}

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    MeshRenderer& _body;
    float _phase;
    // From 0 when standing to 1 at a full stride.
    float _effort = 0;
    std::optional<Vec3> _lastPosition;
};

} // namespace Nimbo::Content
