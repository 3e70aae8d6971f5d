/*
 * Simulates no fights: it compares averaged damage, resistance and health and derives how many
 * blows each side needs. Run makes the parameters current, then for each location
 * EvaluateHeroForLocation builds a hero and TestLocation weighs it against the enemies there.
 * Details and out-of-range results go to the log as they are found, and the summary lines follow
 * at the end. Inconsistent data, such as a missing item or a broken unlock chain, throws and ends
 * the run. The helpers read the global GameParams::Instance, so it has to be set before any of
 * them is used.
 */
#include "game/service/BalanceTest.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/battle/CreatureManager.h"
#include "game/common/TextParsing.h"
#include "game/interface/Trader.h"

namespace thornvale {
namespace {

using engine::Log;
using std::to_string;

const Location* FindLocation(const std::string& id) {
    const auto& locations = GameParams::Instance->Locations;
    if (locations)
        for (const auto& location : *locations)
            if (location->Id == id) return location.get();
    return nullptr;
}

std::string FormatFloat(float value) {
    // Difficulty divides by a blow count that can be 0, so infinity and NaN are expected here and
    // get fixed spellings.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // Writes the shortest digits that read back as the same float, independent of the locale. No
    // terminator is written, so the string is cut at the returned end.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string Named(const std::string& id, int level) { return id + "[" + to_string(level) + "]"; }

using ItemTest = std::function<bool(const ItemParams&)>;

// The first item of the level that passes the test, or none.
ItemPtr FindItem(int level, const ItemTest& test) {
    const auto& items = GameParams::Instance->Items;
    if (items)
        for (const auto& params : *items)
            if (params->Level == level && test(*params)) return std::make_shared<Item>(params->Id, 1);
    return nullptr;
}

// A gap in the item data stops the test here, rather than letting a hero be judged with a piece of
// gear missing.
ItemPtr PickItem(int level, const ItemTest& test, const std::string& what) {
    if (auto item = FindItem(level, test)) return item;
    throw std::runtime_error("Balance test: no " + what + " of level " + to_string(level) + ".");
}

// The rarity test relies on the enumeration's order. The lambda holds copies of the arguments, so
// it can outlive this call.
ItemTest Piece(ItemType type, ItemClass itemClass, bool common) {
    return [=](const ItemParams& p) {
        return p.Type == type && p.Class == itemClass && (!common || p.Rarity >= ItemRarity::Common);
    };
}

// Heavy when the grade has one, else light (of Common rarity or better).
ItemPtr HeavyOrLight(int level, ItemType type) {
    // A heavy piece is taken at any rarity; only the light fallback has to be Common or better.
    if (auto heavy = FindItem(level, Piece(type, ItemClass::Heavy, false))) return heavy;
    return PickItem(level, Piece(type, ItemClass::Light, true), "Heavy or Light " + engine::EnumName(type));
}

std::vector<ItemPtr> Equipment(int level, int heroIndex) {
    auto light = [level](ItemType type) {
        return PickItem(level, Piece(type, ItemClass::Light, true), "Light " + engine::EnumName(type));
    };
    auto sword = [level](bool twoHanded) {
        return PickItem(
            level,
            [twoHanded](const ItemParams& p) {
                return p.Class == ItemClass::Sword && p.HasTag(ItemTag::TwoHanded) == twoHanded &&
                       p.Rarity >= ItemRarity::Common;
            },
            twoHanded ? "two-handed Sword" : "one-handed Sword");
    };
    // Each start hero has a fixed loadout by index. The shield and the bow are accepted at any
    // rarity, unlike the swords, the dagger and the light armour.
    switch (heroIndex) {
        case 0:
            return {HeavyOrLight(level, ItemType::Armor), HeavyOrLight(level, ItemType::Helmet), sword(false),
                    PickItem(
                        level, [](const ItemParams& p) { return p.Type == ItemType::Shield; }, "Shield")};
        case 1: return {HeavyOrLight(level, ItemType::Armor), HeavyOrLight(level, ItemType::Helmet), sword(true)};
        case 2:
            return {light(ItemType::Armor), light(ItemType::Helmet),
                    PickItem(
                        level, [](const ItemParams& p) { return p.Class == ItemClass::Bow; }, "Bow")};
        case 3:
            return {
                light(ItemType::Armor), light(ItemType::Helmet),
                PickItem(
                    level,
                    [](const ItemParams& p) { return p.Class == ItemClass::Dagger && p.Rarity >= ItemRarity::Common; },
                    "Dagger")};
        default: throw std::invalid_argument("Balance test: hero index " + to_string(heroIndex) + " is not supported.");
    }
}

struct Net {
    int Damage, Resistance, Health;
    bool Boss;
};

Net NetOf(const CreatureState& s) {
    return {BalanceTest::NetDamage(s), BalanceTest::NetResistance(s), s.HealthMax, s.Boss};
}

// NetOf copies plain numbers out while the temporary pointer still holds the created enemy.
Net EnemyNet(const std::string& id, int level) { return NetOf(*CreatureManager::Create(id, level, 1)->State); }

}  // namespace

int BalanceTest::NetDamage(const CreatureState& state) {
    int sum = 0;
    // Each entry is halved and truncated by itself: 3-6 and 1-2 give 4 + 1 = 5, not 6.
    for (const auto& d : state.Damage) sum += (d.Min + d.Max) / 2;
    return sum;
}

int BalanceTest::NetResistance(const CreatureState& state) {
    int sum = 0;
    for (const auto& r : state.Resistance) sum += r.Value;
    return sum;
}

int BalanceTest::HitsToKill(int damage, int resistance, int health) {
    // Also keeps the divisor below positive.
    if (damage <= resistance) return 0;
    // Damage 30 against resistance 10 and health 90 gives 90 / 20 + 1 = 5. The subtraction is
    // widened because a negative resistance could push it past the int range.
    return static_cast<int>(health / (static_cast<long long>(damage) - resistance) + 1);
}

HeroPtr BalanceTest::EvaluateHeroForLocation(const std::string& locationId, int heroIndex) {
    // A side location is graded as the main-line location that unlocks it, once that one is done.
    std::string id = locationId;
    bool side = false;
    std::set<std::string> walked;
    // Follows UnlockedBy until a main-line id turns up; an id that is already one skips the loop.
    // The set of visited ids turns a circular chain into an error instead of an endless loop.
    while (id.find("Forest.Main") == std::string::npos) {
        if (!walked.insert(id).second)
            throw std::runtime_error("Balance test: the UnlockedBy chain of " + locationId + " loops at " + id + ".");
        const auto* location = FindLocation(id);
        if (!location) throw std::runtime_error("Balance test: location " + id + " (from " + locationId + ") missed.");
        if (location->UnlockedBy.empty())
            throw std::runtime_error("Balance test: " + locationId + " leads to no main-line location (" + id +
                                     " has an empty UnlockedBy).");
        id = location->UnlockedBy;
        side = true;
    }
    // Takes what follows the last dot, so "Forest.Main.7" gives 7.
    auto stage = ParseInt(std::string_view(id).substr(id.rfind('.') + 1));
    if (!stage) throw std::runtime_error("Balance test: " + id + " has no stage number after its last \".\".");

    std::vector<std::string> completed;
    // On reaching main-line stage 5, stages 1 to 4 are done; a side location unlocked by stage 5
    // counts stage 5 as well. The trader's grade follows from this list.
    for (int n = 1; n < *stage + (side ? 1 : 0); ++n) completed.push_back("Forest.Main." + to_string(n));
    const int level = Trader::GetItemsLevel(completed);

    auto equipment = Equipment(level, heroIndex);
    const auto& heroes = GameParams::Instance->StartHeroes;
    // Equipment has already rejected indexes outside 0 to 3, so only the length of the actual list
    // is left to check.
    if (heroIndex >= static_cast<int>(heroes.size()))
        throw std::runtime_error("Balance test: start hero " + to_string(heroIndex) + " missed.");
    // Works on a clone, so the gear and skills set below don't end up in the shared start hero.
    auto hero = heroes[static_cast<std::size_t>(heroIndex)]->JsonClone();
    hero->Equipped = std::move(equipment);
    hero->Skills.clear();
    for (const auto& [skill, name] : EnumTable(SkillId{}))
        if (skill != SkillId::TripleStab) hero->Skills.Add(skill, level);
    // Has to come after the assignment of Equipped above, which replaces the whole list.
    for (int i = 0; i < 6; ++i) hero->Equipped.push_back(std::make_shared<Item>("RedApple", 1));
    return hero;
}

std::string BalanceTest::TestLocation(Hero& hero, const Location& location) {
    // The hero's gear and skills may have just been replaced, so the state is refreshed before any
    // number is read from it.
    hero.UpdateState(0, true);
    const Net h = NetOf(*hero.State);
    const auto& nickname = hero.Nickname;
    const auto kinds = static_cast<int>(location.Enemies.size());

    // Difficulty is the mean of hero blows over enemy blows: 10:20 and 15:20 give 0.25 + 0.375 =
    // 0.625. The total feeds the taps, where the mean is truncated before it is multiplied: 25
    // blows over 2 kinds with 4 enemies make 12 * 4 = 48.
    int total = 0;
    float difficulty = 0;
    for (const auto& enemy : location.Enemies) {
        // Each kind is judged at the top of its level range.
        const int level = enemy->LevelMax;
        const Net e = EnemyNet(enemy->Id, level);
        const auto name = Named(enemy->Id, level);
        if (h.Damage < e.Resistance) Log::Error(nickname + " can't make any damage to " + name + ".");
        // An enemy with no damage at all is left out of this error.
        if (1 <= e.Damage && e.Damage < h.Resistance) Log::Error(name + " can't make any damage to " + nickname + ".");
        const int i = HitsToKill(h.Damage, e.Resistance, e.Health);
        const int a = HitsToKill(e.Damage, h.Resistance, h.Health);
        Log::Info(location.Id + " > <color=yellow>" + name + ": HP=" + to_string(e.Health) +
                  ", RES=" + to_string(e.Resistance) + ", DMG=" + to_string(e.Damage) + "</color> vs <color=green>" +
                  nickname + ": HP=" + to_string(h.Health) + ", RES=" + to_string(h.Resistance) +
                  ", DMG=" + to_string(h.Damage) + "</color> >> " + to_string(i) + ":" + to_string(a));
        const auto heroKills =
            nickname + " can kill " + name + " with " + to_string(i) + " hits (" + location.Id + ").";
        const auto enemyKills =
            name + " can kill " + nickname + " with " + to_string(a) + " hits (" + location.Id + ").";
        // A count of 0 means the blows never get through, so it must not be reported as a quick
        // kill; hence the lower bound of 1.
        if (1 <= i && i <= 7) Log::Error(heroKills);
        if (1 <= a && a <= 7) Log::Error(enemyKills);
        // Bosses may take more than 20 blows without an error.
        if (i > 20 && !e.Boss) Log::Error(heroKills);
        if (a > 30) Log::Error(enemyKills);
        total += i;
        // An enemy that never hurts the hero makes this infinite (or NaN if neither can hurt the other).
        difficulty += static_cast<float>(i) / static_cast<float>(a) / static_cast<float>(kinds);
    }
    // Without enemy kinds there is nothing to average.
    int taps = kinds > 0 ? total / kinds * location.EnemyCount : 0;
    // Groups and the boss below add to the taps only; they don't affect the difficulty and get no
    // comparison line.
    for (const auto& group : location.EnemyGroups) {
        // Levels is read by the same index as Enemies, so it must be at least as long; extra
        // levels are ignored.
        if (group->Levels.size() < group->Enemies.size())
            throw std::runtime_error("Balance test: a group of " + location.Id + " has fewer levels than enemies.");
        for (std::size_t k = 0; k < group->Enemies.size(); ++k) {
            const Net e = EnemyNet(group->Enemies[k], group->Levels[k]);
            taps += HitsToKill(h.Damage, e.Resistance, e.Health);
        }
    }
    if (location.Boss && !location.Boss->Id.empty()) {
        const Net e = EnemyNet(location.Boss->Id, location.Boss->LevelMax);
        taps += HitsToKill(h.Damage, e.Resistance, e.Health);
    }
    return "Difficulty=" + FormatFloat(difficulty) + ", Taps=" + to_string(taps);
}

void BalanceTest::Run(const std::shared_ptr<GameParams>& params) {
    // Must come first, because the location, item and start hero lookups read the global instance
    // and not the argument.
    GameParams::Instance = params;
    Engine::OverrideItemParams();
    std::vector<std::string> lines;
    // Every location is tested with start hero 0 only.
    if (params->Locations)
        for (const auto& location : *params->Locations)
            lines.push_back(location->Id + " >> " + TestLocation(*EvaluateHeroForLocation(location->Id, 0), *location));
    // Held back until all locations are done, so the summary stands together below the comparison
    // lines. If a location throws, none of it is logged.
    for (const auto& line : lines) Log::Info(line);
}

}  // namespace thornvale
