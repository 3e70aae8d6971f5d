#pragma once
// Shared pieces of the scene, routine and scene-manager tests: a component that records its hooks,
// a log capture and a fixture that runs frames of a one-scene game.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine::testing {

using Events = std::vector<std::string>;

// Appends "Name.Hook" to the events for every hook; the optional actions run inside the hook.
class Probe : public Component {
public:
    Probe(std::string name, Events& events) : _name(std::move(name)), _events(&events) {}

    std::function<void()> StartAction;
    std::function<void()> UpdateAction;
    std::function<void()> DestroyAction;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override {
        Record("Start");
        if (StartAction) StartAction();
    }
    void Update() override {
        Record("Update");
        if (UpdateAction) UpdateAction();
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override {
        Record("OnDestroy");
        if (DestroyAction) DestroyAction();
    }

private:
    void Record(const char* hook) { _events->push_back(_name + "." + hook); }

    std::string _name;
    Events* _events;
};

// The errors logged while it lives.
class ErrorCapture {
public:
    ErrorCapture()
        : _id(Log::AddListener([this](LogLevel level, const std::string& message) {
              if (level == LogLevel::Error) Errors.push_back(message);
          })) {}
    ~ErrorCapture() { Log::RemoveListener(_id); }

    std::vector<std::string> Errors;

private:
    Log::ListenerId _id;
};

class SceneFixture : public ::testing::Test {
protected:
    static constexpr float Step = 0.25f;

    SceneFixture() { Time::Reset(); }
    ~SceneFixture() override { Time::Reset(); }

    // Loads a scene that build makes; returns it once the frame that loads it is over.
    Scene& Load(SceneManager::Builder build, const std::string& name = "Test") {
        Manager.Register(name, std::move(build));
        Manager.LoadScene(name);
        Manager.Frame(Step);
        return *Manager.ActiveScene();
    }

    void Frame(float delta = Step) { Manager.Frame(delta); }

    // Returns the events recorded since the last call.
    Events TakeEvents() { return std::exchange(Recorded, {}); }

    // Declared before the manager: the unload at its destruction still records.
    Events Recorded;
    ErrorCapture Logged;
    SceneManager Manager;
};

}  // namespace engine::testing
