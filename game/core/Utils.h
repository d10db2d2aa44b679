// Small helpers that the whole game shares: texts, links, stored flags, screen measures and a little geometry.
#pragma once

#include "platform/base/Format.h"
#include "platform/base/Math.h"

namespace Nimbo {

class Json;

// The addresses that the game opens. Reached as `Runtime::Service<Links>()`.
struct Links
{
    // Reads assets/config/links.json.
    Links();
    explicit Links(const Json& json);

    std::string supportEmail;
    std::string privacyPolicy;
    std::string termsOfService;
    std::string rateOnAndroid;
    std::string rateOnIos;
};

namespace Utils {

// Seconds.
inline constexpr int MINUTE = 60;
inline constexpr int HOUR = 3600;
inline constexpr int DAY = 86400;
inline constexpr int WEEK = 604800;

inline constexpr bool HAPPINESS_BONUS_ACTIVE = true;
inline constexpr std::string_view KEY_FIRST_RUN = "firstRun";

enum class COUNTRY_CODE
{
    en_GB,
    en_US,
    pl
};

// As in "en_GB".
std::string_view NameOf(COUNTRY_CODE code);

// Texts

// As in "2h 5m 7s" and "26h 3m 4s", without a sign.
std::string Format(TimeSpan span);
// Leaves out leading units that are zero: "3m 4s", "9s".
std::string FormatShort(TimeSpan span);

// An unknown term is logged and given back as it is.
std::string TranslateWith(std::string_view term, const FormatArguments& parameters);

template <class... Args>
std::string Translate(std::string_view term, const Args&... parameters)
{
    return TranslateWith(term, FormatArguments{FormatArgument(parameters)...});
}

// Links

void OpenURL(const std::string& url);
// For a URL's query; a space becomes "%20".
std::string EscapeURL(std::string_view text);
// Opens a mail to the support address, which names the device and the version.
void SendEmail();
// Opens the game's page in this platform's store, if it has one.
void AskForReview();

// On/off flags in the settings store. Setting one saves the store.

bool GetStateForKey(std::string_view key, bool fallback);
void SetStateForKey(std::string_view key, bool state);

// The screen

float CmToPx(float cm);
// How many pixels a touch may move and still be a tap.
float GetTouchSlopTolerance();
bool IsWideScreen();
bool IsWideScreenAndroid();
bool IsIpad();
bool IsIphoneX();
bool DEBUG_MODE();

// Numbers and space

double RoundDown(double number, int decimalPlaces);
// A random point within `radius` of the pivot on each axis.
Vec3 PositionAround(const Vec3& pivot, const Vec3& radius);
Vec3 RandomPoint(const Bounds& box);
float Diagonal(const Bounds& box);

} // namespace Utils
} // namespace Nimbo
