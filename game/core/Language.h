// The player's language, which is kept between runs.
#pragma once

#include "game/core/Utils.h"

namespace Nimbo {

// Switches to the stored choice or, until there is one, to the language that is closest to the device's.
void RestoreLanguage();
void ChooseLanguage(Utils::COUNTRY_CODE code);

} // namespace Nimbo
