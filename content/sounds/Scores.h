// The game's music and sounds, written out as notes.
#pragma once

#include "platform/audio/AudioClip.h"

namespace Nimbo::Content::Scores {

// These two loop.
AudioClipPtr Music();
AudioClipPtr Ambience();

AudioClipPtr Tap();
AudioClipPtr Swish();
AudioClipPtr Coin();
AudioClipPtr Upgrade();
AudioClipPtr Unlock();
AudioClipPtr Reward();
AudioClipPtr Chime();
AudioClipPtr TakeOff();

} // namespace Nimbo::Content::Scores
