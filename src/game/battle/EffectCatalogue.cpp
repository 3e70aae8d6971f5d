/*
 * Builds the battle's effect templates from tables written in code. Strikes and ElementLooks
 * describe sprites, sparks and sounds in reference pixels; PartTemplate turns a list of pieces
 * into a template, and StrikeTemplate joins a swing and an impact under one ActionFx. The Fill
 * overloads and Death hand the results to the battle's managers. Game objects appear only when a
 * template is instantiated: MakePart and AddArt then create them, using pixelSize to turn
 * reference pixels into scene units.
 */
#include "game/battle/EffectCatalogue.h"

#include <cmath>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SoundAssets.h"
#include "game/battle/ActionFx.h"
#include "game/battle/Effects.h"
#include "game/battle/ElementDamageList.h"
#include "game/battle/FxFlare.h"
#include "game/battle/FxManager.h"
#include "game/battle/FxSound.h"
#include "game/common/SelfDestruct.h"

namespace thornvale {
namespace {

using engine::Color;
using engine::Vector2;

// Sparks flung from a piece as it shows, in reference pixels.
struct Burst {
    // The size of a single burst; a trail ignores it. With Count and Rate both 0 the piece gets no
    // particle system.
    int Count = 0;
    Color Tint{1, 1, 1, 1};
    float Speed = 320;
    float Size = 12;
    float Life = 0.35f;
    float Spread = 360;
    Vector2 Direction{0, 1};
    // Below 0 the sparks fall, above 0 they drift upwards as embers do, and at 0 they keep their
    // course.
    float Gravity = -500;
    float Rate = 0;  // above 0: a trail, emitted at this many a second for as long as the piece lives
};

// One sprite of a part and how it lives, in reference pixels from the part's origin.
struct Art {
    // The sprite's name in the "Effects" atlas, and also the name of the child object. It has to
    // be set, since a string is built from it.
    const char* Piece = nullptr;
    // Must not be 0: AddArt divides the rise and all the spark measures by it.
    float Scale = 1;
    Vector2 At{};
    float Rotation = 0;
    Color Tint{1, 1, 1, 1};
    float Lifetime = 0.3f;
    float StartScale = 0.6f;
    float EndScale = 1;
    float Spin = 0;
    float Rise = 0;
    float FadeFrom = 0.4f;
    Burst Sparks{};
};

using Arts = std::vector<Art>;

// Decides which parts of the ActionFx StrikeTemplate fills: a Melee strike gets a hidden swing and
// no scheduled impact, a Shot gets a projectile with a speed and an arc.
enum class Kind { Melee, Shot };

// The table fills this by position, so the order of the fields is part of the table's format.
// Speed and Arc come last with defaults, so that melee rows can leave them out.
struct Strike {
    const char* Name;
    bool Skill;  // a skill's effect names the animation trigger that plays it
    Kind Type;
    Arts Swing;   // at the attacker (a shot's flying part)
    Arts Impact;  // at the target
    // Null for a silent part: PartTemplate then passes no clips on and MakePart adds no audio
    // source.
    const char* SwingSound;
    const char* ImpactSound;
    float Speed = 0;  // a shot's, reference pixels per second
    float Arc = 0;    // a shot's rise at the middle of its flight
};

// The tints have to stay above Hit and SmallHit, which copy Gold when they are initialised:
// globals of one source file are set up in the order they are written.
const Color Gold{1, 0.85f, 0.4f, 1};
const Color Ember{1, 0.55f, 0.3f, 1};
const Color Blood{1, 0.45f, 0.4f, 1};
const Color Steel{0.85f, 0.93f, 1, 1};

// Where a swing shows, in front of the attacker at its chest.
constexpr Vector2 Chest{45, 100};
// Thirty pixels further forward than Chest, for the thrusts.
constexpr Vector2 Front{75, 100};

// Fields not named here keep the defaults of Art and Burst, so a change to a default reaches these
// and many rows of the tables below.
const Art Hit{.Piece = "Impacts/Hit", .Scale = 0.9f, .Sparks = {.Count = 6, .Tint = Gold}};
const Art SmallHit{.Piece = "Impacts/Hit", .Scale = 0.6f, .Sparks = {.Count = 4, .Tint = Gold, .Size = 9}};

// The tint comes before the piece, so a heavy slash without a tint has to pass white explicitly,
// as Slash2H does.
Art Slash(float scale, Color tint = {1, 1, 1, 1}, const char* piece = "Swings/Slash") {
    return {.Piece = piece,
            .Scale = scale,
            .At = Chest,
            .Tint = tint,
            .Lifetime = 0.28f,
            .StartScale = 0.85f,
            .EndScale = 1.05f,
            .Spin = -40,
            .FadeFrom = 0.35f};
}

// Compared with a slash it is shorter and does not spin, but it grows more, from half size to 1.1.
Art Thrust(float scale, const char* piece = "Swings/Thrust") {
    return {.Piece = piece, .Scale = scale, .At = Front, .Lifetime = 0.22f, .StartScale = 0.5f, .EndScale = 1.1f};
}

// The strikes of the fighters, the skills and the creatures.
const std::vector<Strike>& Strikes() {
    // Each row gives name, skill flag, kind, swing, impact, swing sound and impact sound, then
    // speed and arc for a shot. Bite and Claw have no swing: their art sits in the impact list and
    // shows at the target only. The flying pieces have a Lifetime of 10 seconds so that they
    // outlast the flight, at 1500 pixels a second enough for 15000 pixels, and a StartScale of 1,
    // equal to the default EndScale, so that they keep their size.
    static const std::vector<Strike> strikes{
        {"AttackSimple", false, Kind::Melee, {Slash(0.9f)}, {Hit}, "Swing", "Hit"},
        {"Slash1H", false, Kind::Melee, {Slash(1)}, {Hit}, "Swing", "Hit"},
        {"Slash2H", false, Kind::Melee, {Slash(1, {1, 1, 1, 1}, "Swings/SlashHeavy")}, {Hit}, "HeavySwing", "Hit"},
        {"Stab", false, Kind::Melee, {Thrust(1)}, {SmallHit}, "Stab", "Hit"},
        {"HeavySlash1H",
         false,
         Kind::Melee,
         {Slash(1.1f, Ember, "Swings/SlashHeavy")},
         {{.Piece = "Impacts/Hit", .Scale = 1.2f, .Sparks = {.Count = 10, .Tint = Ember}}},
         "HeavySwing",
         "Hit"},
        {"HeavySlash2H",
         false,
         Kind::Melee,
         {Slash(1.3f, Ember, "Swings/SlashHeavy")},
         {{.Piece = "Impacts/Hit", .Scale = 1.4f, .Sparks = {.Count = 12, .Tint = Ember}}},
         "HeavySwing",
         "Hit"},
        {"FastStab", false, Kind::Melee, {Thrust(1, "Swings/ThrustFast")}, {SmallHit}, "Stab", "Hit"},
        {"ChargedSlash2H",
         false,
         Kind::Melee,
         {Slash(1.5f, Gold, "Swings/SlashHeavy"), Slash(1.15f, {1, 1, 1, 0.8f})},
         {{.Piece = "Impacts/Critical", .Scale = 0.9f, .Sparks = {.Count = 16, .Tint = Gold, .Speed = 420}}},
         "HeavySwing",
         "Critical"},
        {"PowerSlash1H",
         true,
         Kind::Melee,
         {Slash(1.25f, Gold, "Swings/SlashHeavy")},
         {{.Piece = "Impacts/Hit", .Scale = 1.3f, .Sparks = {.Count = 12, .Tint = Gold}}},
         "HeavySwing",
         "Hit"},
        {"MortalBlow",
         true,
         Kind::Melee,
         {Slash(1.4f, Blood, "Swings/SlashHeavy")},
         {{.Piece = "Impacts/Critical", .Scale = 0.8f, .Tint = Blood, .Sparks = {.Count = 14, .Tint = Blood}}},
         "HeavySwing",
         "Critical"},
        {"TripleStab", true, Kind::Melee, {Thrust(1.2f, "Swings/ThrustFast")}, {SmallHit}, "Stab", "Hit"},
        {"Slash", false, Kind::Melee, {Slash(0.9f)}, {Hit}, "Swing", "Hit"},
        {"Bite",
         false,
         Kind::Melee,
         {},
         {{.Piece = "Swings/Bite", .Scale = 0.7f, .Lifetime = 0.3f, .StartScale = 1.3f, .EndScale = 0.9f}, SmallHit},
         nullptr,
         "Bite"},
        {"Claw",
         false,
         Kind::Melee,
         {},
         {{.Piece = "Swings/Claw", .Scale = 0.9f, .Lifetime = 0.3f, .StartScale = 0.7f, .EndScale = 1.05f}, SmallHit},
         nullptr,
         "Claw"},
        {"Sting", false, Kind::Melee, {Thrust(0.8f, "Swings/Sting")}, {SmallHit}, nullptr, "Sting"},
        {"Tusk",
         false,
         Kind::Melee,
         {{.Piece = "Swings/Tusk", .Scale = 0.9f, .At = {70, 50}, .Lifetime = 0.3f, .Spin = 30}},
         {Hit},
         nullptr,
         "Tusk"},
        {"ShotBow",
         false,
         Kind::Shot,
         {{.Piece = "Shots/Arrow", .Lifetime = 10, .StartScale = 1}},
         {SmallHit},
         "BowShot",
         "ArrowHit",
         1500,
         40},
        {"SpreadShot",
         false,
         Kind::Shot,
         {{.Piece = "Shots/Arrow", .Lifetime = 10, .StartScale = 1}},
         {SmallHit},
         "BowShot",
         "ArrowHit",
         1500,
         40},
        {"Arrow",
         false,
         Kind::Shot,
         {{.Piece = "Shots/Arrow", .Lifetime = 10, .StartScale = 1}},
         {SmallHit},
         "BowShot",
         "ArrowHit",
         1300,
         50},
        {"Fireball",
         false,
         Kind::Shot,
         {{.Piece = "Shots/Fireball",
           .Scale = 0.9f,
           .Lifetime = 10,
           .StartScale = 1,
           .Sparks = {.Tint = Ember, .Speed = 60, .Size = 16, .Life = 0.3f, .Gravity = 80, .Rate = 90}}},
         {{.Piece = "Impacts/Fire", .Scale = 1.1f, .Sparks = {.Count = 12, .Tint = Ember, .Gravity = 200}}},
         "Fireball",
         "Hit",
         800,
         20},
    };
    return strikes;
}

struct ElementLook {
    ElementId Element;
    Art Impact;
};

// The elements the creatures deal: a flare of the element over the target, rising a little.
const std::vector<ElementLook>& ElementLooks() {
    // Fill makes one damage entry per row, so an element without a row here gets no entry from it.
    // The sparks of Darkness and Magic have no gravity and fly straight.
    static const std::vector<ElementLook> looks{
        {ElementId::Fire,
         {.Piece = "Impacts/Fire",
          .Scale = 0.7f,
          .At = {0, 20},
          .Lifetime = 0.5f,
          .Rise = 30,
          .Sparks = {.Count = 8, .Tint = Ember, .Speed = 160, .Gravity = 300}}},
        {ElementId::Poison,
         {.Piece = "Impacts/Poison",
          .Scale = 0.8f,
          .Lifetime = 0.5f,
          .Rise = 20,
          .Sparks = {.Count = 8, .Tint = {0.55f, 0.9f, 0.3f, 1}, .Speed = 180}}},
        {ElementId::Darkness,
         {.Piece = "Impacts/Darkness",
          .Scale = 0.9f,
          .Lifetime = 0.5f,
          .Spin = -120,
          .Sparks = {.Count = 8, .Tint = {0.7f, 0.45f, 1, 1}, .Speed = 160, .Gravity = 0}}},
        {ElementId::Magic,
         {.Piece = "Impacts/Magic",
          .Scale = 0.8f,
          .Lifetime = 0.45f,
          .Spin = 45,
          .Sparks = {.Count = 10, .Tint = {0.6f, 0.8f, 1, 1}, .Speed = 220, .Gravity = 0}}},
    };
    return looks;
}

// Null when the atlas or the sprite is missing; only a sprite missing from a loaded atlas is
// logged here. AddArt passes the null on to its renderer, while the icon Fill puts an empty sprite
// in its place.
std::shared_ptr<const engine::Sprite> Sprite(const std::string& name) {
    auto atlas = engine::SpriteAtlas::Load("Effects");
    auto sprite = atlas ? atlas->Find(name) : nullptr;
    if (atlas && !sprite) engine::Log::Error("Effect art missing: " + name);
    return sprite;
}

float LocalUnit(const engine::Transform& parent, float pixelSize) {
    // Atlas sprites measure a hundredth of a unit per pixel; whatever the part hangs under keeps
    // its size, so a flash on a scaled-up figure's weapon is as large as anywhere else.
    float scale = std::abs(parent.LossyScale().x);
    // With a pixelSize of 0.01 under a parent scaled by 2 this gives 0.5, which the parent's scale
    // brings back to 1. The absolute value keeps a mirrored parent, whose x scale is negative,
    // from turning the result negative, and a scale of 0 counts as 1 to avoid a division by zero.
    return 100 * pixelSize / (scale > 0 ? scale : 1);
}

void AddArt(engine::Scene& scene, engine::GameObject& part, const Art& art, float pixelSize) {
    auto& object = scene.CreateObject(art.Piece, &part.GetTransform());
    float unit = LocalUnit(part.GetTransform(), pixelSize);
    // One reference pixel is a hundredth of the unit: At {45, 100} with a unit of 1 lies at (0.45,
    // 1). The piece's own Scale does not move it.
    object.GetTransform().LocalPosition = {art.At.x * unit / 100, art.At.y * unit / 100, 0};
    object.GetTransform().LocalRotation = art.Rotation;
    object.GetTransform().LocalScale = {unit * art.Scale, unit * art.Scale, 1};
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.Image = Sprite(art.Piece);
    sprite.Color = art.Tint;
    auto& flare = object.AddComponent<FxFlare>();
    flare.Sprite = sprite;
    flare.Lifetime = art.Lifetime;
    flare.StartScale = art.StartScale;
    flare.EndScale = art.EndScale;
    flare.Spin = art.Spin;
    // Uses the same divisor as the sparks below, a hundred times the scale: a rise of 30 at scale
    // 0.7 becomes about 0.43.
    flare.Rise = art.Rise / 100 / art.Scale;
    flare.FadeFrom = art.FadeFrom;
    // The tint's alpha is handed over separately, so a piece that starts partly transparent tells
    // the flare its full strength.
    flare.Alpha = art.Tint.a;
    // A piece without sparks is finished here, and its flare's Particles handle stays unset.
    if (art.Sparks.Count <= 0 && art.Sparks.Rate <= 0) return;
    // In the sprite's own space: a hundred reference pixels to its unit, over its scale.
    const auto& burst = art.Sparks;
    // For example, a spark of size 12 on a piece of scale 0.9 becomes 12 / 90, about 0.13 in the
    // sprite's space.
    const float local = 100 * art.Scale;
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    // A trail emits for the whole life of its piece. A burst keeps the flare's default EmitFor,
    // and the next statement spreads its Count over that time, so this has to be settled before
    // the rate is worked out.
    if (burst.Rate > 0) flare.EmitFor = art.Lifetime;
    particles.Rate = burst.Rate > 0 ? burst.Rate : static_cast<float>(burst.Count) / flare.EmitFor;
    // A trail needs room for the sparks alive at one time: 90 a second living 0.3 seconds make
    // about 27, and the 2 is headroom. A burst never needs more than its Count.
    particles.MaxParticles =
        static_cast<std::size_t>(burst.Rate > 0 ? std::ceil(burst.Rate * burst.Life) + 2 : burst.Count);
    particles.Lifetime = burst.Life;
    particles.Speed = burst.Speed / local;
    particles.Direction = burst.Direction;
    particles.SpreadDegrees = burst.Spread;
    particles.Gravity = {0, burst.Gravity / local};
    particles.StartSize = burst.Size / local;
    particles.EndSize = burst.Size / local * 0.3f;
    particles.StartColor = burst.Tint;
    // The same colour with alpha 0, so the sparks fade out without shifting towards black.
    particles.EndColor = {burst.Tint.r, burst.Tint.g, burst.Tint.b, 0};
    particles.SortingOrder = 1;
    flare.Particles = particles;
}

// A part's root, placed by the effect, with its sprites on children the flares animate.
engine::GameObject& MakePart(engine::Scene& scene, engine::Transform* parent, const std::string& name, const Arts& arts,
                             float pixelSize, const std::vector<SoundAssets::ClipPtr>& clips) {
    auto& part = scene.CreateObject(name, parent);
    for (const auto& art : arts) AddArt(scene, part, art, pixelSize);
    // The sound sits on the part's root and not on a piece, so a part with several pieces has one
    // source.
    if (!clips.empty()) {
        auto& source = part.AddComponent<engine::AudioSource>();
        auto& sound = part.AddComponent<FxSound>();
        sound.AudioSource = source;
        sound.Clips = clips;
    }
    return part;
}

Template PartTemplate(const std::string& name, Arts arts, float pixelSize, const char* sound) {
    // The clips are fetched now, while the template is built, and each copy shares them; sprites
    // are looked up later, each time AddArt runs.
    auto clips = sound ? SoundAssets::Fx(sound) : std::vector<SoundAssets::ClipPtr>{};
    // The callback owns its name and pieces: the template is used long after this function's
    // arguments are gone.
    return {name,
            [name, arts = std::move(arts), pixelSize, clips](engine::Scene& scene, engine::Transform* parent)
                -> engine::GameObject& { return MakePart(scene, parent, name, arts, pixelSize, clips); }};
}

Template StrikeTemplate(const Strike& strike, float pixelSize) {
    // The parts take the strike's name: "Slash1H" gives "Slash1HImpact" and "Slash1HSwing",
    // "Arrow" gives "ArrowProjectile".
    auto impact = PartTemplate(std::string(strike.Name) + "Impact", strike.Impact, pixelSize, strike.ImpactSound);
    auto swing = PartTemplate(std::string(strike.Name) + (strike.Type == Kind::Shot ? "Projectile" : "Swing"),
                              strike.Swing, pixelSize, strike.SwingSound);
    return {strike.Name,
            [strike, impact, swing, pixelSize](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                auto& root = scene.CreateObject(strike.Name, parent);
                auto& fx = root.AddComponent<ActionFx>();
                // No impact object is made along with the strike: the ActionFx gets the template
                // and a flag that says so.
                fx.ImpactIsTemplate = true;
                fx.Impact.Copy = impact;
                fx.DestroyDelay = 0.4f;
                if (strike.Type == Kind::Melee) {
                    // The attacker's "Hit" lands it.
                    fx.ScheduleImpact = false;
                    // A strike with an empty swing list leaves Creation unset, which is why the
                    // next line checks the handle. Where there is a swing, it is created inactive,
                    // so it does not show as soon as the strike is instantiated.
                    if (!strike.Swing.empty()) fx.Creation.Object = swing.Instantiate(scene, &root.GetTransform());
                    if (auto* creation = fx.Creation.Object.Get()) creation->SetActive(false);
                    return root;
                }
                fx.Projectile.Object = swing.Instantiate(scene, &root.GetTransform());
                fx.Projectile.Object->SetActive(false);
                // The arrows of a multi-shot each fly a copy.
                fx.Projectile.Copy = swing;
                // From reference pixels to scene units a second: 1500 at a pixelSize of 0.01 is
                // 15.
                fx.Speed = strike.Speed * pixelSize;
                // The keys hold time, height and the slopes on both sides, and follow the parabola
                // 4 * h * t * (1 - t), where h is the arc in scene units: slope 4h at the start, 0
                // at the top and -4h at the end. An arc of 40 at a pixelSize of 0.01 peaks at 0.4
                // with end slopes of 1.6 and -1.6. If the peak changes, the slopes have to change
                // with it.
                fx.AnimationCurveY =
                    engine::AnimationCurve({{0, 0, 4 * strike.Arc * pixelSize, 4 * strike.Arc * pixelSize},
                                            {0.5f, strike.Arc * pixelSize, 0, 0},
                                            {1, 0, -4 * strike.Arc * pixelSize, -4 * strike.Arc * pixelSize}});
                fx.AnimationCurveRandomY = 30;
                return root;
            }};
}

}  // namespace

// Meant for one call per manager: the strikes are appended to what ActionAnimations already holds,
// while the single effects and the charge flashes are replaced.
void EffectCatalogue::Fill(FxManager& fx, float pixelSize) {
    // A skill passes its own name as the trigger as well; other strikes pass an empty one.
    for (const auto& strike : Strikes())
        fx.ActionAnimations.push_back(
            {strike.Name, strike.Skill ? strike.Name : "", StrikeTemplate(strike, pixelSize)});
    fx.Missed = PartTemplate(
        "Missed",
        {{.Piece = "Impacts/Miss", .At = {0, 20}, .Lifetime = 0.45f, .StartScale = 0.7f, .EndScale = 1.2f, .Rise = 20}},
        pixelSize, "Miss");
    fx.ShieldBlock = PartTemplate(
        "ShieldBlock",
        {{.Piece = "Impacts/ShieldSpark", .Lifetime = 0.3f, .Sparks = {.Count = 10, .Tint = Steel, .Speed = 380}}},
        pixelSize, "ShieldBlock");
    fx.WeaponBlock = PartTemplate(
        "WeaponBlock",
        {{.Piece = "Impacts/WeaponSpark", .Lifetime = 0.25f, .Sparks = {.Count = 10, .Tint = Gold, .Speed = 420}}},
        pixelSize, "WeaponBlock");
    fx.Critical = PartTemplate("Critical",
                               {{.Piece = "Impacts/Critical",
                                 .Lifetime = 0.4f,
                                 .StartScale = 0.4f,
                                 .EndScale = 1.1f,
                                 .Spin = 25,
                                 .Sparks = {.Count = 16, .Tint = Gold, .Speed = 450, .Size = 14}}},
                               pixelSize, "Critical");
    // Brighter and warmer with each stage of the charge.
    fx.ChargeFlashes.clear();
    // Stage 0 is white at scale 0.6 with 4 sparks; stage 4 reaches scale 1.2, a tint of (1, 0.6,
    // 0.2) and 12 sparks. The position in the list is the stage, so the order matters.
    for (int stage = 0; stage < 5; ++stage) {
        float s = static_cast<float>(stage);
        auto flash = PartTemplate("ChargeFlash",
                                  {{.Piece = "Impacts/Flash",
                                    .Scale = 0.6f + 0.15f * s,
                                    .Tint = {1, 1 - 0.1f * s, 1 - 0.2f * s, 1},
                                    .Lifetime = 0.35f,
                                    .StartScale = 0.3f,
                                    .EndScale = 1.2f,
                                    .Spin = 90,
                                    .Sparks = {.Count = 4 + 2 * stage, .Tint = Gold, .Speed = 200, .Size = 8}}},
                                  pixelSize, nullptr);
        // A flash has no ActionFx to remove it, so the plain part is wrapped and given a
        // SelfDestruct. Its 0.4 seconds are a little longer than the flare's 0.35; a longer
        // Lifetime above needs a longer delay here.
        fx.ChargeFlashes.push_back(
            {flash.Name, [flash](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                 auto& object = flash.Instantiate(scene, parent);
                 object.AddComponent<SelfDestruct>().DelaySeconds = 0.4f;
                 return object;
             }});
    }
}

void EffectCatalogue::Fill(ElementDamageList& elements, float pixelSize) {
    for (const auto& look : ElementLooks()) {
        auto name = engine::EnumName(look.Element);
        // The element's name is the base for the part's: Fire gives "FireImpact". It is silent, so
        // it adds no sound of its own to the blow's.
        auto impact = PartTemplate(name + "Impact", {look.Impact}, pixelSize, nullptr);
        elements.ElementalDamage.push_back(
            {name,
             look.Element,
             {name, [name, impact](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                  // The root carries only the ActionFx, without a swing or a projectile: the
                  // impact template is all there is to show.
                  auto& root = scene.CreateObject(name, parent);
                  auto& fx = root.AddComponent<ActionFx>();
                  // Shows only: the blow it rides with resolves the damage.
                  fx.Parent = false;
                  fx.ImpactIsTemplate = true;
                  fx.Impact.Copy = impact;
                  // Equal to the longest Lifetime in ElementLooks, so keep the two in step.
                  fx.DestroyDelay = 0.5f;
                  return root;
              }}});
    }
}

// Two pieces start together: smoke that spreads and thins out within 0.9 seconds, and a wisp that
// climbs six times as far and lasts 1.1.
Template EffectCatalogue::Death(float pixelSize) {
    auto puff = PartTemplate(
        "Death",
        {{.Piece = "Impacts/Smoke",
          .Scale = 1.4f,
          .Tint = {1, 1, 1, 0.9f},
          .Lifetime = 0.9f,
          .StartScale = 0.4f,
          .EndScale = 1.3f,
          .Rise = 20,
          .FadeFrom = 0.3f,
          .Sparks =
              {.Count = 10, .Tint = {0.8f, 0.76f, 0.9f, 0.8f}, .Speed = 160, .Size = 18, .Life = 0.6f, .Gravity = 60}},
         {.Piece = "Impacts/Wisp",
          .Scale = 1,
          .Tint = {1, 1, 1, 0.9f},
          .Lifetime = 1.1f,
          .StartScale = 0.6f,
          .EndScale = 1,
          .Rise = 120,
          .FadeFrom = 0.4f}},
        pixelSize, nullptr);
    return {puff.Name, [puff](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                auto& object = puff.Instantiate(scene, parent);
                // Just longer than the wisp's 1.1 seconds, the longest life among the pieces, so
                // neither is cut off.
                object.AddComponent<SelfDestruct>().DelaySeconds = 1.2f;
                return object;
            }};
}

void EffectCatalogue::Fill(Effects& icons) {
    for (const char* name : {"Poison", "Restore"}) {
        auto sprite = Sprite(std::string("Icons/") + name);
        // The atlas sprite is shared and const, so it is copied before it gets a new name. If the
        // art is missing, an empty sprite takes its place, and the list still holds an entry under
        // that name.
        auto icon = std::make_shared<engine::Sprite>(sprite ? *sprite : engine::Sprite{});
        // The icon goes by its bare name, "Poison", and not by the atlas path "Icons/Poison".
        icon->Name = name;
        icons.Icons.push_back(std::move(icon));
    }
}

}  // namespace thornvale
