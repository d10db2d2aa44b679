// Sounds are assets that anything can play; a player in the scene lends each one its audio source.
#pragma once

#include "game/core/ConnectorClient.h"
#include "platform/audio/Audio.h"

namespace Nimbo::UI {

class SoundDefinition final : public FuncConector<AudioSource*>
{
public:
    enum class AudioType
    {
        Music,
        Background,
        UI,
        Stereo
    };

    SoundDefinition(AudioClipPtr clip, AudioType type, float volumeScale = 1);

    // Does nothing while the sound is disabled or has no player.
    void Play();

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioClipPtr _clip;
    AudioType _type;
    float _volumeScale;
};

class SoundPlayer final : public ConnectorClient<SoundDefinition>
{
public:
    SoundPlayer(SoundDefinition& sound, AudioSource& source) : ConnectorClient(sound), _audioSource(source) {}

private:
    void OnConnect(SoundDefinition& sound) override;
    void OnDisconnect(SoundDefinition& sound) override;
    AudioSource* audioSource() const { return &_audioSource; }

    AudioSource& _audioSource;
};

// Switches a player's sound on or off as a stored setting says.
class SoundActivator final : public Component
{
public:
    SoundActivator(SoundPlayer& player, std::string key) : _soundPlayer(player), _key(std::move(key)) {}

    // Reads the setting again.
    void Apply();

private:
    void OnWake() override { Apply(); }

    SoundPlayer& _soundPlayer;
    std::string _key;
};

} // namespace Nimbo::UI
