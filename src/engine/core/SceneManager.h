#pragma once
// The registry of scene builders and the frame loop's single step. A scene is loaded by name: the
// load is queued and happens after the frame, replacing the previous scene whole (its objects get
// OnDisable and OnDestroy first), and then the builder makes the new scene's objects.
//
// A frame, as Frame runs it (input is read by the platform before calling it):
//   the clocks advance, this frame's input is taken, the input stages (pointer routing), Start and
//   Update, routines, the frame stages in the order they were added (tweens, animators, render), the
//   flush of destroyed objects, the queued scene load.
// An exception that a hook, routine or stage lets out is logged and the frame goes on.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using Stage = std::function<void()>;

    SceneManager() = default;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    // Unloads the current scene, so its OnDestroy hooks run.
    ~SceneManager();

    // A second builder under the same name replaces the first.
    void Register(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return _builders.contains(name); }

    // Queues the load; the last request of a frame wins. An unregistered name throws
    // std::invalid_argument("Scene not found: NAME") at once.
    void LoadScene(const std::string& name);

    // Null before the first load has happened.
    Scene* ActiveScene() const { return _scene.get(); }
    // The scene loaded last by any manager, while it is loaded: where a singleton that makes its own
    // object (such as the downloader) puts it. Null when none is loaded.
    static Scene* Current() { return _current; }

    // Runs after the routines, each frame, in the order added.
    void AddFrameStage(std::string name, Stage stage);
    // Runs before Start and Update, each frame, in the order added.
    void AddInputStage(std::string name, Stage stage);

    // One frame that lasted realDelta seconds.
    void Frame(float realDelta);

private:
    struct NamedStage {
        std::string Name;
        Stage Run;
    };

    void PerformLoad(const std::string& name);
    static void RunStages(std::deque<NamedStage>& stages);

    std::map<std::string, Builder> _builders;
    std::optional<std::string> _queued;
    std::unique_ptr<Scene> _scene;
    static inline Scene* _current = nullptr;
    // A deque: a stage may add another while it runs without moving the running one.
    std::deque<NamedStage> _stages;
    std::deque<NamedStage> _inputStages;
};

}  // namespace engine
