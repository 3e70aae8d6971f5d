#pragma once
// JSON record I/O. A record lists its fields once, in declaration order:
//   template <class V> void Visit(V& v) { v("Id", Id); v("Count", Count); v.WrittenOnly("Dead", Dead()); }
// The writer emits members in that order; the reader lets every member present in the text replace
// the field whole (lists, maps and records too) and keeps the constructor default for absent ones.
// Enumerations are integers; maps keyed by an enumeration are objects keyed by member names; floats
// are written in their shortest 32-bit form. A record may define OnJsonRead() to rebuild derived state.
// A record field written as null reads as an empty reference; a null element of a list or map of
// records is an error, so no list ever holds an empty reference. Numbers must be finite: a float
// beyond its range is an error when read, and a text holding a non-finite number is never written.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/OrderedMap.h"

namespace engine {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};

[[noreturn]] void Fail(const std::string& path, std::string_view what);
std::string Member(const std::string& path, std::string_view name);
std::string Index(const std::string& path, std::size_t index);
Json FloatToJson(float value);
}  // namespace json_detail

class JsonWriter;
class JsonReader;

template <class T>
concept JsonRecord = requires(T& record, JsonWriter& writer) {
    record.Visit(writer);
};

template <class T>
Json ToJson(const T& value);
template <class T>
void FromJson(const Json& json, T& value, const std::string& path = {});
// Reads the members present in `json` into an existing record; absent members keep their values.
template <class T>
void ReadMembers(const Json& json, T& record, const std::string& path = {});

class JsonWriter {
public:
    static constexpr bool Reading = false;
    explicit JsonWriter(Json& out) : _out(out) {}
    template <class T>
    void operator()(const char* name, const T& value) {
        _out[name] = ToJson(value);
    }
    template <class T>
    void WrittenOnly(const char* name, const T& value) {
        _out[name] = ToJson(value);
    }

private:
    Json& _out;
};

class JsonReader {
public:
    static constexpr bool Reading = true;
    JsonReader(const Json& in, const std::string& path) : _in(in), _path(path) {}
    template <class T>
    void operator()(const char* name, T& value) {
        auto it = _in.find(name);
        if (it != _in.end()) FromJson(*it, value, json_detail::Member(_path, name));
    }
    template <class T>
    void WrittenOnly(const char*, const T&) {}

private:
    const Json& _in;
    const std::string& _path;
};

template <class T>
Json ToJson(const T& value) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json out = Json::array();
        for (const auto& element : value) out.push_back(ToJson(element));
        return out;
    } else if constexpr (IsOrderedMap<T>::value) {
        Json out = Json::object();
        for (const auto& [key, element] : value) {
            if constexpr (std::is_enum_v<std::decay_t<decltype(key)>>) out[EnumName(key)] = ToJson(element);
            else out[key] = ToJson(element);
        }
        return out;
    } else {
        static_assert(JsonRecord<T>, "type has no JSON form");
        Json out = Json::object();
        JsonWriter writer(out);
        // The writer only reads the fields: Visit is shared with the reader, so it is not const.
        const_cast<T&>(value).Visit(writer);
        return out;
    }
}

template <class T>
void FromJson(const Json& json, T& value, const std::string& path) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Fail(path, "expected true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        using Int = std::conditional_t<std::is_enum_v<T>, std::int32_t, T>;
        if (!json.is_number_integer()) Fail(path, "expected an integer");
        if (json.is_number_unsigned()) {
            auto number = json.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
                Fail(path, "integer out of range");
            value = static_cast<T>(number);
        } else {
            auto number = json.get<std::int64_t>();
            if (number < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
                number > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
                Fail(path, "integer out of range");
            value = static_cast<T>(number);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) Fail(path, "expected a number");
        auto number = static_cast<T>(json.get<double>());
        if (!std::isfinite(number)) Fail(path, "number out of range");
        value = number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_null()) value.clear();
        else if (json.is_string()) value = json.get<std::string>();
        else Fail(path, "expected a text");
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            FromJson(json, inner, path);
            value = std::move(inner);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            auto inner = std::make_shared<typename T::element_type>();
            FromJson(json, *inner, path);
            value = std::move(inner);
        }
    } else if constexpr (IsVector<T>::value) {
        if (json.is_null()) {
            value.clear();
            return;
        }
        if (!json.is_array()) Fail(path, "expected an array");
        T list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            if (IsSharedPtr<typename T::value_type>::value && json[i].is_null())
                Fail(Index(path, i), "expected an object");
            FromJson(json[i], element, Index(path, i));
            list.push_back(std::move(element));
        }
        value = std::move(list);
    } else if constexpr (IsOrderedMap<T>::value) {
        if (json.is_null()) {
            value.clear();
            return;
        }
        if (!json.is_object()) Fail(path, "expected an object");
        T map;
        for (auto it = json.begin(); it != json.end(); ++it) {
            using Key = std::decay_t<decltype(map.begin()->first)>;
            Key key{};
            if constexpr (std::is_enum_v<Key>) {
                auto parsed = EnumFromName<Key>(it.key());
                if (!parsed) Fail(Member(path, it.key()), "not a member name");
                key = *parsed;
            } else {
                key = it.key();
            }
            if (IsSharedPtr<std::decay_t<decltype(map.begin()->second)>>::value && it.value().is_null())
                Fail(Member(path, it.key()), "expected an object");
            FromJson(it.value(), map[key], Member(path, it.key()));
        }
        value = std::move(map);
    } else {
        static_assert(JsonRecord<T>, "type has no JSON form");
        T record{};
        ReadMembers(json, record, path);
        value = std::move(record);
    }
}

template <class T>
void ReadMembers(const Json& json, T& record, const std::string& path) {
    if (!json.is_object()) json_detail::Fail(path, "expected an object");
    JsonReader reader(json, path);
    record.Visit(reader);
    if constexpr (requires { record.OnJsonRead(); }) record.OnJsonRead();
}

// Text forms. ParseJson names the line and column of a syntax error; DumpJson throws JsonError
// naming the path of a number that is not finite (the text could not be read back).
Json ParseJson(std::string_view text);
std::string DumpJson(const Json& json, int indent = -1);

template <class T>
std::string WriteJsonText(const T& value, int indent = -1) {
    return DumpJson(ToJson(value), indent);
}

template <class T>
T ReadJsonText(std::string_view text) {
    T value{};
    FromJson(ParseJson(text), value);
    return value;
}

// The reader and writer of a record, compiled in one source file instead of in every file that
// reads or writes one (they instantiate the whole tree of the record's members):
//   ENGINE_JSON_RECORD(extern, Hero)  in a header that the users include, and
//   ENGINE_JSON_RECORD(, Hero)        in the one source file that compiles them.
#define ENGINE_JSON_RECORD(kind, T)                                                      \
    kind template engine::Json engine::ToJson<T>(const T&);                              \
    kind template void engine::FromJson<T>(const engine::Json&, T&, const std::string&); \
    kind template void engine::ReadMembers<T>(const engine::Json&, T&, const std::string&);

// A deep copy through the JSON form: what is not in JSON is not copied.
template <class T>
T JsonClone(const T& value) {
    T copy{};
    FromJson(ToJson(value), copy);
    return copy;
}

}  // namespace engine
