// One blow against one unit: the steps of the resolution in their order, as tables of cases, and
// what a death brings (experience, drops, the end of the battle, the "HeroDied" event).

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Localization.h"
#include "game/battle/ActionFx.h"
#include "unit/game/BattleFixture.h"

namespace thornvale::testing {
namespace {

ElementValue Physic(int value) { return {value, ElementId::Physic}; }
ElementValue Poison(int value) { return {value, ElementId::Poison}; }

// The amounts of a blow come from the action that Blow builds; the attacker's own Damage list
// matters here for its poison entry, which sets how long a poison lasts.
class CreatureTest : public BattleFixture {
protected:
    CreatureTest() {
        CreatureState boar = Monster(1000, 0);
        boar.Id = "Boar";
        boar.Damage = {Damage(5, ElementId::Physic), Damage(6, ElementId::Poison)};
        boar.Damage[1].Duration = 30;
        Attacker = &MakeUnit(boar, "Attacker");
        // Together with the id this forms the killer's name in the HeroDied event, Boar[3].
        Attacker->ParamsLevel = 3;
    }

    // Names both units by id, so the attacker may be gone by the time the blow lands. The Attacker
    // record of the action stays at its default unless a test fills it.
    UnitAction Blow(std::vector<ElementValue> damage, const Creature& target, std::vector<ActionTag> tags = {}) {
        UnitAction action;
        action.Source = Attacker->Id;
        action.Target = target.Id;
        action.Damage = std::move(damage);
        action.Tags = std::move(tags);
        return action;
    }

    // Not owned: once a test destroys the unit, this pointer must not be used any more.
    StandInUnit* Attacker = nullptr;
};

// One row: Setup changes a fresh unit of 100 health, the blow lands, and Health, Stamina and
// Popups are what must be left. Rolls holds the draw for the floor; it is empty in the blocked
// rows, where no floor is drawn.
struct BlowCase {
    const char* Name;
    std::function<void(CreatureState&, StandInUnit&)> Setup;
    std::vector<ElementValue> Damage;
    std::vector<int> Rolls;
    float Health;
    float Stamina;
    std::vector<std::string> Popups;  // "text:colour field"
};

// The share without poison is what hurts at once. It is raised to a floor of 10 to 19 % of the
// whole blow, then resistance comes off. First row: the floor is round(26 × 15 / 100) = round(3.9)
// = 4, the physical 20 is above it, and 20 - 5 = 15 leaves 85 health. Second row: the physical 2
// is raised to 4, and 1 resisted leaves 3.
TEST_F(CreatureTest, BlowsResolveInTheirStepsOrder) {
    auto none = [](CreatureState&, StandInUnit&) {};
    // Blocking 10 with BlockingStamina 20 takes 10 off a blow of 30 for 20 stamina: health 80,
    // stamina 80. With only 5 stamina it takes 10 × 5 / 20 = 2.5, rounded to 2, and the stamina
    // ends at 0. A stamina of -5 still follows this path and not the halving of a unit without
    // stamina.
    auto hero = [](int blocking, int blockingStamina, float stamina) {
        // Captured by value, since the row's Setup runs after the outer lambda has returned and
        // its parameters are gone.
        return [=](CreatureState& s, StandInUnit& u) {
            s.StaminaMax = 100;
            s.Stamina = stamina;
            s.Blocking = blocking;
            s.BlockingStamina = blockingStamina;
            u.Blocking = true;
        };
    };
    auto resist = [](int value) { return [=](CreatureState& s, StandInUnit&) { s.Resistance = {Physic(value)}; }; };
    // Next(10, 20) gives 10 + roll mod 10.
    std::vector<BlowCase> cases = {
        {"the worked example: the floor stays below the blow, resistance after it, poison colour",
         resist(5),
         {Physic(20), Poison(6)},
         {5},
         85,
         0,
         {"-15:ColorPoison"}},
        {"a floor from the poison share: round(30 × 15 / 100) = round(4.5) = 4, then 1 resisted",
         resist(1),
         {Physic(2), Poison(28)},
         {5},
         97,
         0,
         {"-3:ColorPoison"}},
        {"the floor rounds halves to even upwards too: round(10 × 15 / 100) = 2",
         none,
         {Physic(0), Poison(10)},
         {5},
         98,
         0,
         {"-2:ColorPoison"}},
        {"a resistance takes no more than its element's share, so some of the floor stays",
         resist(50),
         {Physic(2), Poison(28)},
         {5},
         98,
         0,
         {"-2:ColorPoison"}},
        {"fully resisted: no popup, still a hit", resist(30), {Physic(30)}, {5}, 100, 0, {}},
        {"a unit without stamina halves a blocked blow toward zero, without a floor",
         [](CreatureState&, StandInUnit& u) { u.Blocking = true; },
         {Physic(7)},
         {},
         97,
         0,
         {"-3:ColorDamage"}},
        {"a block absorbs up to Blocking at BlockingStamina per Blocking points",
         hero(10, 20, 100),
         {Physic(30)},
         {},
         80,
         80,
         {"-20:ColorDamage"}},
        {"a block with too little stamina absorbs in proportion: round(2.5) = 2",
         hero(10, 20, 5),
         {Physic(30)},
         {},
         72,
         0,
         {"-28:ColorDamage"}},
        {"a block without a Blocking value absorbs nothing and costs nothing",
         hero(0, 20, 50),
         {Physic(30)},
         {},
         70,
         50,
         {"-30:ColorDamage"}},
        {"stamina below zero pays for nothing and adds nothing",
         hero(10, 20, -5),
         {Physic(30)},
         {},
         70,
         -5,
         {"-30:ColorDamage"}},
        {"a blocked blow carries no poison but keeps the poison colour",
         hero(10, 10, 100),
         {Physic(30), Poison(6)},
         {},
         80,
         90,
         {"-20:ColorPoison"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto state = Monster(100);
        auto& target = MakeUnit(state);
        // Setup has to wait for the finished unit, because it sets the unit's own Blocking as well
        // as the state.
        c.Setup(*target.State, target);
        Rolls(c.Rolls);
        auto action = Blow(c.Damage, target);
        target.ApplyAction(action);
        EXPECT_FLOAT_EQ(target.State->Health, c.Health);
        EXPECT_FLOAT_EQ(target.State->Stamina, c.Stamina);
        // Each row plays Hit once, even the one whose damage is fully resisted.
        EXPECT_EQ(target.Played, std::vector<std::string>{"Hit"});
        std::vector<std::string> popups;
        for (const auto& popup : Popups(target)) popups.push_back(popup.Text + ":" + popup.Color);
        EXPECT_EQ(popups, c.Popups);
    }
}

TEST_F(CreatureTest, AMissShowsOnlyMissAndADeadUnitNothing) {
    auto& target = MakeUnit(Monster(100));
    target.State->Stamina = 7;
    auto missed = Blow({Physic(50), Poison(9)}, target, {ActionTag::Missed});
    // A miss leaves health, stamina and effects as they were and plays no animation, although the
    // blow carries both damage and poison.
    target.ApplyAction(missed);
    EXPECT_FLOAT_EQ(target.State->Health, 100);
    EXPECT_FLOAT_EQ(target.State->Stamina, 7);
    EXPECT_TRUE(target.State->Effects.empty());
    EXPECT_TRUE(target.Played.empty());
    EXPECT_EQ(Popups(target), (std::vector<Shown>{{"Miss", "ColorMiss", 32}}));

    auto& dead = MakeUnit(Monster(100));
    dead.State->Health = 0;
    // Tagged as missed on purpose: if death were not checked first, this blow would show Miss.
    auto blow = Blow({Physic(50)}, dead, {ActionTag::Missed});
    dead.ApplyAction(blow);
    EXPECT_TRUE(Popups(dead).empty());
    EXPECT_TRUE(dead.Played.empty());
}

TEST_F(CreatureTest, ACriticalBlowSaysSoUnlessItCarriesPoison) {
    auto& target = MakeUnit(Monster(100));
    // Roll 0 gives the lowest floor, round(12 × 10 / 100) = 1, so the 12 stand.
    Rolls({0});
    auto critical = Blow({Physic(12)}, target, {ActionTag::Critical});
    target.ApplyAction(critical);
    EXPECT_EQ(Popups(target).back(), (Shown{"-12 Critical!", "ColorCritical", 32}));
}

TEST_F(CreatureTest, PopupsSpeakThePlayersLanguage) {
    engine::Localization::SetLanguage("Russian");
    // The experience popup appears above the battle's hero, so the attacker takes that place.
    Battle.Hero = Attacker;
    auto& target = MakeUnit(Monster(100));
    auto missed = Blow({Physic(5)}, target, {ActionTag::Missed});
    target.ApplyAction(missed);
    Rolls({0});
    auto critical = Blow({Physic(12)}, target, {ActionTag::Critical});
    target.ApplyAction(critical);
    auto weak = Monster(10);
    weak.Exp = 7;
    auto& wolf = MakeUnit(weak);
    auto kill = Blow({Physic(50)}, wolf);
    wolf.ApplyAction(kill);
    // The language is shared by the whole process. It is set back before the checks, so a failed
    // one cannot leave it changed for later tests.
    engine::Localization::SetLanguage(engine::Localization::FallbackLanguage);

    EXPECT_EQ(Popups(target), (std::vector<Shown>{{"Промах", "ColorMiss", 32}, {"-12 Крит!", "ColorCritical", 32}}));
    EXPECT_EQ(Popups(*Attacker), (std::vector<Shown>{{"+7 опыта", "ColorExp", 16}}));
}

TEST_F(CreatureTest, PoisonStartsOneEffectAndASecondPoisonReplacesIt) {
    engine::Time::Reset();
    auto& target = MakeUnit(Monster(100));
    auto first = Blow({Physic(10), Poison(6)}, target);
    target.ApplyAction(first);
    ASSERT_EQ(target.State->Effects.size(), 1u);
    // Meant for the checks before the next blow, which replaces the entry; the later ones read
    // State again.
    auto& effect = target.State->Effects[0];
    EXPECT_EQ(effect.Property.Id, PropertyId::Damage);
    EXPECT_EQ(effect.Property.Value, "6/Poison");
    EXPECT_EQ(effect.Property.Element, ElementId::Poison);
    EXPECT_FLOAT_EQ(effect.Duration, 3);  // the attacker's 30 tenths
    auto icon = effect.Instance;
    ASSERT_TRUE(icon.Get());
    EXPECT_EQ(icon->GetTransform().Parent(), &target.Status->EffectGrid->GetTransform());

    // Half a second passes, so an end time of now + 3 proves that the second poison starts its own
    // 3 seconds.
    Frames(8);
    float now = engine::Time::GameTime();
    auto second = Blow({Physic(10), Poison(9)}, target);
    target.ApplyAction(second);
    ASSERT_EQ(target.State->Effects.size(), 1u);
    // The second amount takes the place of the first; they do not add up to 15.
    EXPECT_EQ(target.State->Effects[0].Property.ValueInt, 9);
    EXPECT_FLOAT_EQ(target.State->Effects[0].EndTime, now + 3);
    // The icon object is reused, so the grid still has one child.
    EXPECT_EQ(target.State->Effects[0].Instance, icon);
    EXPECT_EQ(target.Status->EffectGrid->GetTransform().ChildCount(), 1u);
}

TEST_F(CreatureTest, PoisonOfAnAttackerWithoutExactlyOnePoisonEntryIsADataError) {
    // The constructor gave one poison entry. With two of them the duration is ambiguous, and the
    // blow throws.
    Attacker->State->Damage.push_back(Damage(3, ElementId::Poison));
    auto& target = MakeUnit(Monster(100));
    auto blow = Blow({Poison(4)}, target);
    EXPECT_THROW(target.ApplyAction(blow), std::runtime_error);
}

TEST_F(CreatureTest, AnAttackerGoneBeforeTheImpactIsKnownByWhatTheStrikeRecorded) {
    auto& target = MakeUnit(Monster(100, 0));
    target.State->Id = "Hero";
    auto blow = Blow({Physic(200), Poison(5)}, target);
    // This has to be recorded while the attacker still exists; it later supplies the killer's id
    // and level.
    blow.Attacker = Attacker->RecordAttacker();
    Scene().Destroy(Attacker->GetGameObject());
    Frame();
    // The test stops here if the attacker can still be found, since the checks below would then
    // prove nothing about the record.
    ASSERT_EQ(Creature::Find(blow.Source), nullptr);

    target.ApplyAction(blow);
    EXPECT_TRUE(target.State->Dead());
    EXPECT_EQ(EventsSent(), std::vector<std::string>{R"(HeroDied{"KilledBy":"Boar[3]","Location":"Forest.Main.1"})"});
    EXPECT_EQ(Battle.Completed, (std::vector<std::pair<bool, float>>{{false, 1.0f}}));
}

TEST_F(CreatureTest, TrainingKeepsTheHeroAliveUntilTheChargeStepAndGivesNoFloor) {
    // The hook points to this local object, so it is good for this test only.
    RecordingTraining training;
    TrainingHooks::Instance = &training;
    struct Case {
        TrainingStep Step;
        float Health;
        float After;
    };
    // A blow of 10 costs nothing in Attack and Finish. In Charge it costs its 10 at 50 health and
    // nothing at 49, so the limit lies between these two.
    for (auto [step, health, after] : {Case{TrainingStep::Attack, 100, 100}, Case{TrainingStep::Charge, 50, 40},
                                       Case{TrainingStep::Charge, 49, 49}, Case{TrainingStep::Finish, 100, 100}}) {
        SCOPED_TRACE(engine::EnumName(step) + " at " + std::to_string(health));
        training.Current = step;
        auto& hero = MakeUnit(Monster(100, 0));
        hero.State->Health = health;
        auto blow = Blow({Physic(10)}, hero);
        hero.ApplyAction(blow);
        EXPECT_FLOAT_EQ(hero.State->Health, after);
        EXPECT_EQ(hero.Played, std::vector<std::string>{"Hit"});
    }

    // No floor in the training: a fully resisted blow does nothing; the bar follows the lost health.
    training.Current = TrainingStep::Attack;
    auto& scarecrow = MakeUnit(Monster(40));
    scarecrow.State->Resistance = {Physic(4)};
    auto resisted = Blow({Physic(4)}, scarecrow);
    scarecrow.ApplyAction(resisted);
    EXPECT_FLOAT_EQ(scarecrow.State->Health, 40);
    // 14 - 4 resisted = 10 of 40 health, a progress of 0.25. The resisted blow before it reported
    // 0.
    auto blow = Blow({Physic(14)}, scarecrow);
    scarecrow.ApplyAction(blow);
    EXPECT_EQ(training.Progress, (std::vector<float>{0, 0.25f}));

    // The same blow again, now blocked: it counts as a block and adds no third progress entry.
    training.Current = TrainingStep::Block;
    scarecrow.Blocking = true;
    scarecrow.ApplyAction(blow);
    EXPECT_EQ(training.Blocks, 1);
    EXPECT_EQ(training.Progress.size(), 2u);  // not counted in the Block step
}

TEST_F(CreatureTest, AKilledEnemyGivesItsExperienceWithWisdomThenItsDropsInTheDrawOrder) {
    auto hero = std::make_shared<Hero>();
    // The skill level is an index into Effect, so level 1 picks the 25.
    hero->Skills[SkillId::Wisdom] = 1;
    Profile::LoadHero(hero);
    GameParams::Instance->Skills[SkillId::Wisdom].Effect = {10, 25};
    Battle.Hero = Attacker;

    auto state = Monster(10);
    state.Exp = 41;
    // Three kinds of line: one that draws a count and then a chance for each piece, one whose
    // count is 0 and so drops nothing even at 100 %, and one whose minimum is above its maximum,
    // which is reported and skipped without a draw.
    state.DropItems = {ItemReward("WolfSkin", 1, 2, 50), ItemReward("Fang", 0, 0, 100), ItemReward("Bad", 3, 2, 100)};
    auto& wolf = MakeUnit(state);
    // floor, exp popup x and y, WolfSkin count (1 + 1 mod 2 = 2), its chances (10: yes, 70: no),
    // Fang count (Next(0, 1) draws too), damage popup x and y.
    Rolls({3, 0, 0, 1, 10, 70, 0, 0, 0});
    auto blow = Blow({Physic(15)}, wolf);
    // Bad is expected to log an error; capturing it lets the test compare the text.
    engine::testing::ErrorCapture errors;
    wolf.ApplyAction(blow);

    EXPECT_EQ(wolf.Played, (std::vector<std::string>{"Hit", "Die"}));
    EXPECT_EQ(Battle.Exp, std::vector<int>{51});  // 41 + round(41 × 25 / 100) = 41 + round(10.25)
    EXPECT_EQ(Popups(*Attacker), (std::vector<Shown>{{"+51 exp", "ColorExp", 16}}));
    // The popup shows the whole blow of 15, though the wolf had 10 health.
    EXPECT_EQ(Popups(wolf), (std::vector<Shown>{{"-15", "ColorDamage", 32}}));
    auto drops = Drops();
    // Two skins were counted, but the second failed its own chance of 50 with a roll of 70.
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->Item->Id, "WolfSkin");
    EXPECT_EQ(drops[0]->GetTransform().Parent(), &Container->GetTransform());
    EXPECT_EQ(errors.Errors, std::vector<std::string>{"Drop line Bad of Wolf has a count range of 3 to 2."});
    // Status bar and collider go off with the death blow itself, while the object stays for its
    // fade.
    EXPECT_FALSE(wolf.Status->GetGameObject().ActiveSelf());
    EXPECT_FALSE(wolf.GetGameObject().GetComponent<engine::CapsuleCollider2D>()->IsEnabled());
    EXPECT_TRUE(Battle.Completed.empty());
}

TEST_F(CreatureTest, WithoutABattleADeathCreditsNothingAndDropsUnderTheUnitsParent) {
    // With no battle there is no hero to credit, and drops that would go under Container fall back
    // to the unit's parent.
    BattleHooks::Instance = nullptr;
    auto state = Monster(1);
    state.Exp = 10;
    state.DropItems = {ItemReward("Fang", 1)};
    auto& wolf = MakeUnit(state);
    auto blow = Blow({Physic(5)}, wolf);
    wolf.ApplyAction(blow);
    EXPECT_TRUE(wolf.State->Dead());
    ASSERT_EQ(Drops().size(), 1u);
    EXPECT_EQ(Drops()[0]->GetTransform().Parent(), wolf.GetTransform().Parent());
}

// A frame is 1/16 s. The death is reported about one second after the blow (17 frames = 1.06 s),
// the sprite is fully faded after 26 frames (1.63 s), and the unit is gone by frame 50 (3.13 s).
TEST_F(CreatureTest, TheDeathSequenceFadesReportsAndRemovesTheUnit) {
    auto& wolf = MakeUnit(Monster(5));
    auto& sprite = wolf.GetGameObject().AddComponent<engine::SpriteRenderer>();
    wolf.Sprites = {sprite};
    // Copied now, because the reference to the unit is no longer good once the sequence has
    // removed it.
    int id = wolf.Id;
    auto blow = Blow({Physic(50)}, wolf);
    wolf.ApplyAction(blow);

    Frames(15);  // 0.94 s: still waiting
    EXPECT_TRUE(Battle.Died.empty());
    EXPECT_FLOAT_EQ(sprite.Color.a, 1);
    Frames(2);
    EXPECT_EQ(Battle.Died, std::vector<int>{id});
    Frames(9);  // half a second of fade
    EXPECT_FLOAT_EQ(sprite.Color.a, 0);
    bool death = false;
    for (auto* child : Creature::Find(id)->GetTransform().Children()) death |= child->GetGameObject().Name == "Death";
    EXPECT_TRUE(death);
    Frames(24);
    EXPECT_EQ(Creature::Find(id), nullptr);
}

TEST_F(CreatureTest, IdsGrowAcrossResetsAndTheRegistryIsAscending) {
    auto& a = MakeUnit(Monster(1));
    auto& b = MakeUnit(Monster(1));
    EXPECT_EQ(b.Id, a.Id + 1);
    auto all = Creature::All();
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, &Creature::Id));
    // The reset empties the registry but does not restart the counter, so an id held from before
    // cannot name a new unit.
    int last = b.Id;
    Creature::ResetRegistry();
    EXPECT_TRUE(Creature::All().empty());
    EXPECT_EQ(MakeUnit(Monster(1)).Id, last + 1);
}

TEST_F(CreatureTest, ADestroyedUnitLeavesTheRegistryAndDropsItsEffects) {
    auto& wolf = MakeUnit(Monster(100));
    auto blow = Blow({Physic(1), Poison(4)}, wolf);
    wolf.ApplyAction(blow);
    // Holding the state keeps its effects readable after the unit is gone.
    auto state = wolf.State;
    int id = wolf.Id;
    Scene().Destroy(wolf.GetGameObject());
    // The registry lets go at once, with no frame in between; the effects are checked one frame
    // later.
    EXPECT_EQ(Creature::Find(id), nullptr);
    Frame();
    EXPECT_TRUE(state->Effects.empty());
}

TEST_F(CreatureTest, RestoreAndGenericPopupsCarryTheirSigns) {
    auto& unit = MakeUnit(Monster(100));
    unit.CreateGenericPopup(5);
    // Zero counts as a restore, in both sign and colour.
    unit.CreateGenericPopup(0);
    unit.CreateGenericPopup(-4);
    EXPECT_EQ(Popups(unit),
              (std::vector<Shown>{{"+5", "ColorRestore", 32}, {"+0", "ColorRestore", 32}, {"-4", "ColorDamage", 32}}));
}

}  // namespace
}  // namespace thornvale::testing
