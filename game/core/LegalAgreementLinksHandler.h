// Opens the legal pages from the links in the label on its object.
#pragma once

#include "platform/widgets/PointerEvents.h"

namespace Nimbo {

// The link with the id "0" is the privacy policy, and any other the terms of service.
class LegalAgreementLinksHandler final : public Component, public IPointerClickHandler
{
public:
    void OpenPrivacyPolicyURL();
    void OpenTermsOfServiceURL();
    void OnPointerClick(PointerEventData& event) override;
};

} // namespace Nimbo
