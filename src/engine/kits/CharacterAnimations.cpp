#include "engine/kits/CharacterAnimations.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Json.h"

namespace engine {
namespace {

using Machine = AnimatorController;

Machine::ParameterType ReadType(const std::string& name) {
    if (name == "Bool") return Machine::ParameterType::Bool;
    if (name == "Int") return Machine::ParameterType::Int;
    if (name == "Float") return Machine::ParameterType::Float;
    if (name == "Trigger") return Machine::ParameterType::Trigger;
    throw std::runtime_error("unknown parameter type '" + name + "'");
}

Machine::ConditionMode ReadMode(const std::string& name) {
    static const std::pair<const char*, Machine::ConditionMode> modes[] = {
        {"Greater", Machine::ConditionMode::Greater}, {"Less", Machine::ConditionMode::Less},
        {"Equals", Machine::ConditionMode::Equals},   {"True", Machine::ConditionMode::True},
        {"False", Machine::ConditionMode::False},     {"Trigger", Machine::ConditionMode::Trigger}};
    for (const auto& [text, mode] : modes)
        if (name == text) return mode;
    throw std::runtime_error("unknown condition '" + name + "'");
}

}  // namespace

std::shared_ptr<const CharacterAnimations> CharacterAnimations::FromJson(const std::string& text, const CharacterRig& rig) {
    auto set = std::make_shared<CharacterAnimations>();
    set->Clips = CharacterClip::ListFromJson(text, rig);
    const Json json = Json::parse(text);
    auto controller = std::make_shared<Machine>();
    for (const auto& parameter : json.at("Parameters"))
        controller->Parameters.push_back({parameter.at("Name").get<std::string>(), ReadType(parameter.at("Type").get<std::string>()),
                                          parameter.value("Default", 0.0f)});
    auto known = [&set](const std::string& state) {
        if (!set->Find(state)) throw std::runtime_error("no clip for the state '" + state + "'");
    };
    Machine::Layer& layer = controller->Layers.emplace_back();
    layer.Name = "Body";
    layer.DefaultState = json.at("DefaultState").get<std::string>();
    known(layer.DefaultState);
    for (const auto& entry : json.at("Clips")) {
        const std::string name = entry.at("Name").get<std::string>();
        const CharacterClip& clip = *set->Find(name);
        layer.States.push_back({name, clip.Clip, 1.0f, entry.value("SpeedParameter", std::string())});
        if (entry.value("Action", false)) set->Actions.push_back(name);
        if (const std::string then = entry.value("Then", std::string()); !then.empty()) {
            known(then);
            Machine::Transition transition;
            transition.From = name;
            transition.To = then;
            transition.ExitTime = 1.0f;
            layer.Transitions.push_back(std::move(transition));
        }
    }
    for (const auto& entry : json.at("Transitions")) {
        Machine::Transition transition;
        transition.From = entry.value("From", std::string());
        transition.To = entry.at("To").get<std::string>();
        known(transition.To);
        if (!transition.From.empty()) known(transition.From);
        for (const auto& condition : entry.value("Conditions", Json::array()))
            transition.Conditions.push_back({condition.at(0).get<std::string>(), ReadMode(condition.at(1).get<std::string>()),
                                             condition.size() > 2 ? condition.at(2).get<float>() : 0.0f});
        transition.CanTransitionToSelf = entry.value("ToSelf", false);
        layer.Transitions.push_back(std::move(transition));
    }
    set->Controller = std::move(controller);
    return set;
}

const CharacterClip* CharacterAnimations::Find(const std::string& name) const {
    auto found = std::ranges::find(Clips, name, [](const CharacterClip& clip) { return clip.Clip->Name; });
    return found == Clips.end() ? nullptr : &*found;
}

bool CharacterAnimations::IsAction(const std::string& name) const { return std::ranges::find(Actions, name) != Actions.end(); }

}  // namespace engine
