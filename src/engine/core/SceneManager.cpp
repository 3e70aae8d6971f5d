/*
 * Owns the loaded scene and steps it one frame at a time. LoadScene only stores a name; Frame
 * takes it up last, so the stage or hook that asked finishes its frame in the old scene. Each
 * stage runs in its own try block, so one that throws does not stop the next.
 */
#include "engine/core/SceneManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/LogException.h"
#include "engine/core/Time.h"

namespace engine {

SceneManager::~SceneManager() {
    if (_scene) _scene->DestroyAll();
    // The pointer is shared by all managers: it is cleared only while it still names this
    // manager's scene, not one that another manager loaded later.
    if (_current == _scene.get()) _current = nullptr;
}

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument("Scene not found: " + name);
    _queued = name;
}

void SceneManager::AddFrameStage(std::string name, Stage stage) {
    _stages.push_back({std::move(name), std::move(stage)});
}

void SceneManager::AddInputStage(std::string name, Stage stage) {
    _inputStages.push_back({std::move(name), std::move(stage)});
}

void SceneManager::RunStages(std::deque<NamedStage>& stages) {
    // A stage added during the frame first runs in the next one.
    for (std::size_t i = 0, count = stages.size(); i < count; ++i) {
        try {
            stages[i].Run();
        } catch (...) {
            LogException(std::current_exception(), "the frame stage '" + stages[i].Name + "'");
        }
    }
}

void SceneManager::Frame(float realDelta) {
    Time::Advance(realDelta);
    Input::BeginFrame();
    if (_scene) {
        RunStages(_inputStages);
        _scene->RunUpdates();
        _scene->RunRoutines();
        RunStages(_stages);
        _scene->FlushDestroyed();
    }
    // The queue is emptied before the load starts, so a builder that calls LoadScene has its
    // request kept for the end of the next frame.
    if (_queued) PerformLoad(*std::exchange(_queued, std::nullopt));
}

void SceneManager::PerformLoad(const std::string& name) {
    if (_scene) _scene->DestroyAll();
    if (_current == _scene.get()) _current = nullptr;
    _scene = std::make_unique<Scene>(*this, name);
    _current = _scene.get();
    try {
        _builders.at(name)(*_scene);
    } catch (...) {
        LogException(std::current_exception(), "the builder of the scene '" + name + "'");
    }
}

}  // namespace engine
