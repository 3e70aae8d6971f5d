// The shipped text table (assets/Localization.csv): every key the code or the content looks up is
// there in English and Russian, and the two languages agree on what the game fills in or acts on
// (placeholders, dialog commands, speakers).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Csv.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Resources.h"
#include "game/GameParams.h"
#include "game/enums/PropertyId.h"

namespace thornvale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The parsed table, with the key split off each row. Repeated keeps what the map would hide, since
// a map can't hold a key twice.
struct Table {
    std::vector<std::string> Header;
    std::map<std::string, engine::Csv::Row> Rows;  // key → English, Russian
    std::vector<std::string> Repeated;
};

// The file is read and parsed on the first call, and the tests share the result by reference. If
// the file is missing or empty, the table stays empty; the header check in the first test is what
// reports that, because loops over no rows would pass.
const Table& Shipped() {
    static const Table table = [] {
        Table t;
        const auto text = engine::Resources::LoadText("Localization.csv");
        if (!text) return t;
        auto rows = engine::Csv::Parse(*text);
        if (rows.empty()) return t;
        t.Header = rows.front();
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // A copy, because the key is cut off its front. The row {key, English, Russian}
            // becomes {English, Russian}, so index 0 is English and 1 Russian in the tests below.
            auto row = rows[i];
            const std::string key = row.front();
            row.erase(row.begin());
            // emplace keeps the first row of a key and refuses later ones. Each refused row adds
            // its key to Repeated.
            if (!t.Rows.emplace(key, row).second) t.Repeated.push_back(key);
        }
        return t;
    }();
    return table;
}

bool Has(const std::string& key) { return Shipped().Rows.contains(key); }

// A multiset ignores order but keeps counts: "{0} of {1}" equals "{1}: {0}", while a text with {0}
// twice differs from one that has it once. The iterator refers to the text and the pattern, so
// both must live through the loop.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.insert(it->str());
    return found;
}

// Drops the blank lines that separate speeches. A line holding only spaces is not empty and stays.
std::vector<std::string> NonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST(LocalizationTable, HoldsEveryKeyOnceWithAnEnglishAndARussianText) {
    // The order of the columns matters, since texts are later picked by index.
    ASSERT_THAT(Shipped().Header, ElementsAre("Key", "English", "Russian"));
    EXPECT_THAT(Shipped().Repeated, IsEmpty());
    for (const auto& [key, texts] : Shipped().Rows) {
        // A row with a missing or extra cell ends the test before it is indexed.
        ASSERT_EQ(texts.size(), 2u) << key;
        EXPECT_FALSE(texts[0].empty()) << key << " has no English text";
        EXPECT_FALSE(texts[1].empty()) << key << " has no Russian text";
    }
}

TEST(LocalizationTable, BothLanguagesHaveTheSamePlaceholdersAndCommands) {
    // Matches braces with no other brace inside, such as {0} or {Effect}.
    const std::regex placeholder(R"(\{[^{}]*\})");
    // Commands are capitals and underscores in square brackets; brackets around other text are not
    // compared.
    const std::regex command(R"(\[[A-Z_]+\])");
    for (const auto& [key, texts] : Shipped().Rows) {
        EXPECT_EQ(Matches(texts[0], placeholder), Matches(texts[1], placeholder)) << key;
        EXPECT_EQ(Matches(texts[0], command), Matches(texts[1], command)) << key;
    }
}

// The story dialogs' casts: a line's speaker names a unit of the scene, so the speakers are the
// same words in every language; a second colon would cut the spoken text short.
TEST(LocalizationTable, StoryScriptsAreSpeakerColonTextWithTheSameSpeakersInBothLanguages) {
    // The permitted names are spelled exactly as in the script. A translated name would not be
    // found here, in either language.
    const std::map<std::string, std::set<std::string>> casts = {
        {"Dialog.MeetingAriel", {"Hero", "Guardian", "Ariel", "Gregory"}},
        {"Dialog.MeetingDevelopers", {"Hero", "Dev K.", "Dev R."}},
    };
    for (const auto& [id, cast] : casts) {
        ASSERT_TRUE(Has(id)) << id;
        // One list of speakers per language, in the order they talk.
        std::vector<std::vector<std::string>> speakers(2);
        for (int language = 0; language < 2; ++language) {
            for (const auto& line : NonEmptyLines(Shipped().Rows.at(id)[language])) {
                const auto colon = line.find(':');
                // Without a colon the cuts below would have no end, so the test stops here.
                ASSERT_NE(colon, std::string::npos) << id << ": " << line;
                EXPECT_EQ(line.find(':', colon + 1), std::string::npos) << id << ": " << line;
                EXPECT_TRUE(cast.contains(line.substr(0, colon))) << id << ": " << line;
                // Asks for at least one character after the colon: "Hero:" has size 5 with its
                // colon at 4, and 5 > 5 fails.
                EXPECT_GT(line.size(), colon + 1) << id << ": " << line;
                speakers[language].push_back(line.substr(0, colon));
            }
        }
        EXPECT_FALSE(speakers[0].empty()) << id;
        // Comparing lists instead of sets also demands the same number of lines and the same order
        // of turns.
        EXPECT_EQ(speakers[0], speakers[1]) << id;
    }
}

// Several captions may share a page, so the set counts each page once. With no gaps the last page
// is the count minus one: pages 0, 1, 2 give 2 = 3 - 1, while 0, 1, 3 give 3 against 2.
TEST(LocalizationTable, ComicCaptionsNameTheirPageAndThePagesRunFromZero) {
    std::set<int> pages;
    for (const auto& [key, texts] : Shipped().Rows) {
        if (!key.starts_with("Comic.")) continue;
        static const std::regex form(R"(Comic\.(\d+)\.\w+)");
        std::smatch match;
        // The whole key must fit the form, with a number and then one word, so the number can be
        // converted below.
        ASSERT_TRUE(std::regex_match(key, match, form)) << key;
        pages.insert(std::stoi(match[1]));
    }
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(*pages.begin(), 0);
    EXPECT_EQ(*pages.rbegin(), static_cast<int>(pages.size()) - 1) << "a page without captions";
}

// For tests that derive keys from the built-in game parameters. The static instance is set for
// each test and cleared after it.
class LocalizationContent : public ::testing::Test {
protected:
    void SetUp() override { GameParams::Instance = GameParams::BuiltIn(); }
    void TearDown() override { GameParams::Instance.reset(); }

    // Uses EXPECT, so one run lists the missing keys together instead of stopping at the first.
    static void ExpectKeys(const std::vector<std::string>& keys) {
        for (const auto& key : keys) EXPECT_TRUE(Has(key)) << key << " is missing";
    }
};

// Builds the keys the way the game composes them, from nicknames and enum names, so a new hero,
// skill or property without texts fails here.
TEST_F(LocalizationContent, EveryKeyTheContentLooksUpIsInTheTable) {
    for (const auto& hero : GameParams::Instance->StartHeroes) {
        const std::string prefix = "Hero." + hero->Nickname;
        ExpectKeys({prefix + ".Nickname", prefix + ".Bio"});
        // The biography names the hero's unique skills through {0}.
        if (Has(prefix + ".Bio")) {
            // Looking at the English text is enough, because the placeholder comparison above
            // holds the Russian one to the same set. The lookup before it keeps at() from throwing
            // on a missing biography, which has been reported already.
            EXPECT_NE(Shipped().Rows.at(prefix + ".Bio")[0].find("{0}"), std::string::npos) << prefix;
        }
    }
    for (const auto& [id, skill] : GameParams::Instance->Skills)
        ExpectKeys({"Skill." + engine::EnumName(id) + ".Name", "Skill." + engine::EnumName(id) + ".Description"});
    // The value passed in only selects the enum whose table is wanted.
    for (const auto& [id, name] : EnumTable(PropertyId{})) ExpectKeys({"PropertyId." + std::string(name)});
    // The quest table: every quest's title, description and giver.
    for (const char* quest :
         {"FindWoody", "Cider", "Disinfection", "WolfSkins", "RatDen", "BlackBoarSkins", "ShadowLair"})
        for (const char* part : {".Title", ".Description", ".Author"})
            ExpectKeys({std::string("Quest.") + quest + part});
    // The training's tasks, the level reward's caption, the skill panel and the hero panel.
    ExpectKeys({"Training.Attack",
                "Training.Block",
                "Training.Evade",
                "Training.Charge",
                "Training.Eat",
                "Training.FinishHim",
                "Training.Congratulations",
                "LevelReward.Victory",
                "LevelReward.Defeat",
                "SkillInfo.Learn",
                "SkillInfo.Improve",
                "Time.Seconds",
                "State.Health",
                "State.Stamina",
                "State.StaminaRecovery",
                "State.StaminaRecoveryInBlock",
                "State.Resistance",
                "State.Damage",
                "State.DamageStamina",
                "State.CriticalChance",
                "State.CriticalBonus",
                "State.Blocking",
                "State.BlockingStamina",
                "State.EvasionStamina",
                "State.Speed",
                "State.Weight",
                "State.Exp"});
}

TEST_F(LocalizationContent, EveryItemIsNamedInEnglishAndRussian) {
    // Item names live in the item parameters, not in the text table, so they are checked there.
    for (const auto& item : *GameParams::Instance->Items) {
        std::set<std::string> languages;
        for (const auto& name : item->Localization) {
            EXPECT_FALSE(name.Value.empty()) << item->Id << " " << name.Language;
            languages.insert(name.Language);
        }
        // The set must match exactly: a missing language fails, and so does a third one.
        EXPECT_EQ(languages, (std::set<std::string>{"English", "Russian"})) << item->Id;
    }
}

// The skill panel fills {Effect}, {Level}, {Grade} and {Weight} from the effect list and the rest
// from the skill's Meta list of that name, at the same level index.
TEST_F(LocalizationContent, SkillDescriptionsNameOnlyPlaceholdersTheirSkillFillsAtEveryLevel) {
    const std::set<std::string> fromEffect = {"Effect", "Level", "Grade", "Weight"};
    // The group captures the name without its braces, ready to be looked up as a key of the
    // skill's Meta.
    const std::regex placeholder(R"(\{([^{}]*)\})");
    for (const auto& [id, skill] : GameParams::Instance->Skills) {
        const std::string key = "Skill." + engine::EnumName(id) + ".Description";
        // A missing description is reported by the content test above; here there would be nothing
        // to scan.
        if (!Has(key)) continue;
        for (const auto& text : Shipped().Rows.at(key)) {
            for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
                const std::string name = (*it)[1];
                if (fromEffect.contains(name)) continue;
                const auto meta = skill.Meta.find(name);
                ASSERT_NE(meta, skill.Meta.end()) << key << " names {" << name << "}, which the skill has no list for";
                // The level index that picks an effect also picks from this list, so it needs at
                // least as many values. A skill with five effect levels and a list of four would
                // have no value for the fifth.
                EXPECT_GE(meta->second.size(), skill.Effect.size())
                    << key << " names {" << name << "}, whose list is shorter than the levels";
            }
        }
    }
}

// Keys in the source: every whole literal handed to the text lookup (a prefix that code completes is
// checked where the content is), and every literal of the key form in a namespace the table uses
// (a label or button caption handed over by its builder).
TEST(LocalizationTable, EveryKeyTheCodeUsesIsInTheTable) {
    std::set<std::string> namespaces;
    // The namespace is the part before the first dot: "Quest.Cider.Title" gives "Quest". A key
    // without a dot counts as a whole.
    for (const auto& [key, texts] : Shipped().Rows) namespaces.insert(key.substr(0, key.find('.')));
    // Stored keys that share a namespace with texts.
    const std::set<std::string> notTexts = {"Trader.TraderState", "AdButton.LastAdTime"};
    // The closing bracket must follow the literal, so a prefix joined with + is not taken for a
    // full key. The raw string needs its own delimiter because the pattern contains a bracket
    // followed by a quote.
    const std::regex lookup(R"re((?:Localize|ShowLocalizedTip|LocalizedText>)\(\s*"([^"]+)"\s*\))re");
    // Group 1 is the namespace and group 2 the rest with its dots. "State.Health" splits into
    // "State" and ".Health", and the literal counts only when the table has that namespace.
    const std::regex keyForm(R"re("([A-Z][A-Za-z0-9]*)((?:\.[A-Za-z0-9]+)+)")re");

    const auto source = std::filesystem::path(THORNVALE_ASSETS_DIR) / ".." / "src";
    std::vector<std::string> missing;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        ++files;
        std::ifstream file(entry.path());
        // The extra brackets around the first iterator keep the line from being read as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Collects instead of failing, so the result names the gaps together, each with the source
        // file that uses the key.
        auto need = [&](const std::string& key) {
            if (!Has(key) && !notTexts.contains(key))
                missing.push_back(key + " (" + entry.path().filename().string() + ")");
        };
        for (std::sregex_iterator it(text.begin(), text.end(), lookup), end; it != end; ++it) need((*it)[1]);
        for (std::sregex_iterator it(text.begin(), text.end(), keyForm), end; it != end; ++it)
            if (namespaces.contains((*it)[1])) need(std::string((*it)[1]) + std::string((*it)[2]));
    }
    // An empty or wrong folder would yield no missing keys and pass, so a plausible number of
    // sources is required.
    EXPECT_GT(files, 100);
    // One literal can match both patterns or occur several times in a file. unique removes only
    // neighbouring duplicates, so the list is sorted first.
    std::ranges::sort(missing);
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    EXPECT_THAT(missing, IsEmpty());
}

}  // namespace
}  // namespace thornvale
