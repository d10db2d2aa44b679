// The player's on/off settings, and whether European privacy rules apply to them.
#pragma once

#include "game/core/Connector.h"
#include "platform/scene/Task.h"

namespace Nimbo {

// The settings live in the SettingsStore, so deleting the save keeps them. Each change is on disk at once.
class GameSettings final : public Module
{
public:
    static constexpr std::string_view LEGAL_KEY = "legalAgreementV2";
    static constexpr std::string_view PERSONALIZED_ADS_KEY = "personalizedAds";
    static constexpr std::string_view ANALYTICS_KEY = "analytics";
    static constexpr std::string_view NOTIFICATIONS_KEY = "notificationsSettings";
    static constexpr std::string_view MUSIC_KEY = "musicSettings";
    static constexpr std::string_view SOUND_KEY = "soundSettings";

    // The host is a base address such as "https://ads.example". Without one, the device's region decides.
    explicit GameSettings(std::string consentHost = {}) : Module("GameSettings"), _consentHost(std::move(consentHost))
    {}

    bool legalAgreement() const { return Read(LEGAL_KEY, false); }
    bool personalizedAds() const { return Read(PERSONALIZED_ADS_KEY, false); }
    bool analytics() const { return Read(ANALYTICS_KEY, false); }
    bool notifications() const;
    bool music() const { return Read(MUSIC_KEY, true); }
    bool sounds() const { return Read(SOUND_KEY, true); }

    void SetLegalAgreement(bool on) { Change(LEGAL_KEY, legalAgreement(), on); }
    void SetPersonalizedAds(bool on) { Change(PERSONALIZED_ADS_KEY, personalizedAds(), on, onPersonalizedAdsEnabled); }
    void SetAnalytics(bool on) { Change(ANALYTICS_KEY, analytics(), on, onAnalyticsEnabled); }
    void SetNotifications(bool on) { Change(NOTIFICATIONS_KEY, notifications(), on, onNotificationsEnabled); }
    void SetMusic(bool on) { Change(MUSIC_KEY, music(), on); }
    void SetSounds(bool on) { Change(SOUND_KEY, sounds(), on); }

    // False until FetchData has ended.
    bool isGDRPApplicable() const { return _gdprApplicable; }
    // Asks the consent host. Ends within a few seconds whatever happens.
    Task FetchData();

    void OnReset() override {}
    void OnInitialize() override {}

    BoolEvent onPersonalizedAdsEnabled;
    BoolEvent onAnalyticsEnabled;
    BoolEvent onNotificationsEnabled;

private:
    static bool Read(std::string_view key, bool fallback);
    static void Change(std::string_view key, bool from, bool to, const BoolEvent& onChanged = {});

    std::string _consentHost;
    bool _gdprApplicable = false;
};

} // namespace Nimbo
