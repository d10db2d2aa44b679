/*
 * Picks a COUNTRY_CODE from the stored number or from the device, and passes its name to
 * Localization. The choice is stored as the enumerator's number, so reordering COUNTRY_CODE would
 * change the meaning of stored choices.
 */
#include "game/core/Language.h"

#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"
#include "platform/services/Localization.h"
#include "platform/services/SettingsStore.h"

namespace Nimbo {
namespace {

using Utils::COUNTRY_CODE;

constexpr std::string_view kLanguageKey = "language";

// The language is tested before the region: Polish in region US gives pl, and German in region DE
// gives en_GB.
COUNTRY_CODE LanguageOf(const Device& device)
{
    if (device.language == "pl")
        return COUNTRY_CODE::pl;
    return device.region == "US" ? COUNTRY_CODE::en_US : COUNTRY_CODE::en_GB;
}

void SwitchTo(COUNTRY_CODE code)
{
    Runtime::Service<Localization>().SetLanguageCode(Utils::NameOf(code));
}

} // namespace

void RestoreLanguage()
{
    const int stored = Runtime::Service<SettingsStore>().GetInt(kLanguageKey, -1);
    // Here -1 means nothing is stored. The upper bound needs pl to stay the last enumerator.
    const bool known = stored >= 0 && stored <= static_cast<int>(COUNTRY_CODE::pl);
    SwitchTo(known ? static_cast<COUNTRY_CODE>(stored) : LanguageOf(Runtime::Service<Device>()));
}

void ChooseLanguage(COUNTRY_CODE code)
{
    SettingsStore& store = Runtime::Service<SettingsStore>();
    store.SetInt(kLanguageKey, static_cast<int>(code));
    store.Save();
    SwitchTo(code);
}

} // namespace Nimbo
