/*
 * Checks how a property's short text is parsed into a number or range, an element, a duration and
 * a percent flag. The text is the source of the other fields: the constructor, ReplaceValue and
 * reading from JSON all parse it again, so the fields follow Value.
 */
#include <gtest/gtest.h>

#include "game/RecordJson.h"
#include "game/data/Property.h"

namespace thornvale {
namespace {

struct Parsed {
    const char* Value;
    int ValueInt, Min, Max, Duration;
    ElementId Element;
    bool Percentage;
};

TEST(Property, ParsesTheTextForm) {
    // A dash at the start is a sign, and one between numbers makes a range, which fills Min and
    // Max and leaves ValueInt at 0. A word without a number gives zeros and no error. With four
    // parts only the number is taken: "1/Fire/2/3" keeps the default element and duration.
    const Parsed cases[] = {
        {"12", 12, 0, 0, 0, ElementId::Physic, false},          {"-5", -5, 0, 0, 0, ElementId::Physic, false},
        {"-3", -3, 0, 0, 0, ElementId::Physic, false},          {"15%", 15, 0, 0, 0, ElementId::Physic, true},
        {"-5%", -5, 0, 0, 0, ElementId::Physic, true},          {"8-12", 0, 8, 12, 0, ElementId::Physic, false},
        {"0-0", 0, 0, 0, 0, ElementId::Physic, false},          {"8-12/Fire", 0, 8, 12, 0, ElementId::Fire, false},
        {"3/Poison/50", 3, 0, 0, 50, ElementId::Poison, false}, {"10%/Fire", 10, 0, 0, 0, ElementId::Fire, true},
        {"5/", 5, 0, 0, 0, ElementId::Physic, false},           {"SwordMastery", 0, 0, 0, 0, ElementId::Physic, false},
        {"1/Fire/2/3", 1, 0, 0, 0, ElementId::Physic, false},
    };
    for (const auto& c : cases) {
        Property property(PropertyId::Damage, c.Value);
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(property.ValueInt, c.ValueInt);
        EXPECT_EQ(property.Min, c.Min);
        EXPECT_EQ(property.Max, c.Max);
        EXPECT_EQ(property.Duration, c.Duration);
        EXPECT_EQ(property.Element, c.Element);
        EXPECT_EQ(property.Percentage, c.Percentage);
    }
}

TEST(Property, TextsThatDoNotParseNameTheText) {
    for (const char* text : {"8-x", "x%", "3/Frost", "3/Poison/long", "8-"}) {
        try {
            Property property(PropertyId::Damage, text);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& error) {
            // The message must quote the whole text, not only the part that failed, so a bad entry
            // can be found in the data.
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + text + "\""), std::string::npos)
                << error.what();
        }
    }
}

TEST(Property, JsonHoldsOnlyIdAndValueAndReadingReparses) {
    Property property(PropertyId::Resistance, "10%/Fire");
    auto json = engine::ToJson(property);
    // The parsed fields are not written, so stored values cannot disagree with their text.
    EXPECT_EQ(engine::DumpJson(json), R"({"Id":13,"Value":"10%/Fire"})");
    Property read;
    engine::FromJson(json, read);
    EXPECT_EQ(read.ValueInt, 10);
    EXPECT_TRUE(read.Percentage);
    EXPECT_EQ(read.Element, ElementId::Fire);
}

TEST(Property, ReplaceValueRoundsFloatsHalfToEven) {
    Property property(PropertyId::Speed, "1");
    // The tie goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    property.ReplaceValue(2.5f);
    EXPECT_EQ(property.Value, "2");
    property.ReplaceValue(3.5f);
    EXPECT_EQ(property.ValueInt, 4);
    property.ReplaceValue("7-9");
    EXPECT_EQ(property.Min, 7);
}

}  // namespace
}  // namespace thornvale
