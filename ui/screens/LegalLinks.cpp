/*
 * Opens the legal pages from a button or from a link in a text. Either way the configured address
 * is read from Links at that moment, resolved by LegalPageURL and handed to Utils::OpenURL. A web
 * address passes through unchanged, while a shipped page becomes a file URL in the best language
 * found.
 */
#include "ui/screens/LegalLinks.h"

#include "game/core/Utils.h"
#include "platform/base/Resources.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Localization.h"
#include "platform/widgets/Label.h"

#include <fmt/core.h>

namespace Nimbo::UI {
namespace {

// The folder of a language's pages is named as its folder of translations.
std::string FolderOf(std::string_view languageCode)
{
    // For example, "en-GB" becomes "en_GB".
    std::string folder(languageCode);
    std::ranges::replace(folder, '-', '_');
    return folder;
}

bool IsUnreservedInPath(char c)
{
    // The slash is kept so that the path's separators survive. The percent sign is not in the set,
    // so one in a file name is itself encoded.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.~/").find(c) != std::string_view::npos;
}

} // namespace

std::string LegalPageURL(std::string_view address)
{
    // A colon anywhere marks the address as complete, so the path of a shipped page must not
    // contain one.
    if (address.empty() || address.find(':') != std::string_view::npos)
        return std::string(address);

    const std::filesystem::path page(address);
    for (const std::string_view language :
         {std::string_view(Runtime::Service<Localization>().languageCode()), Localization::kDefaultLanguage})
    {
        const std::filesystem::path file = AssetPath(page.parent_path() / FolderOf(language) / page.filename());
        // The error_code overload turns a failed lookup into false, where the other one could
        // throw and stop the fallback.
        if (std::error_code missing; std::filesystem::is_regular_file(file, missing))
            return FileURL(file);
    }
    Log::Warning("The page {} does not ship with the game", address);
    return {};
}

std::string FileURL(const std::filesystem::path& absolute)
{
    std::string url = "file://";
    // Works byte by byte: a space becomes %20. The cast matters where char is signed, since bytes
    // above 0x7F would be negative there.
    for (const char c : absolute.generic_string())
        url += IsUnreservedInPath(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return url;
}

void OpenPrivacyPolicy()
{
    Utils::OpenURL(LegalPageURL(Runtime::Service<Links>().privacyPolicy));
}

void OpenTermsOfService()
{
    Utils::OpenURL(LegalPageURL(Runtime::Service<Links>().termsOfService));
}

void LegalAgreementLinksHandler::OnPointerClick(PointerEventData& event)
{
    const Label* label = object().GetInChildren<Label>();
    const std::optional<std::string> link = label != nullptr ? label->FindLink(event.pressPosition) : std::nullopt;
    // Reached without a link when the object has no label or the press was beside the links.
    if (!link)
        return;
    if (*link == "0")
        OpenPrivacyPolicy();
    else
        OpenTermsOfService();
    Log::Info("Link clicked: {0}", *link);
}

} // namespace Nimbo::UI
