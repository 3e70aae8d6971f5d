/*
 * Simulates particles in the object's local space and records them as filled ellipses. Update
 * drives Simulate, which moves and removes old particles before emitting new ones; Record only
 * reads the result.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Shapes.h"

namespace engine {

void ParticleSystem::Awake() {
    // Drawn once whether or not the object is ever shown, so the quality setting cannot shift the
    // game's sequence of draws.
    _generator.seed(static_cast<std::uint_fast32_t>(Random::Range(1, 1 << 30)));
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::OnDisable() {
    _particles.clear();
    _owed = 0;
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& particle : _particles) {
        particle.Age += dt;
        particle.Velocity += Gravity * dt;
        particle.Position += particle.Velocity * dt;
    }
    // Removing before emitting frees places under MaxParticles for this step's births.
    std::erase_if(_particles, [this](const Particle& particle) { return particle.Age >= Lifetime; });

    // At Rate 10, a dt of 0.25 owes 2.5: two are emitted and 0.5 is carried over.
    _owed += Rate * dt;
    while (_owed >= 1) {
        // The debt is paid even when the system is full, so no burst follows once places free up.
        _owed -= 1;
        if (_particles.size() < MaxParticles) Emit();
    }
}

void ParticleSystem::Emit() {
    std::uniform_real_distribution<float> spread(-0.5f, 0.5f);
    // A spread of 30 gives up to 15 degrees either side. Only Direction's angle counts, not its
    // length; Speed alone sets the pace.
    float angle =
        std::atan2(Direction.y, Direction.x) + spread(_generator) * SpreadDegrees * std::numbers::pi_v<float> / 180.0f;
    _particles.push_back({{0, 0}, Vector2{std::cos(angle), std::sin(angle)} * Speed, 0});
}

void ParticleSystem::Record(DrawList& list, const Camera& camera) const {
    if (_particles.empty()) return;
    const Affine2 toScreen = LocalToScreen(camera);
    const float scale = toScreen.LengthScale();
    thread_local std::vector<Vector2> points;
    for (const auto& particle : _particles) {
        const float t = LifeFraction(particle);
        // Sizes are diameters, hence the half.
        const float radius = (StartSize + (EndSize - StartSize) * t) * 0.5f * scale;
        const engine::Color color = engine::Color::Lerp(StartColor, EndColor, t);
        // Smaller than a quarter pixel, a disc would only be its feathered edge.
        if (radius < 0.25f || color.a <= 0) continue;
        points.clear();
        Shapes::AppendEllipse(points, toScreen.Apply(particle.Position), {radius, radius}, Shapes::SegmentsFor(radius));
        Shapes::Fill(list, points, color);
    }
}

}  // namespace engine
