// A named stretch of animation, written as a function of time, and the playing of one.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Nimbo {

class SceneObject;

struct AnimationClip
{
    std::string name;
    float length = 0; // Seconds.
    bool loop = false;
    // Poses the object that plays the clip for a progress from 0 to 1. A clip that ends always gets to exactly 1.
    std::function<void(SceneObject& object, float progress)> apply;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

//   MakeClip({.name = "Pop", .length = 0.3f, .apply = [](SceneObject& object, float t) {
//       object.transform().SetLocalScale(Vec3(Eased(Ease::OutBack, t)));
//   }});
AnimationClipPtr MakeClip(AnimationClip clip);

class ClipPlayback
{
public:
    bool isPlaying() const { return _playing; }

    // Poses the object for the first moment at once. Without a clip it stops.
    void Start(AnimationClipPtr clip, SceneObject& object);
    void Advance(float seconds, SceneObject& object);
    void Rewind(SceneObject& object);
    void Stop() { _playing = false; }

private:
    void Pose(SceneObject& object, float progress) const;

    AnimationClipPtr _clip;
    float _time = 0;
    bool _playing = false;
};

} // namespace Nimbo
