// A spray of small meshes: confetti, sparks, smoke. Where each particle is follows from the time alone, so an effect
// costs nothing while no picture is drawn. The particles move with the emitter's object.
#pragma once

#include "platform/render/DrawItem.h"
#include "platform/scene/Component.h"

#include <functional>
#include <optional>

namespace Nimbo {

class ParticleSystem : public Component
{
public:
    struct Settings
    {
        // About a metre across. Its tint slot 1 takes the particle's colour.
        MeshPtr mesh;
        std::vector<Color> colors{Color()};
        // Seconds from the start until the last particle is gone, unless the effect loops.
        float duration = 1;
        bool loop = false;
        bool playOnEnable = true;
        // Particles at the start, and for each second after it.
        int burst = 20;
        float rate = 0;
        // Each particle gets between 60 and 100 percent of these three.
        float lifetime = 1;
        float speed = 5;
        float size = 0.3f;
        // They start within this radius, and leave within this many degrees of the object's up.
        float radius = 0;
        float spread = 35;
        float gravity = 9.8f;
        // Degrees a second.
        float spin = 360;
        // Smoke swells and fades; everything else shrinks away.
        bool fades = false;
    };

    explicit ParticleSystem(Settings settings) : _settings(std::move(settings)) {}

    float duration() const { return _settings.duration; }
    bool isPlaying() const;

    // Starts from the beginning, unless it is playing.
    void Play();
    void Stop() { _startTime.reset(); }

    void ForEachParticle(const std::function<void(const DrawItem&)>& visit) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void VisitParticle(std::int64_t index, float age, const std::function<void(const DrawItem&)>& visit) const;

    Settings _settings;
    std::optional<double> _startTime;
    std::uint64_t _seed = 0;
};

} // namespace Nimbo
