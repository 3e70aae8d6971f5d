// An effect piece's life: it grows, turns and fades over its lifetime from the scale it was built
// with, stops its sparks after their burst, and starts over each time it is shown again.

#include "game/battle/FxFlare.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "unit/engine/SceneTestSupport.h"

namespace thornvale {
namespace {

class FxFlareTest : public engine::testing::SceneFixture {
protected:
    FxFlare& Make(engine::Scene& scene) {
        auto& object = scene.CreateObject("Piece");
        auto& flare = object.AddComponent<FxFlare>();
        flare.Sprite = object.AddComponent<engine::SpriteRenderer>();
        flare.Particles = object.AddComponent<engine::ParticleSystem>();
        flare.Particles->Rate = 200;
        flare.Lifetime = 1;
        flare.StartScale = 0.5f;
        flare.EndScale = 1;
        flare.Spin = 90;
        flare.FadeFrom = 0.5f;
        flare.EmitFor = 0.25f;
        // Built after the flare is added, as the effect catalogue does.
        object.GetTransform().LocalScale = {100, 100, 1};
        return flare;
    }
};

TEST_F(FxFlareTest, GrowsTurnsAndFadesOutOverItsLifeFromItsBuiltScale) {
    FxFlare* flare = nullptr;
    Load([&](engine::Scene& scene) { flare = &Make(scene); });
    auto& transform = flare->GetTransform();
    auto& sprite = *flare->Sprite.Get();
    Frame();  // it starts at half its size, fully seen
    EXPECT_FLOAT_EQ(transform.LocalScale.x, 50 + 50 * (1 - 0.75f * 0.75f));
    EXPECT_FLOAT_EQ(sprite.Color.a, 1);
    EXPECT_EQ(flare->Particles->Rate, 0);  // the burst is over
    Frame();                               // half its life: the fade begins
    EXPECT_FLOAT_EQ(sprite.Color.a, 1);
    Frame();
    EXPECT_FLOAT_EQ(sprite.Color.a, 0.5f);
    Frame();
    Frame();  // past its life: drawn no more, at its full size and turn
    EXPECT_FLOAT_EQ(sprite.Color.a, 0);
    EXPECT_FLOAT_EQ(transform.LocalScale.x, 100);
    EXPECT_FLOAT_EQ(transform.LocalRotation, 90);
}

TEST_F(FxFlareTest, ShownAgainItStartsOverWithItsSparks) {
    FxFlare* flare = nullptr;
    Load([&](engine::Scene& scene) { flare = &Make(scene); });
    for (int i = 0; i < 6; ++i) Frame();
    ASSERT_EQ(flare->Sprite->Color.a, 0);
    flare->GetGameObject().SetActive(false);
    flare->GetGameObject().SetActive(true);
    EXPECT_EQ(flare->Progress(), 0);
    EXPECT_FLOAT_EQ(flare->Sprite->Color.a, 1);
    EXPECT_FLOAT_EQ(flare->GetTransform().LocalScale.x, 50);
    EXPECT_EQ(flare->Particles->Rate, 200);
}

}  // namespace
}  // namespace thornvale
