#pragma once
// The game's meta-game screens on a headless scene, for the tool's screen commands: the balance,
// data folder, texts, profile and current hero set up as the game's start-up would, the screens
// built by the game's own builders, frames of 1/16 s, and what the run sent and saved.

#include <string>
#include <vector>

#include "app/tool/ToolSupport.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace thornvale {
class HeroState;
}

namespace thornvale::tool {

class MetaScene {
public:
    static constexpr float Step = 0.0625f;

    // Needing a hero: without a current one the command fails with "No current hero.".
    MetaScene(const Options& options, bool needsHero);
    ~MetaScene();
    MetaScene(const MetaScene&) = delete;
    MetaScene& operator=(const MetaScene&) = delete;

    void Frames(int count);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f)); }

    template <class T>
    T* Find(const std::string& name) const {
        for (auto* component : engine::SceneManager::Current()->FindAll<T>())
            if (component->GetGameObject().Name == name) return component;
        return nullptr;
    }

    // The analytics events sent since the set-up, as {"Event", "Parameters"}.
    engine::Json Events() const;
    // Whether "Profile saved." was logged since the set-up.
    bool Saved() const { return _saved; }

private:
    engine::SceneManager _scenes;
    std::size_t _eventsBefore = 0;
    bool _saved = false;
    engine::Log::ListenerId _listener = 0;
};

// A hero state panel's lines as the commands print them.
engine::Json PanelJson(const thornvale::HeroState& panel);

}  // namespace thornvale::tool
