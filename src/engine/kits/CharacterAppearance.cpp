/*
 * Converts the appearance record to JSON text and back, answering empty text with default values
 * before any parsing.
 */
#include "engine/kits/CharacterAppearance.h"

#include "engine/core/Json.h"

namespace engine {

std::string CharacterAppearance::ToJson() const { return WriteJsonText(*this); }

CharacterAppearance CharacterAppearance::FromJson(const std::string& text) {
    if (text.empty()) return {};
    return ReadJsonText<CharacterAppearance>(text);
}

}  // namespace engine
