#include "engine/core/Json.h"

namespace engine {
namespace json_detail {

void Fail(const std::string& path, std::string_view what) {
    throw JsonError((path.empty() ? std::string("(root)") : path) + ": " + std::string(what));
}

std::string Member(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string Index(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

Json FloatToJson(float value) {
    // Kept as it is, so that DumpJson can name where it sits.
    if (!std::isfinite(value)) return static_cast<double>(value);
    // The shortest text that reads back as the same float, widened through that text, so the
    // writer prints 0.001 and not 0.0010000000474974513.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

namespace {

void CheckFinite(const Json& json, const std::string& path) {
    if (json.is_number_float() && !std::isfinite(json.get<double>())) Fail(path, "not a finite number");
    if (json.is_array())
        for (std::size_t i = 0; i < json.size(); ++i) CheckFinite(json[i], Index(path, i));
    else if (json.is_object())
        for (auto it = json.begin(); it != json.end(); ++it) CheckFinite(it.value(), Member(path, it.key()));
}

}  // namespace
}  // namespace json_detail

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        std::string message = error.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix; keep line and column.
        if (auto end = message.find("] "); message.starts_with("[json.exception") && end != std::string::npos)
            message.erase(0, end + 2);
        throw JsonError("invalid JSON: " + message);
    } catch (const Json::out_of_range& error) {
        // The parser's only range error, a number beyond a double ("number overflow parsing '1e400'").
        std::string message = error.what();
        auto open = message.find('\'');
        auto close = message.rfind('\'');
        std::string number = open < close ? message.substr(open + 1, close - open - 1) : std::string();
        throw JsonError("invalid JSON: the number " + number + " is out of range");
    }
}

std::string DumpJson(const Json& json, int indent) {
    json_detail::CheckFinite(json, {});
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
