#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/kits/Character.h"
#include "engine/kits/Monster.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "game/CharacterLooks.h"
#include "game/Engine.h"
#include "game/GameParams.h"

namespace {

using namespace thornvale;

// Ten characters in armour, helmet and weapon (five with shields, the others with two-handed
// weapons and bows) and ten monsters, each in another clip: per frame every animator steps, every
// figure is posed and recorded into the frame's draw list. The goal is under 0.5 ms.
void BM_TenCharactersAndTenMonstersPosedAndRecorded(benchmark::State& state) {
    GameParams::Instance = GameParams::BuiltIn();
    Engine::OverrideItemParams();
    engine::SceneManager manager;
    std::vector<engine::Character*> characters;
    std::vector<engine::Monster*> monsters;
    manager.Register("Bench", [&characters, &monsters](engine::Scene& scene) {
        scene.CreateObject("Camera").AddComponent<engine::Camera>();
        const char* loadouts[][4] = {{"IronArmor", "IronHelmet", "IronSword", "IronShield"},
                                     {"KnightArmor", "KnightHelmet", "KnightGreatsword", ""},
                                     {"RangerArmor", "RangerHood", "RangerBow", ""},
                                     {"RoyalArmor", "RoyalHelmet", "RoyalSword", "RoyalShield"},
                                     {"StuddedArmor", "StuddedHood", "SteelDagger", "WoodenBuckler"}};
        const char* clips[] = {"Ready", "Run", "Slash1H", "Shot", "HeavySlash2H"};
        for (int i = 0; i < 10; ++i) {
            auto& character = scene.CreateObject("Unit").AddComponent<engine::Character>();
            std::vector<ItemPtr> items;
            for (const char* id : loadouts[i % 5])
                if (*id) items.push_back(std::make_shared<Item>(id, 1));
            character.Dress({}, CharacterLooks::EquipmentOf(items));
            character.GetTransform().LocalPosition = {float(i) - 5, 0, 0};
            character.Play(clips[i % 5]);
            characters.push_back(&character);
        }
        const char* kinds[] = {"Wolf", "WolfLeader", "ShadowWolf"};
        for (int i = 0; i < 10; ++i) {
            auto& monster = scene.CreateObject("Enemy").AddComponent<engine::Monster>();
            monster.SetKind(kinds[i % 3]);
            monster.GetTransform().LocalPosition = {float(i) - 5, -2, 0};
            if (i % 2) monster.SetState(engine::Monster::RunState);
            if (i % 3 == 0) monster.Attack();
            monsters.push_back(&monster);
        }
    });
    manager.LoadScene("Bench");
    manager.Frame(1.0f / 60);
    const engine::Camera& camera = *engine::Camera::FirstOf(*manager.ActiveScene());
    engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        for (auto* character : characters) {
            character->GetAnimator()->Advance(1.0f / 60);
            character->UpdatePose(1.0f / 60);
            character->Record(list, camera);
        }
        for (auto* monster : monsters) {
            monster->GetAnimator()->Advance(1.0f / 60);
            monster->UpdatePose(1.0f / 60);
            monster->Record(list, camera);
        }
        benchmark::DoNotOptimize(list.Batches().data());
    }
    state.counters["Triangles"] = double(list.TriangleCount());
    // Texture memory of the atlases the figures draw from, at each scale (the game loads one). What
    // each scene holds, its place's atlas in a battle included, `--frame-stats` prints.
    for (const char* scale : {"1x", "2x"}) {
        double bytes = 0;
        for (const char* name : {"Characters", "Monsters"})
            if (auto atlas = engine::SpriteAtlas::FromIndex(engine::SpriteAtlas::Root() /
                                                            (std::string(name) + "@" + scale + ".json")))
                bytes += double(atlas->TextureBytes);
        state.counters[std::string("AtlasMB@") + scale] = bytes / (1 << 20);
    }
}
BENCHMARK(BM_TenCharactersAndTenMonstersPosedAndRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace
