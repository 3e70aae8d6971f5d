// thornvale: the game, on a window or headless (the flags are in engine/platform/RunOptions.h).

#include "app/game/characters/CharactersScene.h"
#include "app/game/gallery/GalleryScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/kits/Character.h"
#include "engine/kits/Monster.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Runner.h"
#include "engine/services/Analytics.h"
#include "engine/ui/EventSystem.h"
#include "game/Scenes.h"
#include "game/common/tweens/Tween.h"

int main(int argc, char** argv) {
    auto setup = [](engine::SceneManager& scenes) {
        // The runner has set the data folder from --data-dir by now.
        engine::Prefs::Open(engine::DataFolder::Path());
        std::string collector;
        try {
            collector = engine::BuildSettings::Current().AnalyticsUrl;
        } catch (const std::exception& error) {
            engine::Log::Error(error.what());
        }
        engine::Analytics::Start(engine::DataFolder::Path(), collector);
        thornvale::RegisterScenes(scenes);
        scenes.Register("Gallery", thornvale::BuildGallery);
        scenes.Register("Characters", thornvale::BuildCharacters);
        // Pointer routing before the updates; tweens, animators and the figures they pose after
        // the routines and before the render, in this order.
        engine::EventSystem::Install(scenes);
        thornvale::Tween::RegisterStage(scenes);
        engine::Animator::RegisterStage(scenes);
        engine::Character::RegisterStage(scenes);
        engine::Monster::RegisterStage(scenes);
        scenes.AddFrameStage("http", [] { engine::HttpClient::Instance().Poll(); });
        engine::Analytics::RegisterStage(scenes);
    };
    return engine::Runner::Main(argc, argv, setup, "Main");
}
