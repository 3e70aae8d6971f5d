#include "game/battle/FighterClips.h"

#include <utility>
#include <vector>

namespace thornvale {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using Mode = AnimatorController::ConditionMode;

AnimatorController::State Clip(std::string name, float length, bool loop, std::vector<AnimationClip::Event> events) {
    // The clip copies the name here because the next line moves it into the state; in the other
    // order the clip would be left without its name.
    auto clip = std::make_shared<AnimationClip>(AnimationClip{name, length, loop, std::move(events)});
    return {std::move(name), std::move(clip), 1, "Speed"};
}

// A strike: the blow leaves at "Slash" (or "Shot"), lands at "Hit", and the clip ends.
AnimatorController::State Strike(std::string name, const char* leaves, float at, float length) {
    // A strike with at 0.2 and length 0.45 raises "Hit" at 0.3 and its end event at 0.45, so
    // length must stay above at + 0.1 to keep the events in order.
    return Clip(std::move(name), length, false, {{at, leaves}, {at + 0.1f, "Hit"}, {length, FighterClips::ActionEnd}});
}

AnimatorController::Transition OnTrigger(std::string trigger, std::string to) {
    return {"", std::move(to), {{std::move(trigger), Mode::Trigger, 0}}, std::nullopt, true};
}

AnimatorController::Transition AtEnd(std::string from, std::string to) {
    return {std::move(from), std::move(to), {}, 1.0f, false};
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> FighterClips::Controller() {
    // Built on the first call and kept for the life of the program; it is handed out as const, so
    // no fighter can alter it for the others.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->Parameters = {{"Action", AnimatorController::ParameterType::Bool, 0},
                         {"WeaponType", AnimatorController::ParameterType::Int, 0},
                         {"Speed", AnimatorController::ParameterType::Float, 1},
                         {"Charge", AnimatorController::ParameterType::Trigger, 0},
                         {"Release", AnimatorController::ParameterType::Trigger, 0}};

        AnimatorController::Layer stances{"Base", {}, "Ready", {}};
        for (const char* loop : {"Idle", "Ready", "Run", "Evasion", "ShieldBlock", "WeaponBlock"})
            stances.States.push_back(Clip(loop, 1, true, {}));
        stances.States.push_back(Clip("Recoil", 0.3f, false, {}));
        stances.Transitions.push_back(AtEnd("Recoil", "Ready"));
        // Unlike "Recoil", "Death" gets no transition back to "Ready", so the body stays down.
        stances.States.push_back(Clip("Death", 0.6f, false, {}));

        AnimatorController::Layer strikes{"Strikes", {{"None", nullptr, 1, ""}}, "None", {}};
        for (const char* name : {"Slash", "Stab", "HeavySlash", "FastStab"})
            strikes.States.push_back(Strike(name, "Slash", 0.2f, 0.45f));
        strikes.States.push_back(Strike("Shot", "Shot", 0.3f, 0.5f));
        // The dodge of a parry or of a blow evaded: no strike, so it raises nothing.
        strikes.States.push_back(Clip("Evade", 0.3f, false, {}));
        // The skills and the custom attacks of humanoid enemies come on their own triggers.
        for (const char* trigger : {"PowerSlash1H", "MortalBlow", "TripleStab", "Attack", "Shot", "Cast"}) {
            c->Parameters.push_back({trigger, AnimatorController::ParameterType::Trigger, 0});
            // The prefix keeps the state of the "Shot" trigger apart from the bow's own "Shot"
            // state added above.
            std::string state = std::string("On") + trigger;
            strikes.States.push_back(Strike(state, "Slash", 0.25f, 0.55f));
            strikes.Transitions.push_back(OnTrigger(trigger, state));
        }
        strikes.States.push_back(Clip("ChargeHold", ChargeHold, false, {{ChargeHold, "Release"}}));
        strikes.States.push_back(Clip("ChargeRelease", 0.4f, false, {{0.1f, "ChargeRelease"}, {0.2f, "Hit"}}));
        strikes.Transitions.push_back(OnTrigger("Charge", "ChargeHold"));
        strikes.Transitions.push_back(OnTrigger("Release", "ChargeRelease"));
        // Runs after the last state is added, so that none is missed. "None" has no clip to end,
        // and "ChargeHold" must wait for its release.
        for (const auto& state : strikes.States)
            if (state.Clip && state.Name != "ChargeHold") strikes.Transitions.push_back(AtEnd(state.Name, "None"));

        c->Layers = {std::move(stances), std::move(strikes)};
        return c;
    }();
    return controller;
}

}  // namespace thornvale
