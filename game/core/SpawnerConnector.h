// Lets any scene draw objects from the spawner of the current airport.
#pragma once

#include "game/core/Connector.h"
#include "game/core/ObjectSpawner.h"

namespace Nimbo {

// It is enabled while it has a spawner that is enabled, and switching it switches that spawner.
template <class T>
class SpawnerConnector : public FuncConnector<std::optional<Vec3>, T*>
{
public:
    explicit SpawnerConnector(std::string name = {}) { this->SetName(std::move(name)); }

    void SetDelegate(ObjectSpawner<T>* spawner)
    {
        _spawner = spawner;
        if (spawner != nullptr)
            this->Provide({*spawner, &ObjectSpawner<T>::GetInstance});
        else
            this->Provide(nullptr);
    }

    // Null without a spawner.
    T* GetInstance(std::optional<Vec3> position = std::nullopt) const { return this->Invoke(position); }

    bool enabled() const override { return _spawner && _spawner->enabled(); }
    void OnEnable() override { EnableSpawner(true); }
    void OnDisable() override { EnableSpawner(false); }

private:
    void EnableSpawner(bool value)
    {
        if (_spawner)
            _spawner->SetEnabled(value);
    }

    Handle<ObjectSpawner<T>> _spawner;
};

// A spawner that serves a connector from when it wakes until it is destroyed.
template <class T>
class SpawnerDelegate : public ObjectSpawner<T>
{
public:
    SpawnerDelegate(SpawnerConnector<T>& connector, Template<T> prefab, SceneObject* parent = nullptr,
                    std::vector<Template<T>> variants = {})
        : ObjectSpawner<T>(std::move(prefab), parent, std::move(variants)), _module(connector)
    {}

protected:
    virtual void OnRegisterToModule(SpawnerConnector<T>& connector) { connector.SetDelegate(this); }
    virtual void OnUnregisterFromModule(SpawnerConnector<T>& connector) { connector.SetDelegate(nullptr); }

    void OnWake() override { OnRegisterToModule(_module); }
    void OnDestroy() override { OnUnregisterFromModule(_module); }

private:
    SpawnerConnector<T>& _module;
};

} // namespace Nimbo
