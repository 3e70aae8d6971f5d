#pragma once
// A decorative particle emitter: particles are born at the object's position (they live in its
// local space) at Rate per second, fly off in a cone around Direction, fall with Gravity, and fade
// and shrink from their start to their end values over Lifetime; each is drawn as a disc of its
// size (a diameter, in world units) in its colour. The simulation runs on the scaled
// clock, so it pauses with the game; deactivating the object clears it, so it starts afresh when
// shown again. Each emitter has its own generator, so whether particles run never changes the draws
// of the game's random source.

#include <cstddef>
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector2 Position;
        Vector2 Velocity;
        float Age = 0;
    };

    float Rate = 10;        // particles per second
    float Lifetime = 1.5f;  // seconds
    float Speed = 1;        // world units per second
    Vector2 Direction{0, 1};
    float SpreadDegrees = 30;  // the whole cone's width
    Vector2 Gravity{0, 0};
    float StartSize = 0.15f;
    float EndSize = 0.05f;
    engine::Color StartColor{1, 1, 1, 1};
    engine::Color EndColor{1, 1, 1, 0};
    std::size_t MaxParticles = 100;

    const std::vector<Particle>& Particles() const { return _particles; }
    // 0 at birth, 1 at the end of its life.
    float LifeFraction(const Particle& particle) const { return Lifetime > 0 ? particle.Age / Lifetime : 1; }

    // Advances every particle by dt seconds, then emits what dt is owed.
    void Simulate(float dt);

    void Record(DrawList& list, const Camera& camera) const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Emit();

    std::vector<Particle> _particles;
    float _owed = 0;  // fractional particles carried to the next step
    std::minstd_rand _generator;
};

}  // namespace engine
