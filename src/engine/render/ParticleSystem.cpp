#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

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
    std::erase_if(_particles, [this](const Particle& particle) { return particle.Age >= Lifetime; });

    _owed += Rate * dt;
    while (_owed >= 1) {
        _owed -= 1;
        if (_particles.size() < MaxParticles) Emit();
    }
}

void ParticleSystem::Emit() {
    std::uniform_real_distribution<float> spread(-0.5f, 0.5f);
    float angle = std::atan2(Direction.y, Direction.x) +
                  spread(_generator) * SpreadDegrees * std::numbers::pi_v<float> / 180.0f;
    _particles.push_back({{0, 0}, Vector2{std::cos(angle), std::sin(angle)} * Speed, 0});
}

}  // namespace engine
