#pragma once
// One property of an item or an effect. Only `Id` and the text form `Value` are stored; the parsed
// fields are rebuilt from the text whenever it is set or read.
//
// The text form: "12" an amount, "15%" a percentage, "8-12" a range, then optionally "/Element" and
// "/Element/Duration" (tenths of a second): "8-12/Fire", "3/Poison/50". A text that is none of these
// (a skill name for SkillUp) parses nothing.

#include <string>

#include "game/enums/ElementId.h"
#include "game/enums/PropertyId.h"

namespace thornvale {

class Property {
public:
    PropertyId Id = PropertyId::Blocking;
    std::string Value;
    int ValueInt = 0;
    int Min = 0;
    int Max = 0;
    int Duration = 0;
    ElementId Element = ElementId::Physic;
    bool Percentage = false;

    Property() = default;
    Property(PropertyId id, std::string value);
    Property(PropertyId id, const char* value) : Property(id, std::string(value)) {}
    Property(PropertyId id, int value);

    void ReplaceValue(std::string value);
    void ReplaceValue(int value);
    void ReplaceValue(float value);

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Value", Value);
    }
    void OnJsonRead() { ParseValue(); }

private:
    void ParseValue();
};

}  // namespace thornvale
