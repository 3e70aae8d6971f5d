#pragma once
// A player that fights the battle for the hero, with one finger on the screen as a person would: it
// taps the nearest living enemy when the hero is free and has the stamina, holds the hero's half of
// the field (a block, or an evasion for a hero who cannot block) from the moment an enemy goes for an
// attack until the blow has landed, holds the charge skill's button while no enemy attacks and lets
// go so the release strikes in the window of the highest stage the stamina reaches, taps a ready
// skill, eats the strip's first supply below 30 % health and picks up every drop. It sees what a
// player sees (the units, their wind-ups, the flying blows, the buttons) and acts only through the
// input of the next frame; it has no randomness of its own.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/battle/ActionFx.h"
#include "game/enums/SkillId.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace thornvale {

class Actions;
class Creature;
class Humanoid;

class FightBot : public engine::Component {
public:
    static constexpr float EatBelow = 0.3f;
    // A charge is begun with at least this share of the stamina, so it can reach its stages.
    static constexpr float ChargeStamina = 0.6f;
    // A meal takes a moment to show; the next waits for it.
    static constexpr float MealSpacing = 1;
    // From the lift of a charge to the end of its release's swing.
    static constexpr float ReleaseSwing = 0.4f;
    // The longest a blow flies before it lands.
    static constexpr float LongestFlight = 1.5f;
    // A drop found under a button is looked at again after this long, as a player glances back.
    static constexpr float CoveredDropRecheck = 0.5f;
    // The bot's one finger: the primary pointer, as the mouse or a first touch.
    static constexpr int Finger = 0;

    // When set, every "Battle" scene gets a bot in charge of its hero (thornvale --bot, simulate).
    static inline bool Enabled = false;

    // The taps made so far.
    int Taps() const { return _taps; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    enum class Hold { None, Guard, Charge };

    // A blow on its way to the hero, and since when.
    struct Blow {
        engine::Handle<ActionFx> Fx;
        float Since = 0;
    };
    // A drop a tap could not reach, and when that was seen.
    struct CoveredDrop {
        engine::Handle<engine::GameObject> Drop;
        float Seen = 0;
    };

    // An enemy is winding up, or its blow is on the way to the hero.
    bool Threatened(const Creature& hero);
    static Creature* NearestEnemy(const Creature& hero);

    void Down(engine::Vector2 at);
    void Up();
    // Down now, up in the next frame.
    void Tap(engine::Vector2 at);
    void Guard(Humanoid& hero, Actions& actions);
    void ChargeOrRelease(Humanoid& hero, bool threatened);
    bool StartCharge(Humanoid& hero, Actions& actions);
    // The charge's timed blow does more in its time than strikes would.
    bool Worth(const Humanoid& hero, SkillId skill) const;
    bool UseSkill(Humanoid& hero, Actions& actions);
    bool Eat(Humanoid& hero);
    bool TakeDrop();
    bool Strike(Humanoid& hero, Actions& actions);
    // The point of a control where a tap reaches it, or none (hidden, covered).
    std::optional<engine::Vector2> ControlPoint(const engine::GameObject& control) const;
    // The window pixel of a world point, when a tap there reaches the battlefield itself.
    std::optional<engine::Vector2> FieldPoint(engine::Vector3 world) const;

    Hold _hold = Hold::None;
    bool _down = false;
    bool _tapping = false;  // the finger lifts in the next frame
    engine::Vector2 _at;
    // The charge being held: its skill, when it began, the stage to release at and when it flashes.
    SkillId _chargeSkill = SkillId::ChargedSlash;
    float _chargeStart = -1;
    int _chargeTarget = 0;
    float _chargeFlash = 0;
    float _releasedAt = -1;  // a lift whose release has not struck yet
    float _mealAt = -MealSpacing;
    int _taps = 0;
    // How long a strike keeps the hero busy, as last seen from the tap; a guess before the first.
    float _strikeLength = 0.6f;
    float _struckAt = -1;
    bool _charged = false;  // a charge has told its stages
    std::vector<Blow> _blows;
    std::vector<CoveredDrop> _coveredDrops;
};

}  // namespace thornvale
