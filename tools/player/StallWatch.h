// Notices a stand, vehicle or section that has work and makes no progress with it.
#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/Event.h"

#include <functional>
#include <list>
#include <string>

namespace Nimbo::Content {

// Watches what is in play when it is made, in game time. It is for an automated airport: a manual one waits for taps.
class StallWatch : public Trackable
{
public:
    explicit StallWatch(TimeSpan patience = TimeSpan::FromMinutes(15));

    // Throws, naming the part, when one has been stuck for longer than the patience.
    void Check();

private:
    struct Part
    {
        std::string name;
        std::function<bool()> hasWork;
        DateTime lastProgress;
    };

    template <class... Args>
    void Watch(std::string name, Event<Args...>& onProgress, std::function<bool()> hasWork);

    TimeSpan _patience;
    std::list<Part> _parts;
};

} // namespace Nimbo::Content
