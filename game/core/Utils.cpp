#include "game/core/Utils.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/RandomSource.h"
#include "platform/base/Version.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"
#include "platform/services/Localization.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/UrlOpener.h"

namespace Nimbo {

Links::Links() : Links(Json::LoadAsset("config/links.json")) {}

Links::Links(const Json& json)
    : supportEmail(json["supportEmail"].AsString()), privacyPolicy(json["privacyPolicy"].AsString()),
      termsOfService(json["termsOfService"].AsString()), rateOnAndroid(json["rateOnAndroid"].Or("")),
      rateOnIos(json["rateOnIos"].Or(""))
{
    json.AllowOnly({"supportEmail", "privacyPolicy", "termsOfService", "rateOnAndroid", "rateOnIos"});
}

namespace Utils {
namespace {

constexpr std::string_view TIME_SPAN_FORMAT = "h'h 'm'm 's's'";
constexpr std::string_view TIME_SPAN_FORMAT_MIN = "m'm 's's'";
constexpr std::string_view TIME_SPAN_FORMAT_SEC = "s's'";

float DotsPerInch()
{
    const float dpi = Runtime::Service<Screen>().dpi();
    return dpi != 0 ? dpi : 72;
}

bool IsUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.~").find(c) != std::string_view::npos;
}

} // namespace

std::string_view NameOf(COUNTRY_CODE code)
{
    constexpr std::array<std::string_view, 3> names{"en_GB", "en_US", "pl"};
    return names.at(static_cast<std::size_t>(code));
}

std::string Format(TimeSpan span)
{
    if (span.totalSeconds() < DAY)
        return FormatTimeSpan(span, TIME_SPAN_FORMAT);
    return FormatText("{0}h {1}", SaturatingCast<int>(span.totalHours()), FormatTimeSpan(span, TIME_SPAN_FORMAT_MIN));
}

std::string FormatShort(TimeSpan span)
{
    if (span.totalSeconds() >= HOUR)
        return Format(span);
    return FormatTimeSpan(span, span.totalSeconds() >= MINUTE ? TIME_SPAN_FORMAT_MIN : TIME_SPAN_FORMAT_SEC);
}

std::string TranslateWith(std::string_view term, const FormatArguments& parameters)
{
    if (const auto translation = Runtime::Service<Localization>().Find(term))
        return FormatTextWith(*translation, parameters);
    Log::Warning("No localization for term: {}", term);
    return std::string(term);
}

void OpenURL(const std::string& url)
{
    Runtime::Service<UrlOpener>().Open(url);
}

std::string EscapeURL(std::string_view text)
{
    std::string escaped;
    for (const char c : text)
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return escaped;
}

void SendEmail()
{
    const std::string body =
        fmt::format("Hi Quillory Team,{}=== [Please do not edit anything below] ===\nDevice: {}\nVersion: {}",
                    std::string(12, '\n'), Runtime::Service<Device>().model, ApplicationVersion());
    OpenURL(fmt::format("mailto:{}?subject={}&body={}", Runtime::Service<Links>().supportEmail,
                        EscapeURL("[Support] NIMBO"), EscapeURL(body)));
}

void AskForReview()
{
    const Links& links = Runtime::Service<Links>();
    const OperatingSystem system = Runtime::Service<Device>().system;
    if (system == OperatingSystem::Android)
        OpenURL(links.rateOnAndroid);
    else if (system == OperatingSystem::Ios)
        OpenURL(links.rateOnIos);
}

bool GetStateForKey(std::string_view key, bool fallback)
{
    return Runtime::Service<SettingsStore>().GetInt(key, fallback ? 1 : 0) == 1;
}

void SetStateForKey(std::string_view key, bool state)
{
    auto& store = Runtime::Service<SettingsStore>();
    store.SetInt(key, state ? 1 : 0);
    store.Save();
}

float CmToPx(float cm)
{
    return cm / 2.54f * DotsPerInch();
}

float GetTouchSlopTolerance()
{
    return CmToPx(0.15f);
}

bool IsWideScreen()
{
    return Runtime::Service<Screen>().aspect() >= 2;
}

bool IsWideScreenAndroid()
{
    return IsWideScreen();
}

bool IsIpad()
{
    return false;
}

bool IsIphoneX()
{
    return false;
}

bool DEBUG_MODE()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

double RoundDown(double number, int decimalPlaces)
{
    const double scale = std::pow(10.0, decimalPlaces);
    return std::floor(number * scale) / scale;
}

Vec3 PositionAround(const Vec3& pivot, const Vec3& radius)
{
    Vec3 point{};
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = GameRandom().Range(pivot[axis] - radius[axis], pivot[axis] + radius[axis]);
    return point;
}

Vec3 RandomPoint(const Bounds& box)
{
    return PositionAround(box.center(), box.extents());
}

float Diagonal(const Bounds& box)
{
    return glm::length(box.size());
}

} // namespace Utils
} // namespace Nimbo
