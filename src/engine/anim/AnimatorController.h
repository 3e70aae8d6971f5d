#pragma once
// The description an Animator plays: its parameters and, per layer, states with clips and the
// transitions between them. Layer 0 is the whole body; a later layer overrides the earlier ones
// where it has a clip (layer 1 for the upper body).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorController {
    enum class ParameterType { Bool, Int, Float, Trigger };

    struct Parameter {
        std::string Name{};
        ParameterType Type = ParameterType::Float;
        // The starting value: 0 or 1 for bools and triggers, truncated for ints.
        float Default = 0;
    };

    enum class ConditionMode { Greater, Less, Equals, True, False, Trigger };

    struct Condition {
        std::string Parameter{};
        ConditionMode Mode = ConditionMode::True;
        // Compared with by Greater, Less and Equals.
        float Threshold = 0;
    };

    struct Transition {
        // The state it leaves; empty for Any State.
        std::string From{};
        std::string To{};
        // All must hold. Triggers they test are reset when the transition is taken.
        std::vector<Condition> Conditions{};
        // Normalised time of the state left that must have been reached (it grows past 1 as a
        // looping clip repeats); none for a transition that may leave at any moment.
        std::optional<float> ExitTime{};
        // For Any State: whether it may restart the state that is already playing.
        bool CanTransitionToSelf = false;
    };

    struct State {
        std::string Name{};
        // None for an empty state (a layer that overrides nothing while in it).
        std::shared_ptr<const AnimationClip> Clip{};
        float Speed = 1;
        // A float parameter multiplying Speed; empty for none.
        std::string SpeedParameter{};
    };

    struct Layer {
        std::string Name{};
        std::vector<State> States{};
        // Empty for the first state.
        std::string DefaultState{};
        // Tested in order, Any State transitions first; the first that holds is taken.
        std::vector<Transition> Transitions{};
    };

    std::vector<Parameter> Parameters{};
    std::vector<Layer> Layers{};
};

}  // namespace engine
