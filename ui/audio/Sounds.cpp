/*
 * Plays a clip through the audio source that a connected player provides, and starts or stops it
 * as the sound is enabled or disabled. Connecting hands over the source and may start the sound at
 * once; a stored setting switches it on or off.
 */
#include "ui/audio/Sounds.h"

#include "game/core/Utils.h"

namespace Nimbo::UI {

SoundDefinition::SoundDefinition(AudioClipPtr clip, AudioType type, float volumeScale)
    : ProviderConnector(clip->name), _clip(std::move(clip)), _type(type), _volumeScale(volumeScale)
{}

void SoundDefinition::Play()
{
    AudioSource* source = enabled() ? Invoke() : nullptr;
    if (source == nullptr)
        return;
    if (_type == AudioType::UI)
    {
        source->SetLoop(false);
        source->PlayOneShot(_clip, _volumeScale);
        return;
    }
    // Music and Background loop, while Stereo keeps whatever loop setting the source already has.
    if (_type != AudioType::Stereo)
        source->SetLoop(true);
    source->SetVolume(_volumeScale);
    source->SetClip(_clip);
    source->Play();
}

void SoundDefinition::OnEnable()
{
    if (const AudioSource* source = Invoke(); source != nullptr && source->playOnWake())
        Play();
}

void SoundDefinition::OnDisable()
{
    if (AudioSource* source = Invoke())
        source->Stop();
}

void SoundPlayer::OnConnect(SoundDefinition& sound)
{
    // Play gets its source through Invoke, so this must come first.
    sound.Provide({*this, &SoundPlayer::audioSource});
    if (_audioSource.playOnWake())
        sound.Play();
}

void SoundPlayer::OnDisconnect(SoundDefinition& sound)
{
    sound.Forget({*this, &SoundPlayer::audioSource});
}

void SoundActivator::Apply()
{
    _soundPlayer.connector().SetEnabled(Utils::GetStateForKey(_key, true));
}

} // namespace Nimbo::UI
