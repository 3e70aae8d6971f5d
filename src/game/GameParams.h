#pragma once
// The single container of balance and content: the item database, the creature kinds, the
// locations, key constants, level curves, skills and the preset heroes. One is current at a time;
// its JSON form is the balance file players download.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/EnemyBalance.h"
#include "game/EquipmentBalance.h"
#include "game/KeyBalanceParams.h"
#include "game/data/CreatureState.h"
#include "game/data/Hero.h"
#include "game/data/ItemParams.h"
#include "game/data/Location.h"
#include "game/data/Skill.h"

namespace thornvale {

class GameParams {
public:
    static std::shared_ptr<GameParams> Instance;

    std::optional<std::vector<ItemParamsPtr>> Items;
    std::optional<std::vector<CreatureStatePtr>> Creatures;
    std::optional<std::vector<LocationPtr>> Locations;
    thornvale::KeyBalanceParams KeyBalanceParams;
    thornvale::EquipmentBalance EquipmentBalance;
    thornvale::EnemyBalance EnemyBalance;
    engine::OrderedMap<SkillId, Skill> Skills;
    std::vector<HeroPtr> StartHeroes;

    // Which heroes may use a skill (by their weapon); a skill without an entry has no requirement.
    using Requirement = std::function<bool(const HumanoidParams&)>;
    static const engine::OrderedMap<SkillId, Requirement>& SkillRequirements();

    GameParams();

    // The container the text describes: members present replace the defaults whole.
    static std::shared_ptr<GameParams> FromJsonText(std::string_view text);
    // A balance file as JSON text or packed (a zlib stream of that text), told apart by content.
    static std::shared_ptr<GameParams> FromFileBytes(std::string_view bytes);
    static constexpr std::size_t MaxUnpackedSize = 64 * 1024 * 1024;
    std::string ToJsonText(int indent = -1) const;
    // The built-in container: the defaults with the authored content of the assets.
    static std::shared_ptr<GameParams> BuiltIn();

    template <class V>
    void Visit(V& v) {
        v("Items", Items);
        v("Creatures", Creatures);
        v("Locations", Locations);
        v("KeyBalanceParams", KeyBalanceParams);
        v("EquipmentBalance", EquipmentBalance);
        v("EnemyBalance", EnemyBalance);
        v("Skills", Skills);
        v("StartHeroes", StartHeroes);
    }
};

}  // namespace thornvale
