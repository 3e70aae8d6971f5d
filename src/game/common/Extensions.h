#pragma once
// Small helpers used throughout the game: enumeration parsing by name, deep copies through JSON,
// random picks from the engine's generator, delayed actions owned by a component and a few scene
// object conveniences.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace engine {
class Graphic;
class SpriteRenderer;
struct RoutineHandle;
// Defined in engine/core/Json.h, which a caller of JsonCopy includes.
template <class T>
T JsonClone(const T& value);
}  // namespace engine

namespace thornvale {

class Extensions {
public:
    // The member named `value`; an empty text gives the enumeration's first value.
    template <engine::NamedEnum T>
    static T ToEnum(std::string_view value) {
        if (value.empty()) return engine::FirstEnumValue<T>();
        if (auto parsed = engine::EnumFromName<T>(value)) return *parsed;
        throw std::invalid_argument("Requested value '" + std::string(value) + "' was not found in " +
                                    std::string(EnumTypeName(T{})) + ".");
    }

    static bool IsEmpty(std::string_view text) { return text.empty(); }

    template <class T>
    static T JsonCopy(const T& value) {
        return engine::JsonClone(value);
    }

    template <class T>
    static const T& Random(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Random: the list is empty.");
        return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // Reseeds the engine's global generator first, which changes every later draw from it.
    template <class T>
    static const T& Random(const std::vector<T>& list, std::uint32_t seed) {
        engine::Random::InitState(seed);
        return Random(list);
    }

    template <class T>
    static bool HasComponent(const engine::GameObject& object) {
        return object.GetComponent<T>() != nullptr;
    }

    // Destroys every child object of the transform.
    static void Clear(engine::Transform& transform);

    static void SetActive(engine::Component& component, bool active) { component.GetGameObject().SetActive(active); }

    // The colour's alpha, keeping its red, green and blue.
    static void SetAlpha(engine::SpriteRenderer& renderer, float alpha);
    static void SetAlpha(engine::Graphic& graphic, float alpha);

    // The action never runs if the component's object is deactivated or destroyed first.
    static engine::RoutineHandle ExecuteInNextUpdate(engine::Component& owner, std::function<void()> action);
    static engine::RoutineHandle ExecuteIn(engine::Component& owner, std::function<void()> action, float seconds);
};

}  // namespace thornvale
