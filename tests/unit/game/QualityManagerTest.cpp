/*
 * Checks that the graphics quality of the profile decides which effects a scene shows, both at its
 * start and after a change while it runs. The fixture registers a small scene that hands two
 * particle objects to QualityManager; a test sets the quality, runs frames or calls Refresh, and
 * looks at what is active.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcess.h"
#include "game/InstallGame.h"
#include "game/QualityManager.h"
#include "game/RunState.h"
#include "game/Scenes.h"
#include "game/data/Profile.h"
#include "unit/support/GameFixture.h"

namespace thornvale {
namespace {

class QualityManagerTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The quality is written into Profile::Instance before a scene is loaded, so a profile
        // must exist by then.
        Profile::Instance = Profile::CreateDefault();
        manager.Register("Fx", [this](engine::Scene& scene) {
            BuildCommon(scene);
            for (const char* name : {"Sparks", "Embers"}) {
                auto& fx = scene.CreateObject(name);
                fx.AddComponent<engine::ParticleSystem>();
                particles.push_back(&fx);
                QualityManager::Instance->FxParticles.push_back(fx);
            }
        });
    }

    void LoadWithQuality(int quality) {
        // Each load builds new objects, and the pointers kept from the scene before must not be
        // used again.
        particles.clear();
        Profile::Instance->Settings.GraphicsQuality = quality;
        manager.LoadScene("Fx");
        manager.Frame(engine::Time::DefaultFixedStep);  // builds the scene
        manager.Frame(engine::Time::DefaultFixedStep);  // starts it
    }
    bool ParticlesShown() const {
        bool first = particles.at(0)->ActiveSelf();
        // The manager has to treat its whole list alike, so a difference between the two objects
        // fails here.
        EXPECT_EQ(particles.at(1)->ActiveSelf(), first);
        return first;
    }
    engine::PostProcess& Pass() const { return *manager.ActiveScene()->FindAll<engine::PostProcess>().at(0); }

    std::vector<engine::GameObject*> particles;
};

TEST_F(QualityManagerTest, EachLevelShowsItsExtrasWhenTheSceneStarts) {
    struct Case {
        int Quality;
        bool Particles;
        bool PostProcessing;
    };
    // The levels add up: 0 shows neither extra, 1 the particles, 2 the post-processing as well.
    for (auto [quality, shown, post] : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        SCOPED_TRACE(quality);
        LoadWithQuality(quality);
        EXPECT_EQ(ParticlesShown(), shown);
        EXPECT_EQ(Pass().IsEnabled(), post);
    }
}

TEST_F(QualityManagerTest, FromQualityToPerformanceAtOnceWithoutAReload) {
    LoadWithQuality(2);
    auto* scene = manager.ActiveScene();
    // Half a second lets the effect emit something, so that the empty list at the end means it was
    // cleared.
    manager.Frame(0.5f);
    EXPECT_FALSE(particles[0]->GetComponent<engine::ParticleSystem>()->Particles().empty());

    Profile::Instance->Settings.GraphicsQuality = 0;
    QualityManager::Instance->Refresh();
    EXPECT_FALSE(ParticlesShown());
    EXPECT_FALSE(Pass().IsEnabled());
    // The same scene object is still active, so the change took effect without a reload.
    EXPECT_EQ(manager.ActiveScene(), scene);
    // Hidden effects are cleared, so showing them again starts afresh.
    EXPECT_TRUE(particles[0]->GetComponent<engine::ParticleSystem>()->Particles().empty());
}

}  // namespace
}  // namespace thornvale
