#include "platform/base/Handle.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Nimbo {
namespace {

// One generation counter for each tracked object. Counters are reused but never freed, so a stale handle can always
// read its own.
class Generations
{
public:
    static Generations& instance()
    {
        // Never destroyed: static handles and objects may still consult it while the process exits.
        static auto* const generations = new Generations;
        return *generations;
    }

    std::uint64_t* Take()
    {
        const std::lock_guard lock(_mutex);
        if (_free.empty())
            return &_cells.emplace_back(0);
        std::uint64_t* cell = _free.back();
        _free.pop_back();
        return cell;
    }

    void Retire(std::uint64_t* cell)
    {
        const std::lock_guard lock(_mutex);
        ++*cell;
        _free.push_back(cell);
    }

private:
    std::mutex _mutex;
    std::deque<std::uint64_t> _cells;
    std::vector<std::uint64_t*> _free;
};

} // namespace

Lifetime Lifetime::Endless()
{
    static constexpr std::uint64_t kNeverRetired = 0;
    return Lifetime(&kNeverRetired);
}

Lifetime Trackable::lifetime() const
{
    if (_ended)
        return {};
    if (_cell == nullptr)
        _cell = Generations::instance().Take();
    return Lifetime(_cell);
}

void Trackable::EndLifetime()
{
    if (_cell != nullptr)
        Generations::instance().Retire(_cell);
    _cell = nullptr;
    _ended = true;
}

void Detail::ThrowEmptyHandle()
{
    throw std::logic_error("Used a handle to something that is not there");
}

void Detail::ThrowNotTrackable()
{
    throw std::logic_error("The target of a handle or listener must derive from Trackable");
}

} // namespace Nimbo
