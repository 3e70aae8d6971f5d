/*
 * Runs a state machine per layer over a shared controller. AdvanceAll steps the enabled animators
 * of a scene; in each step a layer first takes at most one transition, then moves its clip time
 * on, and the events passed on the way go to OnEvent. Parameters belong to the animator, not to a
 * layer, so a trigger used up by one layer is gone for the layers after it. Layer states point
 * into the controller's states, so the controller must be held as long as they are used.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/LogException.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using ParameterType = AnimatorController::ParameterType;
using ConditionMode = AnimatorController::ConditionMode;

// The enabled animators, in the order they were enabled.
std::vector<Handle<Animator>>& Enabled() {
    // Shared by the animators of all scenes, which is why AdvanceAll compares the scene of each
    // one.
    static std::vector<Handle<Animator>> enabled;
    return enabled;
}

}  // namespace

void Animator::AdvanceAll(const Scene& scene) {
    // A destroyed animator's id is already gone when it is disabled, so its entry is dropped here.
    std::erase_if(Enabled(), [](const Handle<Animator>& handle) { return !handle; });
    // A snapshot: an event callback may enable or destroy animators.
    const auto animators = Enabled();
    // Handles in the copy turn null when their animator is destroyed, and the active check skips
    // one disabled meanwhile. An animator enabled during the pass gets its first step in the next
    // pass.
    for (const auto& handle : animators) {
        Animator* animator = handle.Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        if (&animator->GetGameObject().GetScene() != &scene) continue;
        animator->Advance(Time::DeltaTime());
    }
}

void Animator::OnEnable() { Enabled().emplace_back(this); }

void Animator::OnDisable() { std::erase(Enabled(), Handle<Animator>(this)); }

// Starts over: parameters return to their defaults and layers to their default states, or to the
// first state when no default is named. A null controller leaves both lists empty.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _parameters.clear();
    _layers.clear();
    if (!_controller) return;
    for (const auto& parameter : _controller->Parameters) {
        // Each type is kept as a float: an Int default of 2.7 becomes 2, and a Bool or Trigger
        // default other than 0 becomes 1.
        float value = parameter.Type == ParameterType::Int     ? std::trunc(parameter.Default)
                      : parameter.Type == ParameterType::Float ? parameter.Default
                                                               : (parameter.Default != 0 ? 1.0f : 0.0f);
        _parameters.push_back({parameter.Name, {parameter.Type, value}});
    }
    for (const auto& description : _controller->Layers) {
        // Added even for a layer without states, so that _layers and the controller's Layers keep
        // the same indices.
        LayerState& layer = _layers.emplace_back();
        if (description.States.empty()) continue;
        Enter(layer, description,
              description.DefaultState.empty() ? description.States.front().Name : description.DefaultState);
    }
}

Animator::ParameterValue* Animator::FindParameter(const std::string& name, ParameterType type) {
    return const_cast<ParameterValue*>(std::as_const(*this).FindParameter(name, type));
}

const Animator::ParameterValue* Animator::FindParameter(const std::string& name, ParameterType type) const {
    // Name and type must both match: SetFloat on an Int parameter warns and changes nothing, and
    // the getters then give false or 0.
    for (const auto& [parameterName, value] : _parameters)
        if (parameterName == name && value.Type == type) return &value;
    WarnUnknown(name);
    return nullptr;
}

void Animator::WarnUnknown(const std::string& name) const {
    // One warning per name, since a missing parameter may be asked for in every frame. The list is
    // not cleared with the controller.
    if (std::ranges::find(_warned, name) != _warned.end()) return;
    _warned.push_back(name);
    Log::Warning("Animator of '" + GetGameObject().Name + "' has no parameter '" + name + "' of that type.");
}

void Animator::SetBool(const std::string& name, bool value) {
    if (auto* parameter = FindParameter(name, ParameterType::Bool)) parameter->Value = value ? 1.0f : 0.0f;
}

void Animator::SetInt(const std::string& name, int value) {
    if (auto* parameter = FindParameter(name, ParameterType::Int)) parameter->Value = static_cast<float>(value);
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto* parameter = FindParameter(name, ParameterType::Float)) parameter->Value = value;
}

void Animator::SetTrigger(const std::string& name) {
    if (auto* parameter = FindParameter(name, ParameterType::Trigger)) parameter->Value = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (auto* parameter = FindParameter(name, ParameterType::Trigger)) parameter->Value = 0;
}

bool Animator::GetBool(const std::string& name) const {
    const auto* parameter = FindParameter(name, ParameterType::Bool);
    return parameter && parameter->Value != 0;
}

int Animator::GetInt(const std::string& name) const {
    const auto* parameter = FindParameter(name, ParameterType::Int);
    return parameter ? static_cast<int>(parameter->Value) : 0;
}

float Animator::GetFloat(const std::string& name) const {
    const auto* parameter = FindParameter(name, ParameterType::Float);
    return parameter ? parameter->Value : 0.0f;
}

void Animator::Play(const std::string& state, int layer) {
    if (!_controller || layer < 0 || layer >= LayerCount()) {
        Log::Error("Animator of '" + GetGameObject().Name + "' has no layer " + std::to_string(layer) + ".");
        return;
    }
    // Ignores transitions and conditions, and restarts the state from time 0 if it is already
    // playing.
    Enter(_layers[layer], _controller->Layers[layer], state);
}

std::string Animator::GetCurrentStateName(int layer) const {
    if (layer < 0 || layer >= LayerCount() || !_layers[layer].State) return {};
    return _layers[layer].State->Name;
}

std::string Animator::GetCurrentClipName(int layer) const {
    if (layer < 0 || layer >= LayerCount() || !_layers[layer].State || !_layers[layer].State->Clip) return {};
    return _layers[layer].State->Clip->Name;
}

float Animator::GetNormalizedTime(int layer) const {
    return layer < 0 || layer >= LayerCount() ? 1 : NormalizedTime(_layers[layer]);
}

// Time is not wrapped for loops, so the result passes 1: 2.5 is the middle of the third pass. No
// state, no clip or a clip of length 0 counts as finished.
float Animator::NormalizedTime(const LayerState& layer) {
    if (!layer.State || !layer.State->Clip || layer.State->Clip->Length <= 0) return 1;
    return static_cast<float>(layer.Time / static_cast<double>(layer.State->Clip->Length));
}

void Animator::Enter(LayerState& layer, const AnimatorController::Layer& description, const std::string& state) {
    auto found = std::ranges::find(description.States, state, &AnimatorController::State::Name);
    if (found == description.States.end()) {
        Log::Error("Animator of '" + GetGameObject().Name + "' has no state '" + state + "' in layer '" +
                   description.Name + "'.");
        return;
    }
    // Time 0, with the entered mark set so that PlayClip also reports events at exactly 0. An
    // unknown state returned above and left the layer playing what it had.
    layer = {&*found, 0, true};
}

// Looks the parameter up by name alone, unlike FindParameter, so Greater works on Int and Float
// alike. Only the Trigger mode checks the type. An unknown parameter makes the condition fail.
bool Animator::Holds(const AnimatorController::Condition& condition) const {
    auto found = std::ranges::find(_parameters, condition.Parameter, &decltype(_parameters)::value_type::first);
    if (found == _parameters.end()) {
        WarnUnknown(condition.Parameter);
        return false;
    }
    const ParameterValue& parameter = found->second;
    switch (condition.Mode) {
        case ConditionMode::Greater: return parameter.Value > condition.Threshold;
        case ConditionMode::Less: return parameter.Value < condition.Threshold;
        case ConditionMode::Equals: return parameter.Value == condition.Threshold;
        case ConditionMode::True: return parameter.Value != 0;
        case ConditionMode::False: return parameter.Value == 0;
        case ConditionMode::Trigger: return parameter.Type == ParameterType::Trigger && parameter.Value != 0;
    }
    return false;
}

// An empty From means any state; it may re-enter the current state only with CanTransitionToSelf.
// The exit time is in clip lengths: 0.5 on a 2-second clip holds from second 1 on. All conditions
// must hold, and an empty list does.
bool Animator::CanTake(const AnimatorController::Transition& transition, const LayerState& layer) const {
    const std::string current = layer.State ? layer.State->Name : std::string();
    if (transition.From.empty()) {
        if (transition.To == current && !transition.CanTransitionToSelf) return false;
    } else if (transition.From != current) {
        return false;
    }
    if (transition.ExitTime && NormalizedTime(layer) < *transition.ExitTime) return false;
    return std::ranges::all_of(transition.Conditions, [this](const auto& c) { return Holds(c); });
}

void Animator::TakeTransitions(LayerState& layer, const AnimatorController::Layer& description) {
    const AnimatorController::Transition* taken = nullptr;
    // Transitions from any state are tried before those of the current state; within each group
    // the first in the controller's order wins.
    for (bool anyState : {true, false}) {
        for (const auto& transition : description.Transitions) {
            if (transition.From.empty() != anyState || !CanTake(transition, layer)) continue;
            taken = &transition;
            break;
        }
        if (taken) break;
    }
    if (!taken) return;
    // Only the triggers of the transition taken are used up. Those of refused transitions stay set
    // and can fire in a later step.
    for (const auto& condition : taken->Conditions)
        for (auto& [name, parameter] : _parameters)
            if (name == condition.Parameter && parameter.Type == ParameterType::Trigger) parameter.Value = 0;
    Enter(layer, description, taken->To);
}

float Animator::StateSpeed(const AnimatorController::State& state) const {
    float speed = Speed * state.Speed;
    if (!state.SpeedParameter.empty()) speed *= GetFloat(state.SpeedParameter);
    // Never negative, so clip time does not run backwards. A speed parameter that is missing or
    // not a Float reads as 0 and holds the clip still.
    return std::max(0.0f, speed);
}

std::vector<std::string> Animator::PlayClip(LayerState& layer, double clipDelta) {
    std::vector<std::string> passed;
    if (!layer.State || !layer.State->Clip) return passed;
    const AnimationClip& clip = *layer.State->Clip;
    const double from = layer.Time;
    const double to = from + clipDelta;
    // The step covers the times after from, up to and including to, so an event on the border of
    // two steps is reported once. The first step after entering also includes its start.
    const bool inclusive = std::exchange(layer.Entered, false);
    layer.Time = to;

    std::vector<std::pair<double, const std::string*>> due;
    auto consider = [&](double time, const std::string& name) {
        if ((inclusive ? time >= from : time > from) && time <= to) due.emplace_back(time, &name);
    };
    if (clip.Loop && clip.Length > 0) {
        const double length = clip.Length;
        // Goes through each pass the step touches. With length 1, a step from 0.9 to 2.1 visits
        // passes 0 to 2, and an event at 0.5 falls at 0.5, 1.5 and 2.5, of which only 1.5 is due.
        for (double pass = std::floor(from / length), last = std::floor(to / length); pass <= last; ++pass)
            for (const auto& event : clip.Events)
                if (event.Time <= clip.Length) consider(pass * length + static_cast<double>(event.Time), event.Name);
    } else {
        for (const auto& event : clip.Events)
            if (event.Time <= clip.Length) consider(event.Time, event.Name);
    }
    // Clip events need not be listed in time order. The stable sort keeps those at equal times in
    // the order found, so an event at the end of one pass comes before one at the start of the
    // next.
    std::ranges::stable_sort(due, {}, &decltype(due)::value_type::first);
    for (const auto& [time, name] : due) passed.push_back(*name);
    return passed;
}

void Animator::Report(const std::vector<std::string>& events) {
    for (const auto& event : events) {
        // Checked before each event, because a callback may clear OnEvent. One that throws is
        // logged and the remaining events still go out.
        if (!OnEvent) return;
        try {
            OnEvent(event);
        } catch (...) {
            LogException(std::current_exception(),
                         "the animation event '" + event + "' of '" + GetGameObject().Name + "'");
        }
    }
}

void Animator::Advance(float delta) {
    if (!_controller) return;
    // Held here: an event callback may replace the controller, which ends this step.
    const auto controller = _controller;
    // Replacing the controller in a callback rebuilds _layers, so the loop stops instead of
    // pairing new layers with the old description.
    for (std::size_t i = 0; i < _layers.size() && _controller == controller; ++i) {
        LayerState& layer = _layers[i];
        // Transitions come before playback, so a state entered now already plays this step's
        // delta.
        TakeTransitions(layer, controller->Layers[i]);
        const double clipDelta =
            layer.State ? static_cast<double>(delta) * static_cast<double>(StateSpeed(*layer.State)) : 0.0;
        // PlayClip has finished with the layer and copied the event names before the first
        // callback runs; the layer reference must not be used after this, as a callback may clear
        // _layers.
        Report(PlayClip(layer, clipDelta));
    }
}

}  // namespace engine
