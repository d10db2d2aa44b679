/*
 * Works out a spray of particles afresh for each picture from the start time, a seed and an index,
 * with no state kept per particle. Play sets the time and the seed; ForEachParticle finds which
 * indices may be alive, and VisitParticle turns each into a draw item or drops it. Disabling
 * forgets the start.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/base/RandomSource.h"
#include "platform/base/Time.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Nimbo {

bool ParticleSystem::isPlaying() const
{
    return _startTime && (_settings.loop || Time::frameTime() - *_startTime < _settings.duration);
}

void ParticleSystem::Play()
{
    if (isPlaying())
        return;
    _startTime = Time::frameTime();
    // OnEnable registers before it plays, so systems enabled one after another in the same frame
    // get different seeds.
    _seed = RandomSource(Time::frameCount() + Runtime::Service<RenderScene>().particleSystems.size()).NextBits();
}

void ParticleSystem::ForEachParticle(const std::function<void(const DrawItem&)>& visit) const
{
    if (!isPlaying() || !_settings.mesh || _settings.colors.empty())
        return;

    const double time = Time::frameTime() - _startTime.value_or(0);
    // Burst particles take the indices below zero, apart from the stream, which counts from 0.
    for (int i = 0; i < _settings.burst; ++i)
        VisitParticle(-1 - i, static_cast<float>(time), visit);
    if (_settings.rate <= 0)
        return;

    // Births stop one lifetime before the end. With a duration of 3, a lifetime of 1 and a rate of
    // 10, at 2.5 seconds first is 15 and last is 20.
    const double lastBirth = _settings.loop ? time : std::min<double>(time, _settings.duration - _settings.lifetime);
    const auto first = SaturatingCast<std::int64_t>(std::max(0.0, time - _settings.lifetime) * _settings.rate);
    const auto last = SaturatingCast<std::int64_t>(lastBirth * _settings.rate);
    for (std::int64_t i = first; i <= last; ++i)
        VisitParticle(i, static_cast<float>(time - static_cast<double>(i) / _settings.rate), visit);
}

void ParticleSystem::VisitParticle(std::int64_t index, float age,
                                   const std::function<void(const DrawItem&)>& visit) const
{
    // Seeded by index, so a particle draws the same numbers in each picture; a draw added or moved
    // changes those after it.
    RandomSource random(RandomSource(_seed + index).NextBits());
    const auto varied = [&random](float value) { return value * random.Range(0.6f, 1.0f); };
    const float life = age / varied(_settings.lifetime);
    // Written this way round, it also drops the NaN of a zero age over a zero lifetime.
    if (!(life < 1))
        return;

    const Quat around = Yaw(random.Range(0.0f, 360.0f));
    const Vec3 direction = around * Euler(_settings.spread * std::sqrt(random.Value()), 0, 0) * kUp;
    const Vec3 start = random.InsideUnitSphere() * _settings.radius;
    const Vec3 flown = transform().ToWorld(start + direction * varied(_settings.speed) * age);
    // Gravity is applied after ToWorld, so particles fall along the world's down however the
    // emitter is turned.
    const Vec3 position = flown - kUp * (0.5f * _settings.gravity * age * age);
    const float turned = _settings.spin * age;
    // Fading particles grow from 0.4 to 1.4 times their size; others keep 94 percent at half their
    // life, then shrink to nothing.
    const float growth = _settings.fades ? 0.4f + std::sqrt(life) : 1 - life * life * life * life;

    const Mat4 matrix = glm::translate(Mat4(1), position) * glm::mat4_cast(around * Euler(turned, 0, 0.7f * turned)) *
                        glm::scale(Mat4(1), Vec3(varied(_settings.size) * growth));
    const Color& color = _settings.colors[random.Range(0, static_cast<int>(_settings.colors.size()))];
    Tints tints = kNoTints;
    tints[0] = ToTint(color);
    visit({.mesh = _settings.mesh,
           .matrix = matrix,
           .tints = tints,
           .opacity = color.a * (_settings.fades ? 1 - life : 1)});
}

void ParticleSystem::OnEnable()
{
    Runtime::Service<RenderScene>().particleSystems.push_back(this);
    if (_settings.playOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    std::erase(Runtime::Service<RenderScene>().particleSystems, this);
    Stop();
}

} // namespace Nimbo
