/*
 * Registers a builder function under each scene name. Most builders call BuildCommon first and
 * then add their own screens or content to the same scene.
 */
#include "game/Scenes.h"

#include "engine/render/Camera.h"
#include "engine/render/PostProcess.h"
#include "game/Engine.h"
#include "game/GameParamsSync.h"
#include "game/QualityManager.h"
#include "game/battle/BattleSceneBuilder.h"
#include "game/battle/FightBot.h"
#include "game/battle/MonsterTest.h"
#include "game/interface/ScreenFrame.h"
#include "game/interface/Screens.h"
#include "game/interface/StoryComicsBuilder.h"
#include "game/interface/StoryDialogBuilder.h"
#include "game/service/FxTest.h"

namespace thornvale {

void BuildCommon(engine::Scene& scene) {
    auto& startUp = scene.CreateObject("Engine");
    auto& sync = startUp.AddComponent<GameParamsSync>();
    // Engine takes the sync component as a constructor argument, so GameParamsSync has to be added
    // before it.
    startUp.AddComponent<Engine>(sync);

    auto& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    auto& postProcess = camera.AddComponent<engine::PostProcess>();
    // Starts switched off; QualityManager::Refresh turns it on when the graphics quality is above
    // 1.
    postProcess.SetEnabled(false);

    auto& quality = scene.CreateObject("QualityManager").AddComponent<QualityManager>();
    // Gives the quality manager its handle to the pass; without it Refresh would leave
    // post-processing off at every setting.
    quality.PostProcessLayer = postProcess;
}

void RegisterScenes(engine::SceneManager& manager) {
    manager.Register("Main", [](engine::Scene& scene) {
        BuildCommon(scene);
        BuildMainScreens(scene);
    });
    manager.Register("Battle", [](engine::Scene& scene) {
        BuildCommon(scene);
        BattleSceneBuilder::Build(scene);
        BuildBattleScreens(scene);
        // The flag is read when the scene is built, not when it is registered, so it can be set
        // after RegisterScenes has run.
        if (FightBot::Enabled) scene.CreateObject("FightBot").AddComponent<FightBot>();
    });
    // Registered directly, so BuildCommon is not called for it here.
    manager.Register("FxTest", FxTest::Build);
    manager.Register("MonsterTest", [](engine::Scene& scene) {
        BuildCommon(scene);
        MonsterTest::Build(scene);
    });
    manager.Register("StoryComics", [](engine::Scene& scene) {
        BuildCommon(scene);
        StoryComicsBuilder::Build(scene);
        // Only the message box: the comic leaves its scene by itself, without the navigator's fade.
        ScreenFrame::Build(scene);
    });
    manager.Register("StoryDialog", [](engine::Scene& scene) {
        BuildCommon(scene);
        BuildMusic(scene);
        // The dialog is built on what ScreenFrame::Build returns, so the frame comes first.
        StoryDialogBuilder::Build(ScreenFrame::Build(scene));
    });
}

}  // namespace thornvale
