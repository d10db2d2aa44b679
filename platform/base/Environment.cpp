/*
 * Keeps the live Environment in a file-wide pointer, which the constructor sets, the destructor
 * clears and the static Time functions read through current(). BeginFrame moves the frame values
 * that Time reports, so they hold still between its calls.
 */
#include "platform/base/Environment.h"

#include "platform/base/Time.h"

#include <stdexcept>

namespace Nimbo {
namespace {

Environment* currentEnvironment = nullptr;

} // namespace

Environment::Environment(const Clock& clock, std::uint64_t seed, Culture culture)
    : _clock(clock), _random(seed), _culture(std::move(culture))
{
    // Throwing from the constructor skips the destructor, so the Environment that is already
    // running stays registered.
    if (exists())
        throw std::logic_error("Only one game can run at a time");
    currentEnvironment = this;
}

Environment::~Environment()
{
    currentEnvironment = nullptr;
}

Environment& Environment::current()
{
    if (!exists())
        throw std::logic_error("No game is running");
    return *currentEnvironment;
}

bool Environment::exists()
{
    return currentEnvironment != nullptr;
}

void Environment::BeginFrame(float deltaTime)
{
    _deltaTime = deltaTime;
    _frameTime += deltaTime;
    ++_frameCount;
}

float Time::deltaTime()
{
    return Environment::current().deltaTime();
}

double Time::frameTime()
{
    return Environment::current().frameTime();
}

std::int64_t Time::frameCount()
{
    return Environment::current().frameCount();
}

double Time::realTime()
{
    return Environment::current().clock().realTime();
}

} // namespace Nimbo
