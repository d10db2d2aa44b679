// The handler of the contact button.
#pragma once

#include "game/core/Utils.h"
#include "platform/scene/Component.h"

namespace Nimbo {

class GameUtility final : public Component
{
public:
    void ContactUs() { Utils::SendEmail(); }
};

} // namespace Nimbo
