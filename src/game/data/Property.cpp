/*
 * Turns a property's text into numbers. Both working constructors and each ReplaceValue end in
 * ParseValue, which splits the text at "/", reads the element and duration, then the amount in
 * front. Malformed pieces surface as std::invalid_argument carrying the whole text.
 */
#include "game/data/Property.h"

#include <stdexcept>

#include "game/common/Extensions.h"
#include "game/common/Numbers.h"
#include "game/common/TextParsing.h"

namespace thornvale {
namespace {

// Takes the whole text as well as the piece, so that the error shows which property was being
// read.
int ParsePiece(const std::string& text, const std::string& piece) {
    if (auto value = ParseInt(piece)) return *value;
    throw std::invalid_argument("Invalid property value \"" + text + "\": \"" + piece + "\" is not an integer.");
}

}  // namespace

Property::Property(PropertyId id, std::string value) : Id(id), Value(std::move(value)) { ParseValue(); }

Property::Property(PropertyId id, int value) : Property(id, std::to_string(value)) {}

void Property::ReplaceValue(std::string value) {
    Value = std::move(value);
    ParseValue();
}

void Property::ReplaceValue(int value) { ReplaceValue(std::to_string(value)); }

// Rounding first keeps a decimal point out of the stored text, since the amount is parsed as an
// integer.
void Property::ReplaceValue(float value) { ReplaceValue(Round(value)); }

void Property::ParseValue() {
    auto parts = Split(Value, '/');
    try {
        if (parts.size() == 3) {
            Element = Extensions::ToEnum<ElementId>(parts[1]);
            Duration = ParsePiece(Value, parts[2]);
        } else if (parts.size() == 2) {
            Element = Extensions::ToEnum<ElementId>(parts[1]);
        } else {
            Element = ElementId::Physic;
        }
    } catch (const std::invalid_argument& error) {
        // ParsePiece errors already quote the whole text and pass unchanged; others get it added.
        if (std::string(error.what()).starts_with("Invalid property value")) throw;
        throw std::invalid_argument("Invalid property value \"" + Value + "\": " + error.what());
    }

    const auto& head = parts[0];
    // A leading minus means a negative amount, not a range: "8-12" gives Min 8 and Max 12, "-5"
    // gives ValueInt -5.
    if (head.find('-') != std::string::npos && !head.starts_with("-")) {
        auto pieces = Split(head, '-');
        Min = ParsePiece(Value, pieces[0]);
        Max = ParsePiece(Value, pieces[1]);
    } else if (head.ends_with("%")) {
        std::string amount;
        for (char c : head)
            if (c != '%') amount += c;
        ValueInt = ParsePiece(Value, amount);
        Percentage = true;
    } else if (auto amount = ParseInt(head)) {
        ValueInt = *amount;
    }
}

}  // namespace thornvale
