/*
 * Turns the scores into sound assets and gives each asset a player. GameSounds defines the assets
 * and Sounds() hands out the shared set. Loudspeakers::Get builds one object with a child per
 * sound, whose activator follows the music or the sound setting. A sound added to GameSounds also
 * has to be added in Get, or it has no player.
 */
#include "content/sounds/GameSounds.h"

#include "content/sounds/Scores.h"
#include "game/core/Utils.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace Nimbo::Content {
namespace {

using UI::SoundDefinition;
using Type = SoundDefinition::AudioType;

constexpr const char* kMusicKey = "musicSettings";
constexpr const char* kSoundKey = "soundSettings";

SoundDefinition& Define(AudioClipPtr clip, Type type = Type::UI, float volume = 1)
{
    return Runtime::current().MakeAsset<SoundDefinition>(std::move(clip), type, volume);
}

// The activator is tied to one setting key, which decides whether this player is heard.
void AddPlayer(SceneObject& parent, SoundDefinition& sound, const char* settingKey, bool playOnWake)
{
    SceneObject& object = parent.AddChild(sound.name());
    auto& source = object.Add<AudioSource>(AudioSource::Settings{.playOnWake = playOnWake});
    object.Add<UI::SoundActivator>(object.Add<UI::SoundPlayer>(sound, source), settingKey);
}

} // namespace

GameSounds::GameSounds()
    : music(Define(Scores::Music(), Type::Music, 0.45f)), ambience(Define(Scores::Ambience(), Type::Background, 0.2f)),
      tap(Define(Scores::Tap())), swish(Define(Scores::Swish())), coin(Define(Scores::Coin())),
      upgrade(Define(Scores::Upgrade())), unlock(Define(Scores::Unlock())), reward(Define(Scores::Reward())),
      chime(Define(Scores::Chime())), takeOff(Define(Scores::TakeOff(), Type::Stereo))
{}

GameSounds& Sounds()
{
    return Runtime::Service<GameSounds>();
}

Loudspeakers& Loudspeakers::Get()
{
    SceneManager& scenes = Runtime::current().scenes();
    if (auto* existing = scenes.FindFirst<Loudspeakers>())
        return *existing;

    SceneObject& root = scenes.active().AddObject("Loudspeakers");
    // Kept inactive while the players are added. OnWake applies the settings to the children, so
    // they must all be there before the object wakes.
    root.SetActive(false);
    scenes.KeepAlive(root);
    auto& loudspeakers = root.Add<Loudspeakers>();
    GameSounds& sounds = Sounds();
    // Only the music follows its own key. It and the ambience start by themselves, the others wait
    // to be played.
    AddPlayer(root, sounds.music, kMusicKey, true);
    AddPlayer(root, sounds.ambience, kSoundKey, true);
    for (SoundDefinition* sound : {&sounds.tap, &sounds.swish, &sounds.coin, &sounds.upgrade, &sounds.unlock,
                                   &sounds.reward, &sounds.chime, &sounds.takeOff})
        AddPlayer(root, *sound, kSoundKey, false);
    root.SetActive(true);
    return loudspeakers;
}

void Loudspeakers::ApplySettings()
{
    // Switching the sound off silences everything, the music too.
    Runtime::Service<Audio>().SetListenerVolume(Utils::GetStateForKey(kSoundKey, true) ? 1 : 0);
    // The listener's volume covers everything at once; the activators then apply their own keys,
    // which is how the music can be off while the sounds stay on.
    for (UI::SoundActivator* activator : object().GetAllInChildren<UI::SoundActivator>())
        activator->Apply();
}

} // namespace Nimbo::Content
