/*
 * Steps a particle system by hand to check emission, the cap, movement and ageing, then runs it
 * through scene frames to check that it follows the game's time scale.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "unit/engine/SceneTestSupport.h"

namespace engine::testing {
namespace {

class ParticleSystemTest : public SceneFixture {};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsCapAndParticlesDieAtTheirLifetime) {
    ParticleSystem* fx = nullptr;
    Load([&](Scene& scene) { fx = &scene.CreateObject("Fx").AddComponent<ParticleSystem>(); });
    fx->Rate = 4;
    fx->Lifetime = 1;
    fx->MaxParticles = 3;
    fx->Speed = 2;
    fx->Direction = {1, 0};
    fx->SpreadDegrees = 0;

    // 4 a second for 0.5 seconds makes 2 particles.
    fx->Simulate(0.5f);
    ASSERT_EQ(fx->Particles().size(), 2u);
    fx->Simulate(0.25f);
    EXPECT_EQ(fx->Particles().size(), 3u);
    // The first particle has moved during the second step alone: 0.25 seconds at speed 2 is 0.5.
    EXPECT_NEAR(fx->Particles()[0].Position.x, 0.5f, 1e-5f);
    EXPECT_NEAR(fx->Particles()[0].Position.y, 0, 1e-5f);
    fx->Simulate(0.25f);
    EXPECT_EQ(fx->Particles().size(), 3u);  // at the cap: the one owed is not made
    fx->Rate = 0;
    // With emission off, one full lifetime passes and removes the particles that are left.
    fx->Simulate(1);
    EXPECT_TRUE(fx->Particles().empty());
}

TEST_F(ParticleSystemTest, PausesWithTheGameClock) {
    ParticleSystem* fx = nullptr;
    Load([&](Scene& scene) { fx = &scene.CreateObject("Fx").AddComponent<ParticleSystem>(); });
    Frame(1);
    auto count = fx->Particles().size();
    EXPECT_GT(count, 0u);
    // At time scale 0 a further frame neither adds nor removes particles.
    Time::TimeScale = 0;
    Frame(1);
    EXPECT_EQ(fx->Particles().size(), count);
}

}  // namespace
}  // namespace engine::testing
