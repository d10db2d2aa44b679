// A set of objects that is loaded and unloaded as one.
#pragma once

#include "platform/scene/SceneObject.h"

namespace Nimbo {

class Scene final : public Trackable
{
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

    const std::string& name() const { return _name; }
    // Its position among the registered scenes; -1 for the scene of kept-alive objects.
    int buildIndex() const { return _buildIndex; }
    // False while it is being built and while it goes away: its objects are inactive then.
    bool isLoaded() const { return _loaded; }

    // A new, active object at the top of the scene.
    SceneObject& AddObject(std::string name) { return SceneObject::Create(std::move(name), *this, nullptr); }
    std::vector<SceneObject*> roots() const;

private:
    friend class SceneManager;
    friend class SceneObject;

    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

} // namespace Nimbo
