// A tool for load tests: it fills an area with copies of an object, and counts them on a label.
#pragma once

#include "game/core/MonoInvoker.h"
#include "platform/base/Math.h"
#include "platform/scene/Template.h"

namespace Nimbo {
class Label;
class MeshRenderer;
} // namespace Nimbo

namespace Nimbo::UI {

class Replicator final : public MonoInvoker
{
public:
    struct Settings
    {
        Template<SceneObject> prefab;
        // In seconds; also before the first copy.
        float spawnInterval = 1;
        int maxInstances = 0;
    };

    Replicator(Settings settings, const MeshRenderer& ground, Label& text)
        : _settings(std::move(settings)), _ground(ground), _text(text)
    {}

private:
    void OnEnable() override;
    void Spawn();

    Settings _settings;
    const MeshRenderer& _ground;
    Label& _text;
    Bounds _bounds;
    int _counter = 0;
};

} // namespace Nimbo::UI
