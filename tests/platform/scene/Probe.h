// A component that writes down each hook it gets.
#pragma once

#include "platform/scene/SceneObject.h"

#include <functional>
#include <map>

namespace Nimbo {

class Probe : public Component
{
public:
    // The diary is shared by reference, so the probes of a test write into one string and the
    // order of their hooks can be read from it.
    Probe(std::string& diary, std::string label, int rank = 0) : _diary(diary), _label(std::move(label)), _rank(rank) {}

    int executionRank() const override { return _rank; }

    // What else to do in the hook of that name.
    std::map<std::string, std::function<void()>> during;

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    void Note(const std::string& hook)
    {
        // The entry goes in before the extra work runs, so hooks that this work sets off are
        // written after it, and a throw still leaves the entry.
        _diary += (_diary.empty() ? "" : " ") + _label + "." + hook;
        // Asked with contains, since indexing a missing name would add an empty function, and
        // calling that throws.
        if (during.contains(hook))
            during[hook]();
    }

    std::string& _diary;
    std::string _label;
    int _rank;
};

} // namespace Nimbo
