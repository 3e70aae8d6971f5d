#pragma once
// One parameter value of an analytics event: empty, an integer or a text. An enumeration value is
// recorded by its member name, so the destinations never see the bare integer.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"

namespace engine {

class AnalyticsValue {
public:
    AnalyticsValue() = default;
    AnalyticsValue(std::nullopt_t) {}
    template <std::integral T>
    AnalyticsValue(T value) : _value(static_cast<std::int64_t>(value)) {}
    AnalyticsValue(std::optional<int> value) {
        if (value) _value = std::int64_t{*value};
    }
    AnalyticsValue(std::string value) : _value(std::move(value)) {}
    AnalyticsValue(std::string_view value) : _value(std::string(value)) {}
    AnalyticsValue(const char* value) : _value(std::string(value)) {}
    template <NamedEnum E>
    AnalyticsValue(E value) : _value(EnumName(value)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(_value); }
    // Null, a number or a string.
    Json ToJson() const {
        if (auto* number = std::get_if<std::int64_t>(&_value)) return *number;
        if (auto* text = std::get_if<std::string>(&_value)) return *text;
        return nullptr;
    }
    // The form a text field carries: empty stays empty.
    std::string ToText() const {
        if (auto* number = std::get_if<std::int64_t>(&_value)) return std::to_string(*number);
        if (auto* text = std::get_if<std::string>(&_value)) return *text;
        return {};
    }

    bool operator==(const AnalyticsValue&) const = default;

private:
    std::variant<std::monostate, std::int64_t, std::string> _value;
};

}  // namespace engine
