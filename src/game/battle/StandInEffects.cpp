/*
 * Registers effects drawn from simple shapes with the effect manager. Fill walks the two name
 * lists and wraps each name in a template whose function builds the objects when it is
 * instantiated, so filling the catalogue creates nothing in a scene. Strikes and shots share the
 * impact burst and differ in what comes before it: a swing in the weapon or a projectile.
 */
#include "game/battle/StandInEffects.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/ActionFx.h"
#include "game/battle/FxManager.h"
#include "game/common/SelfDestruct.h"

namespace thornvale {
namespace {

constexpr const char* Strikes[] = {"AttackSimple", "Slash1H",      "Slash2H",       "Stab",
                                   "HeavySlash1H", "HeavySlash2H", "FastStab",      "PowerSlash1H",
                                   "MortalBlow",   "TripleStab",   "ChargedSlash2H"};
constexpr const char* Shots[] = {"ShotBow", "SpreadShot", "Arrow"};
const engine::Color Swing{1, 1, 0.85f, 0.85f};
const engine::Color Burst{1, 0.55f, 0.2f, 0.9f};
const engine::Color Glow{1, 0.95f, 0.5f, 0.8f};

engine::GameObject& Part(engine::Scene& scene, engine::Transform* parent, const char* name, engine::Shape shape) {
    auto& object = scene.CreateObject(name, parent);
    object.AddComponent<engine::ShapeRenderer>().Shapes = {std::move(shape)};
    // Parts begin inactive, so a new effect does not show its swing, projectile and burst all at
    // once at its root.
    object.SetActive(false);
    return object;
}

Template Effect(const std::string& name, bool shot) {
    // The name is captured by value because the template is called long after Effect has returned.
    return {name, [name, shot](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                auto& root = scene.CreateObject(name, parent);
                auto& fx = root.AddComponent<ActionFx>();
                auto* at = &root.GetTransform();
                if (shot) {
                    // The arrow is 0.08 wide and 0.6 high, so unrotated it lies along the y axis.
                    fx.Projectile.Object =
                        Part(scene, at, "Projectile", engine::Shape::RoundedRect({0, 0}, {0.08f, 0.6f}, 0.04f, Swing));
                    fx.Speed = 12;
                } else {
                    // These two settings belong to the swing; a shot keeps the ActionFx defaults
                    // for both.
                    fx.ScheduleImpact = false;
                    fx.CreationInWeapon = true;
                    fx.Creation.Object =
                        Part(scene, at, "Creation",
                             engine::Shape::Path({{-0.4f, 0.5f}, {0.2f, 0.3f}, {0.45f, -0.3f}}, Swing, 0.12f));
                }
                fx.Impact.Object = Part(scene, at, "Impact", engine::Shape::Circle({0, 0}, 0.35f, Burst));
                fx.DestroyDelay = 0.2f;
                return root;
            }};
}

}  // namespace

void StandInEffects::Fill(FxManager& fx) {
    // Entries are appended without a check for duplicates, so a second Fill on the same manager
    // would list each name twice. The charge flashes below are cleared first and are replaced
    // instead.
    for (const char* name : Strikes) fx.ActionAnimations.push_back({name, name, Effect(name, false)});
    for (const char* name : Shots) fx.ActionAnimations.push_back({name, name, Effect(name, true)});
    fx.ChargeFlashes.clear();
    for (int i = 0; i < 5; ++i)
        fx.ChargeFlashes.push_back(
            {"ChargeFlash", [i](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                 auto& flash = scene.CreateObject("ChargeFlash", parent);
                 // The radius grows with the index: 0.2 for the first flash, 0.52 for the fifth.
                 float radius = 0.2f + 0.08f * static_cast<float>(i);
                 flash.AddComponent<engine::ShapeRenderer>().Shapes = {engine::Shape::Circle({0, 0}, radius, Glow)};
                 flash.AddComponent<SelfDestruct>().DelaySeconds = 0.3f;
                 return flash;
             }});
}

}  // namespace thornvale
