// Plays one clip at a time on its object, on request.
#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

#include <string_view>

namespace Nimbo {

class Animation final : public Component
{
public:
    struct Settings
    {
        std::vector<AnimationClipPtr> clips; // The first is the current one.
        bool playOnEnable = false;
    };

    Animation() = default;
    explicit Animation(Settings settings);

    // Replaces a clip of the same name.
    void AddClip(AnimationClipPtr clip);
    AnimationClipPtr GetClip(std::string_view name) const;

    const AnimationClipPtr& clip() const { return _clip; }
    void SetClip(AnimationClipPtr clip) { _clip = std::move(clip); }

    // The current clip from its beginning, posed at once.
    void Play();
    // Makes that clip the current one and plays it. An unknown name is logged.
    void PlayClip(std::string_view name);
    // Leaves the object as it is. Being disabled stops it too.
    void Stop() { _playback.Stop(); }
    // Back to the first pose of the clip played last.
    void Rewind() { _playback.Rewind(object()); }
    bool isPlaying() const { return _playback.isPlaying(); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    Settings _settings;
    AnimationClipPtr _clip;
    ClipPlayback _playback;
};

} // namespace Nimbo
