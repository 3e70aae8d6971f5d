/*
 * Writes and reads small records as JSON and compares the exact text, the values and the error
 * messages. A record takes part through its Visit method, which names each member to a visitor;
 * the same method serves both directions. The later tests cover syntax errors, the escaping of
 * texts for display, and the enum name tables.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Json.h"
#include "engine/core/PrintableText.h"

namespace {

// The jump from 1 to 5 is used by the tests: Blue written as 5 cannot be confused with its
// position in the list, and 3 is a value without a name.
#define TEST_COLOUR_MEMBERS(X) X(Red, 0) X(Green, 1) X(Blue, 5)
THORNVALE_ENUM(Colour, TEST_COLOUR_MEMBERS)

struct Leaf {
    // The defaults are not zero or empty, so a member that kept its default can be told from one
    // that was cleared.
    int Count = 7;
    std::vector<int> Values{1, 2};
    template <class V>
    void Visit(V& v) {
        v("Count", Count);
        v("Values", Values);
    }
};

// Zeta stands before Alpha, and Blue before Red in the map, so output sorted by name or by enum
// value would not match the expected text.
struct Record {
    std::string Zeta = "z";
    float Alpha = 0.001f;
    Colour Tint = Colour::Green;
    engine::OrderedMap<Colour, int> ByColour{{Colour::Blue, 1}, {Colour::Red, 2}};
    std::shared_ptr<Leaf> Child = std::make_shared<Leaf>();
    std::optional<std::vector<Leaf>> Maybe;
    int Hidden = 3;  // not in JSON
    bool Derived() const { return Alpha > 1; }
    template <class V>
    void Visit(V& v) {
        v("Zeta", Zeta);
        v("Alpha", Alpha);
        v("Tint", Tint);
        v("ByColour", ByColour);
        v("Child", Child);
        v("Maybe", Maybe);
        // This value is computed, so it is written but never read back: the reading test passes
        // false beside an Alpha of 2.5, for which it would be true, and no error follows.
        v.WrittenOnly("Derived", Derived());
    }
};

TEST(Json, WritesMembersInDeclarationOrderWithEnumsAsIntegersAndShortestFloats) {
    Record record;
    // Visit does not name this member, so the changed value must not turn up in the text.
    record.Hidden = 9;
    EXPECT_EQ(engine::WriteJsonText(record), R"({"Zeta":"z","Alpha":0.001,"Tint":1,"ByColour":{"Blue":1,"Red":2},)"
                                             R"("Child":{"Count":7,"Values":[1,2]},"Maybe":null,"Derived":false})");
}

TEST(Json, PresentMembersReplaceDefaultsWholeAndAbsentOnesKeepThem) {
    // The map ends with Green alone, as the new entries replace the default ones instead of
    // joining them. "Unknown" matches no member and is passed over.
    auto record = engine::ReadJsonText<Record>(
        R"({"Alpha":2.5,"Tint":5,"ByColour":{"Green":4},"Child":{"Values":[9]},"Derived":false,"Unknown":1})");
    EXPECT_EQ(record.Zeta, "z");
    EXPECT_FLOAT_EQ(record.Alpha, 2.5f);
    EXPECT_EQ(record.Tint, Colour::Blue);
    ASSERT_EQ(record.ByColour.size(), 1u);
    EXPECT_EQ(record.ByColour.at(Colour::Green), 4);
    // A record present in the text is a new record: its own absent members take their defaults.
    EXPECT_EQ(record.Child->Count, 7);
    EXPECT_EQ(record.Child->Values, std::vector<int>{9});
    EXPECT_EQ(record.Hidden, 3);
}

TEST(Json, NullClearsReferencesAndOptionalLists) {
    auto record = engine::ReadJsonText<Record>(R"({"Child":null,"Maybe":[{"Count":1}]})");
    EXPECT_EQ(record.Child, nullptr);
    ASSERT_TRUE(record.Maybe.has_value());
    EXPECT_EQ(record.Maybe->at(0).Count, 1);
}

TEST(Json, ErrorsNameThePathOfTheBadMember) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // Paths join member names with dots and put list positions, counted from 0, in brackets; map
    // keys appear as names. 3000000000 is a whole number but above the 2147483647 that a 32-bit
    // int holds.
    const Case cases[] = {
        {R"({"Child":{"Values":[1,"x"]}})", "Child.Values[1]: expected an integer"},
        {R"({"Maybe":[{"Count":1.5}]})", "Maybe[0].Count: expected an integer"},
        {R"({"ByColour":{"Purple":1}})", "ByColour.Purple: not a member name"},
        {R"({"Zeta":3})", "Zeta: expected a text"},
        {R"({"Child":{"Count":3000000000}})", "Child.Count: integer out of range"},
        {R"([1])", "(root): expected an object"},
    };
    for (const auto& c : cases) {
        try {
            engine::ReadJsonText<Record>(c.Text);
            // Reached only if nothing was thrown. It does not end the test, so the remaining rows
            // still run.
            ADD_FAILURE() << c.Text;
        } catch (const engine::JsonError& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
}

struct Lists {
    std::vector<std::shared_ptr<Leaf>> Items;
    engine::OrderedMap<std::string, std::shared_ptr<Leaf>> ById;
    std::shared_ptr<Leaf> Single = std::make_shared<Leaf>();
    template <class V>
    void Visit(V& v) {
        v("Items", Items);
        v("ById", ById);
        v("Single", Single);
    }
};

TEST(Json, ANullRecordInAListOrMapIsAnErrorButASingleNullRecordIsEmpty) {
    // The empty object before the null is a valid record, since absent members keep their
    // defaults; that is why the second error names position 1.
    for (auto [text, message] : {std::pair{R"({"Items":[null]})", "Items[0]: expected an object"},
                                 {R"({"Items":[{},null]})", "Items[1]: expected an object"},
                                 {R"({"ById":{"a":{},"b":null}})", "ById.b: expected an object"}}) {
        try {
            engine::ReadJsonText<Lists>(text);
            ADD_FAILURE() << text;
        } catch (const engine::JsonError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    EXPECT_EQ(engine::ReadJsonText<Lists>(R"({"Single":null})").Single, nullptr);
}

TEST(Json, NumbersBeyondTheirRangeAreRefusedAndNeverWritten) {
    // 1e39 fits a double but not a float, whose limit is about 3.4e38, so the member refuses it
    // and the message has its path. 1e400 is too large even for a double, so parsing fails first
    // and no path is known.
    for (auto [text, message] : {std::pair{R"({"Alpha":1e39})", "Alpha: number out of range"},
                                 {R"({"Alpha":-1e39})", "Alpha: number out of range"},
                                 {R"({"Alpha":1e400})", "invalid JSON: the number 1e400 is out of range"},
                                 {R"({"Child":{"Count":1e400}})", "invalid JSON: the number 1e400 is out of range"}}) {
        try {
            engine::ReadJsonText<Record>(text);
            ADD_FAILURE() << text;
        } catch (const engine::JsonError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    // JSON has no notation for infinity or NaN, so writing must fail instead of producing text
    // that no reader accepts.
    for (float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()}) {
        Record record;
        record.Alpha = value;
        try {
            engine::WriteJsonText(record);
            ADD_FAILURE() << value;
        } catch (const engine::JsonError& error) {
            EXPECT_STREQ(error.what(), "Alpha: not a finite number");
        }
    }
}

TEST(Json, SyntaxErrorsNameLineAndColumn) {
    try {
        engine::ParseJson("{\n  \"a\": ,\n}");
        FAIL();
    } catch (const engine::JsonError& error) {
        // Columns count from 1: on the second line two spaces, the quoted name, the colon and a
        // space take up seven, which puts the stray comma at 8.
        EXPECT_NE(std::string(error.what()).find("line 2, column 8"), std::string::npos) << error.what();
    }
}

TEST(Json, FloatsRoundTripExactly) {
    for (float value : {0.001f, 1.7f, 0.0005f, 333.33334f, -2.5e-7f, 16777216.0f}) {
        Record record;
        record.Alpha = value;
        // Equality is exact, with no tolerance, so a text with one digit too few would fail.
        EXPECT_EQ(engine::JsonClone(record).Alpha, value);
    }
}

TEST(PrintableText, EscapesControlsAndBrokenUtf8AndCutsLongTexts) {
    EXPECT_EQ(engine::PrintableText("Волк, wolf"), "Волк, wolf");
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after the "a".
    EXPECT_EQ(engine::PrintableText(std::string("a\0b\n\x7f", 5)), "a\\x00b\\x0A\\x7F");
    // 0xFF never occurs in UTF-8, and 0xD0 opens a two-byte character whose second byte is absent,
    // so both are escaped.
    EXPECT_EQ(engine::PrintableText("\xff\xd0"), "\\xFF\\xD0");
    EXPECT_EQ(engine::PrintableText(std::string(100, 'x'), 10), std::string(10, 'x') + "…");
}

TEST(EnumNames, TablesMapBothWaysAndKnowTheFirstValue) {
    EXPECT_EQ(engine::EnumName(Colour::Blue), "Blue");
    // No member has the value 3, so the number itself serves as the name.
    EXPECT_EQ(engine::EnumName(static_cast<Colour>(3)), "3");
    EXPECT_EQ(engine::EnumFromName<Colour>("Green"), Colour::Green);
    EXPECT_EQ(engine::EnumFromName<Colour>("green"), std::nullopt);
    EXPECT_EQ(engine::FirstEnumValue<Colour>(), Colour::Red);
}

}  // namespace
