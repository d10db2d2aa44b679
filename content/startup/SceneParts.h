// Keeps the structs of references that scene builders return, for wiring that runs later and for tests and tools.
#pragma once

#include "platform/base/TypeName.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace Nimbo::Content {

template <class Parts>
struct KeptParts final : Component
{
    explicit KeptParts(Parts kept) : parts(std::move(kept)) {}

    Parts parts;
};

// The result lives as long as `owner`.
template <class Parts>
Parts& KeepParts(SceneObject& owner, Parts parts)
{
    return owner.Add<KeptParts<Parts>>(std::move(parts)).parts;
}

// Those of a loaded scene, as in FindParts<AirportCore>(); null when no scene has any.
template <class Parts>
Parts* FindParts()
{
    auto* kept = Runtime::current().scenes().FindFirst<KeptParts<Parts>>();
    return kept != nullptr ? &kept->parts : nullptr;
}

// Throws when no scene has any.
template <class Parts>
Parts& GetParts()
{
    if (Parts* parts = FindParts<Parts>())
        return *parts;
    throw std::logic_error("No loaded scene has the parts " + TypeName(typeid(Parts)));
}

} // namespace Nimbo::Content
