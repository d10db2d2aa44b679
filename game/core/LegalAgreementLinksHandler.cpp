/*
 * Turns a click on the label into the opening of a legal page, whose address comes from the Links
 * service. The two open methods also work on their own, without a click.
 */
#include "game/core/LegalAgreementLinksHandler.h"

#include "game/core/Utils.h"
#include "platform/scene/Runtime.h"
#include "platform/widgets/Label.h"

namespace Nimbo {

void LegalAgreementLinksHandler::OpenPrivacyPolicyURL()
{
    Utils::OpenURL(Runtime::Service<Links>().privacyPolicy);
}

void LegalAgreementLinksHandler::OpenTermsOfServiceURL()
{
    Utils::OpenURL(Runtime::Service<Links>().termsOfService);
}

void LegalAgreementLinksHandler::OnPointerClick(PointerEventData& event)
{
    const Label* label = object().GetInChildren<Label>();
    // A missing label and a click beside the links both end up empty and are ignored.
    const std::optional<std::string> link = label != nullptr ? label->FindLink(event.pressPosition) : std::nullopt;
    if (!link)
        return;
    if (*link == "0")
        OpenPrivacyPolicyURL();
    else
        OpenTermsOfServiceURL();
    Log::Info("Link clicked: {0}", *link);
}

} // namespace Nimbo
