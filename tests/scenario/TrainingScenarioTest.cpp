// The training battle in the real "Battle" scene, played by the battle bot's taps and holds: every
// step in order with its task, its buttons and its equipment, the hero kept above half its health,
// and the reward that ends it, while the saved hero keeps its own skills and equipment.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "game/GameParams.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/battle/Actions.h"
#include "game/battle/Bag.h"
#include "game/battle/Battle.h"
#include "game/battle/FightBot.h"
#include "game/battle/Monster.h"
#include "game/battle/Training.h"
#include "game/data/Profile.h"
#include "game/interface/LevelReward.h"
#include "scenario/BattleFixture.h"

namespace thornvale {
namespace {

class TrainingScenario : public BattleFixture {
protected:
    TrainingScenario() : BattleFixture(1.0f / 16) {}

    void SetUp() override {
        BattleFixture::SetUp();
        // A first hero as the hero selection makes it: the preset with three apples.
        manager.LoadScene("Main");
        Frames(2);
        auto hero = std::make_shared<thornvale::Hero>(engine::JsonClone(*GameParams::Instance->StartHeroes.at(0)));
        for (int i = 0; i < 3; ++i) hero->Equipped.push_back(std::make_shared<Item>("RedApple", 1));
        Profile::Instance->CreateHero(hero);
        saved = engine::ToJson(*hero);

        FightBot::Enabled = true;
        Battle::LaunchLocation = Training::LocationId;
        manager.LoadScene("Battle");
        // The scene loads after a frame; the training begins a frame after it starts.
        Frames(4);
        ASSERT_NE(Training::Instance, nullptr);
    }
    // Runs until done holds, at most the seconds given; false when it never did.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / Step); ++frame) {
            if (done()) return true;
            Frames(1);
            lowest = std::min(lowest, HeroUnit().State->Health / static_cast<float>(HeroUnit().State->HealthMax));
        }
        return done();
    }
    static Training& Controller() { return *Training::Instance; }
    static Humanoid& HeroUnit() { return *Battle::Instance->Hero.Get(); }
    static Actions& Panel() { return *Actions::Instance; }
    static std::vector<Creature*> Scarecrows() {
        std::vector<Creature*> found;
        for (auto* unit : Creature::All())
            if (unit->State && unit->State->Team == 1 && !unit->State->Dead()) found.push_back(unit);
        return found;
    }
    static bool Shown(const engine::GameObject* button) { return button && button->ActiveInHierarchy(); }
    static bool Shown(const PressButton* button) { return button && button->GetGameObject().ActiveInHierarchy(); }
    static bool ChargeButtonShown() {
        auto button = Panel().SkillButtons.find(SkillId::ChargedSlash);
        return button != Panel().SkillButtons.end() && button->second.Get() &&
               button->second->GetGameObject().ActiveInHierarchy();
    }
    static std::string Task() { return Controller().TrainingProgress->Text->GetText(); }
    static std::vector<std::string> Equipped() {
        std::vector<std::string> ids;
        for (const auto& item : Profile::Hero->Equipped) ids.push_back(item->Id);
        return ids;
    }

    engine::Json saved;
    float lowest = 1;  // the hero's lowest share of its health
};

TEST_F(TrainingScenario, TheBotsTapsTakeANewHeroThroughTheSixStepsToTheReward) {
    auto& training = Controller();
    ASSERT_TRUE(training.TrainingProgress->GetGameObject().ActiveInHierarchy());
    // The copy fights: the saved hero is not the current one, and has only the two taught skills.
    EXPECT_NE(Profile::Hero, Profile::Instance->Heroes.at(0));
    EXPECT_EQ(Profile::Hero->Skills.size(), 2u);
    EXPECT_TRUE(Profile::Hero->Skills.contains(SkillId::Evasion));
    EXPECT_TRUE(Profile::Hero->Skills.contains(SkillId::ChargedSlash));

    // Attack: sword and shield, a scarecrow that never strikes, only the hit button.
    EXPECT_EQ(training.Step, TrainingStep::Attack);
    EXPECT_EQ(Task(), "Tap the right half of the screen to strike. Break the scarecrow!");
    EXPECT_EQ(Equipped(), (std::vector<std::string>{"FathersSword", "FathersShield", "WorkerClothes"}));
    auto first = Scarecrows();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front()->State->Id, "Scarecrow");
    EXPECT_TRUE(first.front()->State->Moveset.Actions.empty());
    EXPECT_FALSE(Shown(Panel().BlockButton.Get()));
    EXPECT_FALSE(Shown(Panel().EvadeButton.Get()));
    EXPECT_TRUE(Shown(Panel().MeleeHitButton.Get()));
    const float health = HeroUnit().State->Health;
    // The bar follows the scarecrow's lost health.
    ASSERT_TRUE(RunUntil([&] { return training.TrainingProgress->Progress() > 0; }, 10));
    EXPECT_LT(training.TrainingProgress->Progress(), 1);

    // Block: the block button instead of the hit button; the next scarecrow comes 2 s later and strikes.
    ASSERT_TRUE(RunUntil([&] { return training.Step == TrainingStep::Block; }, 30));
    EXPECT_EQ(HeroUnit().State->Health, health);
    EXPECT_EQ(Task(), "Hold the block button to catch the scarecrow's blows on your shield. Block 3 blows.");
    EXPECT_TRUE(Shown(Panel().BlockButton.Get()));
    EXPECT_FALSE(Shown(Panel().MeleeHitButton.Get()));
    Frames(static_cast<int>((Training::RespawnDelay - 0.25f) / Step));
    EXPECT_TRUE(Scarecrows().empty());
    ASSERT_TRUE(RunUntil([] { return !Scarecrows().empty(); }, 1));
    EXPECT_FALSE(Scarecrows().front()->State->Moveset.Actions.empty());

    // Evade: three blows caught; blocking is off and the evade button shows.
    ASSERT_TRUE(RunUntil([&] { return training.Step == TrainingStep::Evade; }, 60));
    EXPECT_EQ(training.Block, Training::StepCount);
    EXPECT_EQ(HeroUnit().State->Health, health);  // nothing hurts the hero before the charge
    EXPECT_FALSE(Panel().CanBlock);
    EXPECT_FALSE(HeroUnit().Blocking);
    EXPECT_TRUE(Shown(Panel().EvadeButton.Get()));
    EXPECT_FALSE(Shown(Panel().BlockButton.Get()));
    EXPECT_FALSE(Shown(Panel().MeleeHitButton.Get()));

    // Charge: the poleaxe and its charge button, nothing else.
    ASSERT_TRUE(RunUntil([&] { return training.Step == TrainingStep::Charge; }, 60));
    EXPECT_EQ(training.Evasion, Training::StepCount);
    EXPECT_EQ(Equipped(), (std::vector<std::string>{"RustyWoodcutterPoleaxe", "WorkerClothes"}));
    EXPECT_TRUE(ChargeButtonShown());
    EXPECT_FALSE(Shown(Panel().EvadeButton.Get()));
    EXPECT_FALSE(Shown(Panel().BlockButton.Get()));
    EXPECT_FALSE(Shown(Panel().MeleeHitButton.Get()));
    EXPECT_TRUE(Panel().CanBlock);

    // Eat: the knife and three apples; only timed charged slashes could fell the scarecrow.
    ASSERT_TRUE(RunUntil([&] { return training.Step == TrainingStep::Eat; }, 120));
    EXPECT_GT(lowest, 0.4f);
    EXPECT_EQ(Equipped(),
              (std::vector<std::string>{"HunterKnife", "RedApple", "GreenApple", "RedApple", "WorkerClothes"}));
    EXPECT_EQ(Task(), "Tap an apple in your bag to eat it. Eat 3 apples.");
    // The strip's own eating, where this build's battle shows no strip for the bot to tap.
    auto& bag = manager.ActiveScene()->CreateObject("Bag").AddComponent<Bag>();
    for (int meal = 0; meal < 3 && training.Step == TrainingStep::Eat; ++meal) {
        Frames(16);
        auto supply = std::ranges::find_if(
            Profile::Hero->Equipped, [](const ItemPtr& item) { return item->Params()->Type == ItemType::Supply; });
        if (training.Step == TrainingStep::Eat && supply != Profile::Hero->Equipped.end()) bag.Consume(*supply);
    }

    // Finish: the last scarecrow's fall, the congratulations with a full bar and no new scarecrow.
    ASSERT_EQ(training.Step, TrainingStep::Finish);
    EXPECT_EQ(training.Apples, Training::StepCount);
    EXPECT_EQ(Task(), "Now finish the scarecrow off!");
    ASSERT_TRUE(RunUntil([] { return Task() == "Well done! Your training is complete."; }, 60));
    EXPECT_EQ(training.TrainingProgress->Progress(), 1);
    ASSERT_TRUE(RunUntil([] { return LevelReward::Instance && LevelReward::Instance->Opened(); }, 3));
    EXPECT_TRUE(Scarecrows().empty());
    auto& reward = *LevelReward::Instance;
    EXPECT_EQ(reward.Caption->GetText(), "Victory!");
    EXPECT_EQ(reward.NextScene().Dialog, "Dialog.MeetingAriel");

    // The saved hero: its own skills and equipment, plus the gold, the apples and the experience.
    ASSERT_EQ(Profile::Instance->Heroes.size(), 1u);
    const auto& hero = *Profile::Instance->Heroes.at(0);
    EXPECT_EQ(Profile::Hero.get(), &hero);
    auto after = engine::ToJson(hero);
    EXPECT_EQ(after["Skills"], saved["Skills"]);
    EXPECT_EQ(after["Equipped"], saved["Equipped"]);
    EXPECT_GT(hero.Exp, 0);
    auto count = [](const std::string& id) {
        int total = 0;
        for (const auto& item : Profile::Instance->Items)
            if (item->Id == id) total += item->Count;
        return total;
    };
    EXPECT_EQ(count("Gold"), 10);
    EXPECT_EQ(count("RedApple"), 3);
    for (const auto& entry : Profile::Instance->Statistics.Locations) EXPECT_NE(entry->Id, "Training");
}

}  // namespace
}  // namespace thornvale
