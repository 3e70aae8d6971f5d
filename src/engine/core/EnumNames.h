#pragma once
// Enumerations are stored as 32-bit integers and named by their member names. Each enumeration is
// declared through THORNVALE_ENUM from one member list, so the names can never drift from the values.
// The table is found by argument-dependent lookup: EnumTable(E{}) next to the enumeration.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTable(E{});
};

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [value, text] : EnumTable(E{}))
        if (text == name) return value;
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::optional<std::string_view> EnumNameOf(E value) {
    for (const auto& [member, text] : EnumTable(E{}))
        if (member == value) return text;
    return std::nullopt;
}

// The member name, or the integer in decimal for a value no member has (logs stay readable).
template <NamedEnum E>
std::string EnumName(E value) {
    if (auto name = EnumNameOf(value)) return std::string(*name);
    return std::to_string(static_cast<std::int32_t>(value));
}

template <NamedEnum E>
constexpr E FirstEnumValue() {
    const auto& table = EnumTable(E{});
    E first = table[0].first;
    for (const auto& entry : table)
        if (entry.first < first) first = entry.first;
    return first;
}

}  // namespace engine

#define THORNVALE_ENUM_MEMBER_(name, value) name = value,
#define THORNVALE_ENUM_ENTRY_(name, value) std::pair{EnumType_::name, std::string_view(#name)},

// THORNVALE_ENUM(Race, X(Human, 0) X(Goblin, 1)) with X as the list macro parameter:
//   #define RACE_MEMBERS(X) X(Human, 0) X(Goblin, 1) X(Boar, 2)
//   THORNVALE_ENUM(Race, RACE_MEMBERS)
#define THORNVALE_ENUM(Type, MEMBERS)                                   \
    enum class Type : std::int32_t { MEMBERS(THORNVALE_ENUM_MEMBER_) }; \
    inline constexpr std::array Type##EnumTable_ = [] {                 \
        using EnumType_ = Type;                                         \
        return std::array{MEMBERS(THORNVALE_ENUM_ENTRY_)};              \
    }();                                                                \
    constexpr const auto& EnumTable(Type) { return Type##EnumTable_; }  \
    constexpr std::string_view EnumTypeName(Type) { return #Type; }
