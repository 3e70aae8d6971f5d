#pragma once
// A scenario that plays battles through the game's own scenes: the time at zero, data and analytics
// events in folders of their own, preferences in memory, the log captured and the game installed on
// the manager; the run's statics reset after it. Frames step at the scenario's Step.

#include <gtest/gtest.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace thornvale {

class BattleFixture : public ::testing::Test {
protected:
    explicit BattleFixture(float step) : Step(step) {}

    void SetUp() override {
        engine::Time::Reset();
        engine::DataFolder::Set(folder.Path() / "data");
        engine::Prefs::OpenInMemory();
        engine::Analytics::Start(EventsFolder(), "");
        InstallGame(manager);
    }
    void TearDown() override {
        engine::Analytics::Stop();
        ResetRunState();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) manager.Frame(Step);
    }
    std::filesystem::path EventsFolder() const { return folder.Path() / "events"; }

    const float Step;
    testsupport::TempDir folder;
    testsupport::LogCapture log;
    engine::SceneManager manager;
};

}  // namespace thornvale
