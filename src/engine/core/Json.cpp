#include "engine/core/Json.h"

namespace engine {
namespace json_detail {

void Fail(const std::string& path, std::string_view what) {
    throw JsonError((path.empty() ? std::string("(root)") : path) + ": " + std::string(what));
}

std::string Member(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string Index(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    // The shortest text that reads back as the same float, widened through that text, so the
    // writer prints 0.001 and not 0.0010000000474974513.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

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
    }
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
