// Gives a scene a light of its own. The sun enabled last holds; without one the default Lighting does.
#pragma once

#include "platform/render/Lighting.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"

namespace Nimbo {

class Sun : public Component
{
public:
    explicit Sun(const Lighting& lighting = {}) : _lighting(lighting) {}

    const Lighting& lighting() const { return _lighting; }

private:
    void OnEnable() override { Runtime::Service<RenderScene>().suns.push_back(this); }
    void OnDisable() override { std::erase(Runtime::Service<RenderScene>().suns, this); }

    Lighting _lighting;
};

} // namespace Nimbo
