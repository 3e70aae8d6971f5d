#pragma once
// A test that runs the game's own scenes: the time at zero, a data folder of its own, preferences in
// memory and every scene and frame stage of the game installed on its manager; the run's statics
// reset after it. A test loads the scene it needs and steps frames.

#include <gtest/gtest.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "unit/support/TempDir.h"

namespace testsupport {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::DataFolder::Set(folder.Path());
        engine::Prefs::OpenInMemory();
        thornvale::InstallGame(manager);
    }
    void TearDown() override { thornvale::ResetRunState(); }

    void Frames(int count, float step = 0.05f) {
        for (int i = 0; i < count; ++i) manager.Frame(step);
    }

    TempDir folder;
    engine::SceneManager manager;
};

}  // namespace testsupport
