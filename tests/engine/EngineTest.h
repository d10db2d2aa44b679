// A fixture whose engine is ticked by hand, with a journal for the order of events.
#pragma once

#include "engine/core/Capabilities.h"
#include "engine/core/Engine.h"
#include "engine/core/Resource.h"
#include "tests/support/RuntimeTest.h"

#include <string>
#include <utility>
#include <vector>

namespace NimboEngine {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr ResourceType kCargo{"Cargo"};
inline constexpr DataDirection kPull = DataDirection::Pull;
inline constexpr DataDirection kPush = DataDirection::Push;

struct Rate final : ISpeedAttribute, IPowerAttribute
{
    explicit Rate(double value) : value(value) {}
    float speed() const override { return static_cast<float>(value); }
    double power() const override { return value; }

    double value;
};

class Journal
{
public:
    void Note(std::string entry) { _entries.push_back(std::move(entry)); }
    // The returned callback keeps its own copy of the entry but only a pointer to the journal, so
    // the journal has to outlive whatever holds the callback.
    auto Noting(std::string entry)
    {
        return [this, entry] { Note(entry); };
    }
    // Empties the journal as it hands the entries over, so each check sees only what was noted
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(_entries, {}); }

private:
    std::vector<std::string> _entries;
};

class EngineTest : public RuntimeTest
{
protected:
    static void Tick(int ticks = 1, float length = Engine::kTickLength)
    {
        for (int i = 0; i < ticks; ++i)
            Engine::instance().DispatchUpdate(length);
    }

    // The ticks it took, or -1 when an hour was not enough.
    static int TicksUntil(const std::function<bool()>& condition)
    {
        // The condition is tested before each tick, so one that already holds gives 0. The limit
        // is 108000 ticks, an hour at 30 ticks a second.
        for (int ticks = 0; ticks < 30 * 3600; ++ticks, Tick())
        {
            if (condition())
                return ticks;
        }
        return -1;
    }

    Journal journal;
};

} // namespace NimboEngine
