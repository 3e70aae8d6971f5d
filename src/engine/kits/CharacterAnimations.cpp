/*
 * Builds a kit's clips and its animator controller from one JSON text, then answers lookups by
 * state and clip name. Clips are read first, since each listed state takes its clip by name;
 * parameters and layers follow, and the controller is attached once complete. Wrong names throw
 * along the way, so a caller never receives a half-built set. States are bound to the clip for
 * every view, and a view's own version is chosen later through the two-argument Find.
 */
#include "engine/kits/CharacterAnimations.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Json.h"

namespace engine {
namespace {

using Machine = AnimatorController;

// Names must match exactly, case included; anything else throws rather than falling back to a
// default type.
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

std::shared_ptr<const CharacterAnimations> CharacterAnimations::FromJson(const std::string& text,
                                                                         const CharacterRig& rig) {
    auto set = std::make_shared<CharacterAnimations>();
    const Json json = Json::parse(text);
    set->Clips = CharacterClip::ListFromJson(json, rig);
    // States bind only to clips without a view, so a front or back version with no such
    // counterpart could not be reached through a state.
    for (const auto& clip : set->Clips)
        if (clip.View && !set->Find(clip.Clip->Name))
            throw std::runtime_error(clip.Clip->Name + " of the " + CharacterRig::ViewName(*clip.View) +
                                     " view stands in for no clip");
    auto controller = std::make_shared<Machine>();
    for (const auto& parameter : json.at("Parameters"))
        controller->Parameters.push_back({parameter.at("Name").get<std::string>(),
                                          ReadType(parameter.at("Type").get<std::string>()),
                                          parameter.value("Default", 0.0f)});
    // The pointers lead into json, which must stay alive and unchanged until the layers are built.
    std::map<std::string, const Json*> entries;
    for (const auto& entry : json.at("Clips")) {
        // Entries for a single view are skipped, so "Action", "Then" and "SpeedParameter" count
        // only on the entry for every view.
        if (entry.contains("View")) continue;
        const std::string name = entry.at("Name").get<std::string>();
        entries[name] = &entry;
        if (entry.value("Action", false)) set->Actions.push_back(name);
    }
    for (const auto& layerJson : json.at("Layers")) {
        Machine::Layer& layer = controller->Layers.emplace_back();
        layer.Name = layerJson.at("Name").get<std::string>();
        const std::string empty = layerJson.value("EmptyState", std::string());
        // The empty state has no clip and goes in ahead of the listed ones; it can be the default
        // or the target of a transition like any other.
        if (!empty.empty()) layer.States.push_back({empty, nullptr});
        for (const auto& state : layerJson.at("States")) {
            const std::string name = state.get<std::string>();
            const CharacterClip* clip = set->Find(name);
            if (!clip) throw std::runtime_error("layer " + layer.Name + ": no clip for the state '" + name + "'");
            const Json& entry = *entries.at(name);
            layer.States.push_back({name, clip->Clip, 1.0f, entry.value("SpeedParameter", std::string())});
            // "Then" becomes a transition without conditions at exit time 1, the end of the clip:
            // a clip A with "Then" B moves from A to B when A has played through.
            if (const std::string then = entry.value("Then", std::string()); !then.empty()) {
                Machine::Transition transition;
                transition.From = name;
                transition.To = then;
                transition.ExitTime = 1.0f;
                layer.Transitions.push_back(std::move(transition));
            }
        }
        // Throws for a state the layer lacks. It may be used only after all states are in, because
        // "Then" can name one that comes later in the list.
        auto known = [&layer](const std::string& state) {
            if (std::ranges::find(layer.States, state, &Machine::State::Name) == layer.States.end())
                throw std::runtime_error("layer " + layer.Name + " has no state '" + state + "'");
        };
        layer.DefaultState = layerJson.at("DefaultState").get<std::string>();
        known(layer.DefaultState);
        for (const auto& transition : layer.Transitions) known(transition.To);
        for (const auto& entry : layerJson.value("Transitions", Json::array())) {
            Machine::Transition transition;
            // An empty From names no single state, so only a given one is checked.
            transition.From = entry.value("From", std::string());
            transition.To = entry.at("To").get<std::string>();
            known(transition.To);
            if (!transition.From.empty()) known(transition.From);
            // A condition is an array of parameter, mode and an optional threshold: ["Action",
            // "False"] has two elements and gets the threshold 0.
            for (const auto& condition : entry.value("Conditions", Json::array()))
                transition.Conditions.push_back({condition.at(0).get<std::string>(),
                                                 ReadMode(condition.at(1).get<std::string>()),
                                                 condition.size() > 2 ? condition.at(2).get<float>() : 0.0f});
            transition.CanTransitionToSelf = entry.value("ToSelf", false);
            layer.Transitions.push_back(std::move(transition));
        }
    }
    set->Controller = std::move(controller);
    return set;
}

// Layers are searched from 0 up, so a state name present on two layers resolves to the lower one.
// Controller must be set, as it is after FromJson.
int CharacterAnimations::LayerOf(const std::string& state) const {
    for (std::size_t i = 0; i < Controller->Layers.size(); ++i)
        if (std::ranges::find(Controller->Layers[i].States, state, &AnimatorController::State::Name) !=
            Controller->Layers[i].States.end())
            return int(i);
    return -1;
}

const CharacterClip* CharacterAnimations::Find(const std::string& name) const {
    auto found = std::ranges::find_if(
        Clips, [&name](const CharacterClip& clip) { return !clip.View && clip.Clip->Name == name; });
    return found == Clips.end() ? nullptr : &*found;
}

// A clip without a view holds an empty optional, which equals no view, so the first search passes
// over it. The fallback can still give null.
const CharacterClip* CharacterAnimations::Find(const std::string& name, CharacterView view) const {
    auto own = std::ranges::find_if(
        Clips, [&](const CharacterClip& clip) { return clip.View == view && clip.Clip->Name == name; });
    return own == Clips.end() ? Find(name) : &*own;
}

bool CharacterAnimations::IsAction(const std::string& name) const {
    return std::ranges::find(Actions, name) != Actions.end();
}

}  // namespace engine
