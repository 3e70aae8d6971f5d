#pragma once
// A loaded empty scene in the game's frame (a fresh run with the game's stages), driven in frames of
// 0.1 s from a reset clock.

#include "engine/core/Scene.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/common/tweens/Tween.h"
#include "unit/engine/SceneTestSupport.h"

namespace thornvale {

class TweenFixture : public engine::testing::SceneFixture {
protected:
    static constexpr float Tick = 0.1f;

    TweenFixture() {
        InstallGame(Manager);
        Load([](engine::Scene&) {});
    }
    ~TweenFixture() override { ResetRunState(); }

    engine::Scene& Scene() { return *Manager.ActiveScene(); }
    engine::GameObject& Make(const std::string& name = "Object", engine::Transform* parent = nullptr) {
        return Scene().CreateObject(name, parent);
    }
    void Frames(int count, float delta = Tick) {
        for (int i = 0; i < count; ++i) Frame(delta);
    }
};

}  // namespace thornvale
