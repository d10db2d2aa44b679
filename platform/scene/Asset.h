// Shared data or a shared service that belongs to no scene.
#pragma once

#include "platform/base/Handle.h"

#include <string>

namespace Nimbo {

// Given to Runtime::AddAsset, it lives as long as the game. A copy is an ordinary value, owned by whoever made it.
class Asset : public Trackable
{
public:
    Asset() = default;
    explicit Asset(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // When the asset has been loaded, with all its values in place. Whoever makes a copy calls it on the copy.
    virtual void OnEnable() {}
    // When the game ends, after every scene has gone.
    virtual void OnDisable() {}

private:
    std::string _name;
};

} // namespace Nimbo
