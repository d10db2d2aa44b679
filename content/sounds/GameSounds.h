// The game's sounds as assets, so that any event can be bound to one:
//   button.onClick.Bind(Sounds().tap, &UI::SoundDefinition::Play);
#pragma once

#include "ui/audio/Sounds.h"

namespace Nimbo::Content {

struct GameSounds
{
    GameSounds();

    UI::SoundDefinition& music;
    UI::SoundDefinition& ambience;
    UI::SoundDefinition& tap;
    UI::SoundDefinition& swish; // A window opens.
    UI::SoundDefinition& coin;
    UI::SoundDefinition& upgrade;
    UI::SoundDefinition& unlock; // Also staff being hired.
    UI::SoundDefinition& reward;
    UI::SoundDefinition& chime; // Something wants attention.
    UI::SoundDefinition& takeOff;
};

GameSounds& Sounds();

// Gives every sound its player. The object is kept alive, so the music plays on through loading screens.
class Loudspeakers final : public Component
{
public:
    // Makes them unless the game has them already.
    static Loudspeakers& Get();

    // Call when the sound or the music setting has changed.
    void ApplySettings();

private:
    void OnWake() override { ApplySettings(); }
};

} // namespace Nimbo::Content
