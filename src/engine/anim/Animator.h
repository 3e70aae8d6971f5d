#pragma once
// Plays an AnimatorController: keeps its parameters, the state of each layer and the time in it,
// takes transitions and reports the clips' events. It advances on the scaled clock in the frame
// stage "animators" (AdvanceAll), after the routines: each frame, per layer, the first transition
// that holds is taken (the new state starts at time 0), then the state's clip advances by the
// frame's delta times the speed, and every event whose time was passed is reported once per pass,
// also when one frame spans several loops.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Scene;

class Animator : public Component {
public:
    // Receives each event's name; an exception it throws is logged and the next event follows.
    std::function<void(const std::string& event)> OnEvent;
    // Multiplies every state's speed. A negative product counts as 0.
    float Speed = 1;

    // The "animators" frame stage: advances every enabled animator of the scene (the active one)
    // by the frame's scaled delta.
    static void AdvanceAll(const Scene& scene);

    // Resets the parameters to their defaults and every layer to its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    // A parameter the controller does not have is warned about once and reads as 0 / false.
    void SetBool(const std::string& name, bool value);
    void SetInt(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    // Stays set until a transition that tests it is taken, or ResetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    int GetInt(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    // Jumps to a state of a layer at time 0, without a transition.
    void Play(const std::string& state, int layer = 0);

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // Empty for a layer that does not exist.
    std::string GetCurrentStateName(int layer) const;
    // Empty for an empty state or a layer that does not exist.
    std::string GetCurrentClipName(int layer) const;
    // Time in the state over the clip's length: 1 at the end of the first pass, 2 after a loop's
    // second. 1 for a clip of length 0 or an empty state.
    float GetNormalizedTime(int layer) const;

    // One step of the stage: transitions, then delta seconds of playback at the current speed.
    void Advance(float delta);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ParameterValue {
        AnimatorController::ParameterType Type;
        float Value;
    };
    struct LayerState {
        const AnimatorController::State* State = nullptr;
        // Seconds of clip time since the state began; double so long loops do not drift.
        double Time = 0;
        // Events at exactly time 0 belong to the first step after entering the state.
        bool Entered = true;
    };

    static float NormalizedTime(const LayerState& layer);
    ParameterValue* FindParameter(const std::string& name, AnimatorController::ParameterType type);
    const ParameterValue* FindParameter(const std::string& name, AnimatorController::ParameterType type) const;
    void WarnUnknown(const std::string& name) const;
    bool Holds(const AnimatorController::Condition& condition) const;
    bool CanTake(const AnimatorController::Transition& transition, const LayerState& layer) const;
    void Enter(LayerState& layer, const AnimatorController::Layer& description, const std::string& state);
    void TakeTransitions(LayerState& layer, const AnimatorController::Layer& description);
    // The events passed, in time order; moves the layer's time on.
    std::vector<std::string> PlayClip(LayerState& layer, double clipDelta);
    void Report(const std::vector<std::string>& events);
    float StateSpeed(const AnimatorController::State& state) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<std::pair<std::string, ParameterValue>> _parameters;
    std::vector<LayerState> _layers;
    mutable std::vector<std::string> _warned;
};

}  // namespace engine
