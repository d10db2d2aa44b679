// The terms of service and the privacy policy: where they are, and the links in a text that open them.
#pragma once

#include "platform/widgets/PointerEvents.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Nimbo::UI {

// An address with a scheme, such as "https://…", is used as it stands. Any other names a page that ships with the
// game, as in "legal/terms.html", which is read in the language in use: "legal/pl/terms.html", or the default
// language's page when that language has none. Empty when there is no such page.
std::string LegalPageURL(std::string_view address);
// As in "file:///opt/my%20games/nimbo/assets/legal/en_GB/terms.html".
std::string FileURL(const std::filesystem::path& absolute);

void OpenPrivacyPolicy();
void OpenTermsOfService();

// The link with the id "0" is the privacy policy, and any other the terms of service.
class LegalAgreementLinksHandler final : public Component, public IPointerClickHandler
{
public:
    void OpenPrivacyPolicyURL() { OpenPrivacyPolicy(); }
    void OpenTermsOfServiceURL() { OpenTermsOfService(); }
    void OnPointerClick(PointerEventData& event) override;
};

} // namespace Nimbo::UI
