// Attack effects: when the impact lands, what it shows and resolves, and that nothing runs on an
// effect or unit that is gone.

#include <gtest/gtest.h>

#include <functional>

#include "game/battle/ActionFx.h"
#include "game/battle/ElementDamageList.h"
#include "game/battle/FxSound.h"
#include "unit/game/BattleFixture.h"
#include "unit/support/RecordingAudioDevice.h"

namespace thornvale::testing {
namespace {

// A template of a plain named part.
Template Part(const std::string& name) {
    // The builder runs long after Part has returned, so it must capture the name by value; a
    // reference would dangle.
    return {name, [name](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                auto& object = scene.CreateObject(name, parent);
                object.AddComponent<engine::SpriteRenderer>();
                return object;
            }};
}

class ActionFxTest : public BattleFixture {
protected:
    ActionFxTest() {
        Fx->Missed = Part("Missed");
        Fx->ShieldBlock = Part("ShieldBlock");
        Fx->WeaponBlock = Part("WeaponBlock");
        Fx->Critical = Part("Critical");
        auto source = Monster(1000, 0);
        source.Id = "Hero";
        Source = &MakeUnit(source, "Source");
        Target = &MakeUnit(Monster(1000), "Target");
        Target->GetTransform().LocalPosition = {5, 0, 0};
    }

    // Adds an effect to the catalogue; setup authors its settings.
    void Author(const std::string& name, std::function<void(ActionFx&, engine::GameObject&)> setup) {
        // The entry only stores a builder. The setup runs again for each object built from it, so
        // what it captures has to be copied or outlive the test's last effect.
        Fx->ActionAnimations.push_back(
            {name, "", {name, [setup, name](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                            auto& object = scene.CreateObject(name, parent);
                            setup(object.AddComponent<ActionFx>(), object);
                            return object;
                        }}});
    }

    // Builds a blow from Source on Target. Nested blows are copies of the step itself, so Step(10,
    // 2) stands for three blows of 10 on the same target.
    UnitStep Step(int damage, int nested = 0) {
        UnitStep step;
        step.Source = Source->Id;
        step.Target = Target->Id;
        step.Damage = {{damage, ElementId::Physic}};
        for (int i = 0; i < nested; ++i) step.Nested.push_back(step);
        return step;
    }

    // Frames until the target lost health; the game time then, relative to start.
    float UntilHit(float start, int limit = 100) {
        float health = Target->State->Health;
        for (int i = 0; i < limit; ++i) {
            Frame(Tick);
            if (Target->State->Health != health) return engine::Time::GameTime() - start;
        }
        return -1;
    }

    // Looks at direct children only and skips inactive ones, so the size of the result is the
    // number of parts currently shown. A hidden original next to its visible copies is not
    // counted.
    std::vector<std::string> Named(const engine::GameObject& root, const std::string& name) const {
        std::vector<std::string> found;
        for (auto* child : root.GetTransform().Children())
            if (child->GetGameObject().Name == name && child->GetGameObject().ActiveSelf()) found.push_back(name);
        return found;
    }

    // Plain pointers to components that the scene owns. Once a test destroys the target's object,
    // it must not read Target again.
    StandInUnit* Source = nullptr;
    StandInUnit* Target = nullptr;
};

TEST_F(ActionFxTest, AMeleeEffectWaitsForTheAttackersEventThenLandsAndGoes) {
    Author("Slash1H", [](ActionFx& fx, engine::GameObject&) {
        // With the schedule off, time alone never lands the blow. The ten frames below prove that,
        // and then Bang stands for the attacker's animation event.
        fx.ScheduleImpact = false;
        fx.DestroyDelay = 0.25f;
    });
    Rolls({0});
    auto* fx = Fx->CreateFx("Slash1H", Step(40), *Source);
    ASSERT_TRUE(fx);
    // The effect destroys itself, which would leave the plain pointer dangling. The handle can
    // still be asked afterwards and then gives null.
    engine::Handle<ActionFx> handle = fx;
    Frames(10);
    EXPECT_FLOAT_EQ(Target->State->Health, 1000);

    fx->Bang();
    float start = engine::Time::GameTime();
    EXPECT_FLOAT_EQ(UntilHit(start), Tick);  // a zero wait resumes in the next frame
    EXPECT_FLOAT_EQ(Target->State->Health, 960);
    EXPECT_TRUE(handle.Get());
    Frames(20);  // 0.25 s, then a second
    EXPECT_FALSE(handle.Get());
}

TEST_F(ActionFxTest, AnArrowLandsAfterItsFlightAndAtOnceWithoutSpeed) {
    for (float speed : {10.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        // The speed is part of the name because entries of an earlier pass stay in the catalogue;
        // with one shared name the second pass could find the first pass's effect.
        Author("ShotBow" + std::to_string(speed), [speed](ActionFx& fx, engine::GameObject&) {
            fx.Projectile.Copy = Part("Arrow");
            fx.ProjectileIsTemplate = true;
            fx.SwingDelay = 0.25f;
            fx.ImpactDelay = 0.125f;
            fx.Speed = speed;
        });
        Rolls({0, 0});  // the arc, the floor
        float start = engine::Time::GameTime();
        Fx->CreateFx("ShotBow" + std::to_string(speed), Step(10), *Source);
        // 0.375 s before the launch, 5 units at 10 per second; the launch resumes in a frame pass.
        float landed = UntilHit(start);
        // The two delays add up to 0.375 s. Flying 5 units at 10 per second adds 0.5 s and gives
        // 0.875 s; without speed only one frame of 0.0625 s is added, which gives 0.4375 s. A
        // division by the speed must therefore be avoided when it is zero.
        EXPECT_NEAR(landed, speed > 0 ? 0.875f : 0.4375f, Tick);
    }
}

TEST_F(ActionFxTest, EachArrowOfAMultiShotHasItsOwnCopyAndImpactAndTheCallbackRunsAfterTheLast) {
    Author("SpreadShot", [](ActionFx& fx, engine::GameObject& object) {
        fx.Projectile.Copy = Part("Arrow");
        fx.Impact.Copy = Part("Spark");
        fx.Impact.Object = Part("Spark").Instantiate(object.GetScene(), &object.GetTransform());
        fx.Speed = 10;
    });
    auto* fx = Fx->CreateFx("SpreadShot", Step(10, 2), *Source);
    int calls = 0;
    float healthAtCall = 0;
    // The catalogue initialises without a callback; the strike may initialise its own copy with one.
    auto& object = Fx->ActionAnimations[0].EffectTemplate.Instantiate(Scene(), &Source->GetTransform());
    // This second effect is built straight from the template, because CreateFx takes no callback.
    // It is started after the first one and has the same flight time, so the first one's arrows
    // are down by the time the callback runs.
    object.GetComponent<ActionFx>()->Initialize(Step(10, 2), [&] {
        ++calls;
        healthAtCall = Target->State->Health;
    });
    Frame(Tick);
    // One frame is enough to launch, and the step plus its two nested blows make three arrows.
    EXPECT_EQ(Named(fx->GetGameObject(), "Arrow").size(), 3u);
    // The flight takes 0.5 s, which is 8 frames, so 12 leave some slack for the launch and for
    // resuming.
    Frames(12);
    EXPECT_EQ(calls, 1);
    // Two effects with three blows of 10 make 60. Reading the health inside the callback shows
    // that it ran after the last impact, and the count of 1 shows that it did not run once per
    // arrow.
    EXPECT_FLOAT_EQ(healthAtCall, 1000 - 60);  // all six arrows of both effects had landed
    EXPECT_EQ(Named(fx->GetGameObject(), "Spark").size(), 3u);
}

TEST_F(ActionFxTest, ABlockedBlowShowsTheImpactAtTheShieldWithTheBlockEffect) {
    auto& shield = Scene().CreateObject("Shield", &Target->GetTransform());
    // The shield hangs below the target, so its world position is 5 - 0.5 = 4.5 in x and 1.5 in y.
    // The check allows 0.25 around that point.
    shield.GetTransform().LocalPosition = {-0.5f, 1.5f, 0};
    Target->ShieldTransform = shield;
    Author("Slash", [](ActionFx& fx, engine::GameObject& object) {
        fx.Impact.Object = Part("Spark").Instantiate(object.GetScene(), &object.GetTransform());
    });
    // Both passes expect the impact at the shield's transform. Only the part shown differs:
    // ShieldBlock with a shield in use, WeaponBlock when the unit blocks without one.
    for (bool withShield : {true, false}) {
        Target->Blocking = true;
        Target->Shield = withShield;
        auto* fx = Fx->CreateFx("Slash", Step(10), *Source);
        engine::GameObject& root = fx->GetGameObject();
        Frame(Tick);
        auto spark = fx->Impact.Object->GetTransform().Position();
        EXPECT_NEAR(spark.x, 4.5f, 0.25f);
        EXPECT_NEAR(spark.y, 1.5f, 0.25f);
        EXPECT_EQ(Named(root, withShield ? "ShieldBlock" : "WeaponBlock").size(), 1u);
    }
}

TEST_F(ActionFxTest, AnEvadedBlowShowsTheMissAndDoesNoDamage) {
    RecordingTraining training;
    TrainingHooks::Instance = &training;
    Target->Evading = true;
    Author("Slash", [](ActionFx&, engine::GameObject&) {});
    auto* fx = Fx->CreateFx("Slash", Step(10), *Source);
    Frame(Tick);
    EXPECT_FLOAT_EQ(Target->State->Health, 1000);
    // The whole tag list is compared, so an evaded blow must not carry a second tag such as a
    // block or a critical hit.
    EXPECT_EQ(fx->Action->Tags, std::vector<ActionTag>{ActionTag::Missed});
    EXPECT_EQ(Named(fx->GetGameObject(), "Missed").size(), 1u);
    EXPECT_EQ(Popups(*Target), (std::vector<Shown>{{"Miss", "ColorMiss", 32}}));
    EXPECT_EQ(training.Evasions, 1);
    // A miss must also leave the target without a reaction; health alone would not reveal a hit
    // animation.
    EXPECT_TRUE(Target->Played.empty());
}

TEST_F(ActionFxTest, ATargetThatDiedOrWentWhileTheArrowFlewIsLeftAlone) {
    Author("Arrow", [](ActionFx& fx, engine::GameObject&) {
        fx.Projectile.Copy = Part("Arrow");
        fx.ProjectileIsTemplate = true;
        // At 5 units per second the flight lasts a second, or 16 frames. Four frames therefore
        // leave the arrow in the air when the target dies or goes, and the longer waits run past
        // the landing.
        fx.Speed = 5;
    });
    Fx->CreateFx("Arrow", Step(10), *Source);
    Frames(4);
    Target->State->Health = 0;
    Frames(20);
    EXPECT_FLOAT_EQ(Target->State->Health, 0);
    // Damage on a dead unit could go unnoticed if health stops at zero, so the missing reaction is
    // what shows that the blow was dropped.
    EXPECT_TRUE(Target->Played.empty());

    auto* fx = Fx->CreateFx("Arrow", Step(10), *Source);
    engine::Handle<ActionFx> handle = fx;
    Frames(4);
    Scene().Destroy(Target->GetGameObject());
    Frames(40);
    EXPECT_FALSE(handle.Get());  // the effect still goes
    EXPECT_TRUE(Logged.Errors.empty());
}

TEST_F(ActionFxTest, AnArrowWhoseTargetWentBeforeTheLaunchIsRemoved) {
    Author("Arrow", [](ActionFx& fx, engine::GameObject&) {
        fx.Projectile.Copy = Part("Arrow");
        fx.ProjectileIsTemplate = true;
        fx.SwingDelay = 0.5f;
        fx.Speed = 5;
    });
    engine::Handle<ActionFx> fx = Fx->CreateFx("Arrow", Step(10), *Source);
    Scene().Destroy(Target->GetGameObject());
    // Ten frames are 0.625 s: past the 0.5 s swing but well short of the further second a flight
    // would take. The effect must thus go at the launch and not wait for an arrow that has no
    // goal.
    Frames(10);
    EXPECT_FALSE(fx.Get());
}

TEST_F(ActionFxTest, AnImpactWhoseEffectWasDestroyedStillResolvesItsBlow) {
    Author("Volley", [](ActionFx& fx, engine::GameObject&) {
        fx.Projectile.Copy = Part("Arrow");
        fx.Speed = 10;
    });
    auto& far = MakeUnit(Monster(1000), "Far");
    far.GetTransform().LocalPosition = {10, 0, 0};
    auto step = Step(10);
    // Copying into a UnitAction keeps only the blow and not the step's own list of nested ones.
    // The copy can then be aimed at the far unit.
    UnitAction second = step;
    second.Target = far.Id;
    step.Nested.push_back(second);
    auto* fx = Fx->CreateFx("Volley", step, *Source);
    // The near arrow lands after 0.5 s; the effect is then destroyed, as with its attacker.
    float start = engine::Time::GameTime();
    EXPECT_GT(UntilHit(start), 0);
    Scene().Destroy(fx->GetGameObject());
    // The far arrow needs 1 s for its 10 units. About half of it has passed at the first hit, and
    // 12 more frames add 0.75 s. Its blow must still count, so the waiting impact may not depend
    // on the effect object being alive.
    Frames(12);
    EXPECT_FLOAT_EQ(far.State->Health, 990);
    EXPECT_TRUE(Logged.Errors.empty());
}

TEST_F(ActionFxTest, ElementsShowTheirSubEffectsWhichMustNotResolveBlows) {
    auto& list = Scene().CreateObject("Elements").AddComponent<ElementDamageList>();
    int shown = 0;
    // The builder counts its calls through a reference to the local counter, so it may not be used
    // after this test's body ends.
    list.ElementalDamage = {{"Fire",
                             ElementId::Fire,
                             {"FireFx", [&shown](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
                                  auto& object = s.CreateObject("FireFx", parent);
                                  // A sub-effect only shows something. Turning Parent off marks it
                                  // so, and the strike accepts it without an error.
                                  object.AddComponent<ActionFx>().Parent = false;
                                  ++shown;
                                  return object;
                              }}}};
    Author("Fireball", [](ActionFx&, engine::GameObject&) {});
    auto step = Step(10);
    step.Damage.push_back({5, ElementId::Fire});
    step.Damage.push_back({5, ElementId::Fire});
    Fx->CreateFx("Fireball", step, *Source);
    Frame(Tick);
    // The step has two Fire entries but the sub-effect was built once: the strike goes by element
    // and not by damage entry.
    EXPECT_EQ(shown, 1);
    EXPECT_LT(Target->State->Health, 1000);

    list.ElementalDamage[0].EffectTemplate.Build = [](engine::Scene& s,
                                                      engine::Transform* parent) -> engine::GameObject& {
        auto& object = s.CreateObject("BadFx", parent);
        // Parent keeps its default here, which breaks the rule for sub-effects. The strike reports
        // that in the log and does not throw.
        object.AddComponent<ActionFx>();
        return object;
    };
    Fx->CreateFx("Fireball", step, *Source);
    Frame(Tick);
    ASSERT_FALSE(Logged.Errors.empty());
    EXPECT_NE(Logged.Errors.back().find("dict[element].Parent"), std::string::npos);
}

TEST_F(ActionFxTest, AnUnknownEffectIsLoggedAndTheStrikeFails) {
    // An unknown name gives null and one logged error, so callers have to check the result before
    // using the effect.
    EXPECT_EQ(Fx->CreateFx("Nothing", Step(10), *Source), nullptr);
    EXPECT_EQ(Logged.Errors, std::vector<std::string>{"Fx not found: Nothing"});
}

TEST_F(ActionFxTest, LayersGoJustBehindOrInFrontOfTheUnit) {
    Source->SortingOrder = 40;
    auto& effect = Scene().CreateObject("Effect");
    auto& front = effect.AddComponent<engine::SpriteRenderer>();
    auto& child = Scene().CreateObject("Back", &effect.GetTransform());
    auto& back = child.AddComponent<engine::SpriteRenderer>();
    // Only the sign decides: -3 does not become 37 but 39, one below the unit's 40, while the
    // untouched renderer goes to 41. Authored distances are lost, which keeps an effect from
    // sliding behind or in front of neighbouring units.
    back.SortingOrder = -3;
    // A part may be hidden now and shown later, so the walk has to reach inactive children as
    // well.
    child.SetActive(false);
    ActionFx::SetupLayers(effect, *Source);
    EXPECT_EQ(front.SortingOrder, 41);
    EXPECT_EQ(back.SortingOrder, 39);
}

TEST_F(ActionFxTest, APartsSoundPlaysOneClipOnceAtAPitchInItsRangeWhenFirstShown) {
    testsupport::RecordingAudioDevice device;
    auto& part = Scene().CreateObject("Spark");
    part.SetActive(false);
    auto& sound = part.AddComponent<FxSound>();
    sound.AudioSource = part.AddComponent<engine::AudioSource>();
    for (const char* name : {"Hit1", "Hit2", "Hit3"})
        sound.Clips.push_back(std::make_shared<engine::AudioClip>(engine::AudioClip{name, 0.5f, 0}));
    // While the part is hidden no sound may play. The first activation triggers it, and the frames
    // after that must not repeat it.
    Frames(3);
    EXPECT_TRUE(device.Played.empty());
    part.SetActive(true);
    Frames(3);
    ASSERT_EQ(device.Played.size(), 1u);
    // Which of the three clips is picked is left open, so only the prefix they share is checked.
    EXPECT_EQ(device.Played[0].substr(0, 3), "Hit");
    EXPECT_GE(sound.AudioSource->Pitch(), 0.9f);
    EXPECT_LE(sound.AudioSource->Pitch(), 1.1f);
}

}  // namespace
}  // namespace thornvale::testing
