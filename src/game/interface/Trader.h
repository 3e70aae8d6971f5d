#pragma once
// The trader. Its level, 0 to 4, follows the highest of four main-line locations completed; it
// decides the grade of the stock (and the balance test's equipment level). The stock is kept for an
// hour (a clock set back keeps it too) and drawn again when the level changed or an item of it no
// longer exists; it is stored when the screen closes. Selecting equipment shows the hero wearing it,
// and the hero panel compares the two.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/common/IsoTime.h"
#include "game/common/SceneSingleton.h"
#include "game/data/TraderState.h"
#include "game/enums/ItemType.h"
#include "game/interface/BaseInterface.h"

namespace thornvale {

class CharacterPreview;
class HeroState;
class ShopView;

class Trader : public BaseInterface, public SceneSingleton<Trader> {
public:
    static constexpr const char* StorageKey = "Trader.TraderState";
    // The locations that raise the trader's level, lowest first.
    static const std::array<std::string, 4> UnlockLocations;

    engine::Handle<ShopView> ShopBase;
    engine::Handle<thornvale::HeroState> HeroState;
    engine::Handle<CharacterPreview> Dummy;

    Trader() : SceneSingleton(this) {}
    // The clock the stock's age is measured by.
    static inline std::function<UtcMoment()> Now = [] {
        return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    };

    static int GetItemsLevel(const std::vector<std::string>& completedLocations);
    // None when nothing is stored, or (with a warning) when the stored text cannot be read.
    static TraderStatePtr StoredState();
    static void Store(const TraderState& state);

    std::string ClassName() const override { return "Trader"; }

    const TraderStatePtr& State() const { return _state; }
    // Whether the last opening drew a new stock.
    bool Regenerated() const { return _regenerated; }

    void OnRefresh(const ItemPtr& selected);
    void SetGradeFilter(int grade);
    void UnsetGradeFilter();
    void SetTypeFilter(const std::string& input);
    void UnsetTypeFilter();
    void SetGenericFilter();

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    static TraderStatePtr NewStock(int level);
    bool Passes(const Item& item) const;

    TraderStatePtr _state;
    bool _regenerated = false;
    int _grade = -1;
    std::optional<std::vector<ItemType>> _type;
};

}  // namespace thornvale
