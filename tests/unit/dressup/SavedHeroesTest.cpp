/*
 * Covers the list of saved characters: checking a name, saving over an old one, and the trip
 * through the store. Save changes only the object, Store writes it out, and Load builds a new
 * object from the stored JSON.
 */
#include "dressup/SavedHeroes.h"

#include "engine/core/Prefs.h"
#include "unit/dressup/DressupFixture.h"

using thornvale::dressup::SavedHeroes;

namespace {

class SavedHeroesTest : public DressupFixture {};

TEST_F(SavedHeroesTest, NamesAreCheckedForEmptinessAndTakenIgnoringCase) {
    SavedHeroes heroes;
    heroes.Save("Mira", "{}");
    // A name of blanks alone is empty, yet blanks around a name are not trimmed in the comparison,
    // so "Mira " is free beside "Mira".
    const std::pair<const char*, SavedHeroes::NameCheck> cases[] = {
        {"", SavedHeroes::NameCheck::Empty},     {"   ", SavedHeroes::NameCheck::Empty},
        {"\t ", SavedHeroes::NameCheck::Empty},  {"Mira", SavedHeroes::NameCheck::Taken},
        {"MIRA", SavedHeroes::NameCheck::Taken}, {"mira", SavedHeroes::NameCheck::Taken},
        {"Mira ", SavedHeroes::NameCheck::Free}, {"Бран", SavedHeroes::NameCheck::Free},
        {" Tor ", SavedHeroes::NameCheck::Free},
    };
    for (const auto& [name, check] : cases) EXPECT_EQ(heroes.Check(name), check) << "'" << name << "'";
}

TEST_F(SavedHeroesTest, SavingATakenNameReplacesItInPlace) {
    SavedHeroes heroes;
    heroes.Save("Mira", "1");
    heroes.Save("Tor", "2");
    heroes.Save("MIRA", "3");
    ASSERT_EQ(heroes.Entries().size(), 2u);
    // The entry keeps its first place but takes the new spelling along with the new content.
    EXPECT_EQ(heroes.Entries().begin()->first, "MIRA");
    EXPECT_EQ(heroes.Entries().begin()->second, "3");
}

TEST_F(SavedHeroesTest, StoredInSavingOrderAndReadBack) {
    SavedHeroes heroes;
    heroes.Save("Zed", "1");
    // Ann after Zed shows that the names are not sorted.
    heroes.Save("Ann", "2");
    heroes.Store();
    EXPECT_EQ(engine::Prefs::Current().GetString("SavedHeroes"), "{\"Zed\":\"1\",\"Ann\":\"2\"}");
    auto loaded = SavedHeroes::Load();
    ASSERT_EQ(loaded.Entries().size(), 2u);
    EXPECT_EQ(loaded.Entries().begin()->first, "Zed");
    EXPECT_TRUE(loaded.Remove("Ann"));
    // Remove tells whether there was such an entry, so the second call returns false.
    EXPECT_FALSE(loaded.Remove("Ann"));
}

TEST_F(SavedHeroesTest, UnreadableStoreGivesNone) {
    engine::Prefs::Current().SetString("SavedHeroes", "[1,2");
    EXPECT_TRUE(SavedHeroes::Load().Entries().empty());
    // Well-formed JSON, but a number where the character's text belongs: the result is an empty
    // list, as with the broken text above.
    engine::Prefs::Current().SetString("SavedHeroes", "{\"A\":3}");
    EXPECT_TRUE(SavedHeroes::Load().Entries().empty());
}

}  // namespace
