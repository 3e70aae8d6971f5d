/*
 * Builds balance containers. The constructor fills in the default skills and preset heroes;
 * FromJsonText makes such a default container, reads the text over it and refuses repeated ids.
 * FromFileBytes and BuiltIn only find the text, by inflating it or loading the asset, and then go
 * through FromJsonText, so the same checks apply to each source. None of them touches Instance:
 * the caller decides whether the result becomes current. The skill requirements are a fixed table
 * in code and are not part of the JSON form.
 */
#include "game/GameParams.h"

#include <unordered_map>

#include "engine/core/PrintableText.h"
#include "engine/core/Resources.h"
#include "engine/core/Zlib.h"
#include "game/RecordJson.h"

namespace thornvale {

// Null until a container is made current; GameParamsSync::Initialize takes a non-null value to
// mean that this run is already set up.
std::shared_ptr<GameParams> GameParams::Instance;

namespace {

using S = SkillId;

// Works on its own copy and returns it, so calls can be nested in the list below. It overwrites
// any PriceFactor the skill came with.
Skill Unique(Skill skill) {
    skill.Unique = true;
    skill.PriceFactor = 50;
    return skill;
}

// Marks the skill as active and replaces its Meta whole. Without a second argument, as for
// Evasion, Meta ends up empty.
Skill Active(Skill skill, engine::OrderedMap<std::string, std::vector<int>> meta = {}) {
    skill.Active = true;
    skill.Meta = std::move(meta);
    return skill;
}

// The braces choose the constructor: two numbers after the id for most skills, or an explicit list
// of five values for the active ones. A Meta list holds either five values or a single one, such
// as the Stamina {30} of PowerSlash1H, so code that picks a Meta value by level has to allow for
// both lengths.
std::vector<Skill> DefaultSkills() {
    // Built by hand because it carries Meta without being active; passing it through Active would
    // also set that flag. The same goes for lightArmor.
    Skill blocking(S::Blocking, 10, 4);
    blocking.Meta = {{"Stamina", {10, 15, 20, 25, 30}}, {"StaminaShield", {20, 20, 20, 20, 20}}};
    Skill lightArmor(S::LightArmorMastery, 10, 4);
    lightArmor.Meta = {{"Stamina", {5, 6, 7, 8, 9}}};
    // Fencing and gluttony get the price factor of the unique skills but not the Unique flag,
    // which is why they do not go through Unique.
    Skill fencing(S::Fencing, 2, 4);
    fencing.PriceFactor = 50;
    Skill gluttony(S::Gluttony, 10, 4);
    gluttony.PriceFactor = 50;
    return {
        Unique({S::ConstitutionUp, 20, 4}),
        Unique({S::StaminaUp, 5, 4}),
        Unique({S::StaminaRecoveryUp, 2, 4}),
        Unique({S::SpeedUp, 4, 4}),
        Unique({S::BlockingUp, 3, 4}),
        Unique({S::HeavyLoadUp, 5, 4}),
        Unique({S::EvasionUp, 3, 4}),
        Unique({S::FocusUp, 2, 4}),
        Unique({S::CriticalUp, 10, 4}),
        {S::Constitution, 20, 4},
        {S::Stamina, 20, 4},
        {S::StaminaRecovery, 5, 4},
        {S::Speed, 5, 4},
        {S::HeavyLoad, 20, 4},
        blocking,
        {S::Wisdom, 5, 4},
        {S::SwordMastery, 10, 4},
        {S::AxeMastery, 10, 4},
        {S::BluntMastery, 10, 4},
        {S::WandMastery, 10, 4},
        {S::DaggerMastery, 10, 4},
        {S::BowMastery, 10, 4},
        {S::HeavyArmorMastery, 10, 4},
        lightArmor,
        fencing,
        gluttony,
        Active({S::PowerSlash1H, {100, 125, 150, 150, 175}}, {{"Stamina", {30}}, {"Timeout", {6, 6, 6, 5, 5}}}),
        Active({S::MortalBlow, {150, 200, 250, 300, 300}},
               {{"Stamina", {30}}, {"Timeout", {5, 5, 5, 5, 4}}, {"Chance", {50, 55, 60, 60, 60}}}),
        Active({S::ChargedSlash, {70, 100, 130, 160, 200}}, {{"SpeedUp", {0, 5, 10, 15, 20}}}),
        Active({S::ChargedShot, {60, 65, 70, 75, 80}}, {{"SpeedUp", {0, 5, 10, 15, 20}}}),
        Active({S::Evasion, {80, 75, 70, 65, 60}}),
        Active({S::Parry, {140, 150, 160, 170, 180}},
               {{"Stamina", {20}}, {"Timeout", {4, 4, 4, 3, 3}}, {"Chance", {25, 30, 35, 40, 50}}}),
        Active({S::TripleStab, {0, 0, 0, 0, 0}}, {{"Chance", {25, 30, 35, 40, 50}}}),
    };
}

// One row of the preset table below. Rows are filled by position, so a field added or moved here
// has to be added or moved in every row.
struct StartHero {
    const char* Nickname;
    const char* Hair;
    engine::Color32 HairColor;
    const char* Eyes;
    engine::Color32 EyesColor;
    const char* Underwear;  // null: the kit's default
    // Empty leaves the colour that a new CharacterAppearance starts with.
    std::optional<engine::Color32> UnderwearColor;
    std::vector<const char*> Equipped;
    std::vector<SkillId> Skills;
};

// Creates new heroes and items on each call, so two containers never share a preset hero and
// changing one leaves the other alone.
std::vector<HeroPtr> DefaultStartHeroes() {
    const StartHero table[] = {
        {"StoneHead",
         "SideBangs",
         {100, 50, 0, 255},
         "Boy",
         {0, 200, 255, 255},
         nullptr,
         {},
         {"WorkerClothes", "FathersSword", "FathersShield"},
         {S::ConstitutionUp, S::StaminaUp, S::BlockingUp, S::HeavyLoadUp, S::PowerSlash1H}},
        {"OakStump",
         "BroFlow",
         {100, 50, 0, 255},
         "Boy",
         {0, 200, 255, 255},
         nullptr,
         {},
         {"WoodcutterClothes", "RustyWoodcutterPoleaxe"},
         {S::ConstitutionUp, S::StaminaRecoveryUp, S::HeavyLoadUp, S::ChargedSlash}},
        {"HawkEye",
         "ShortTail",
         {255, 100, 0, 255},
         "Girl",
         {0, 255, 0, 255},
         "FemaleUnderwearType2",
         engine::Color32{255, 140, 100, 255},
         {"HunterClothes", "FathersBow"},
         {S::SpeedUp, S::EvasionUp, S::FocusUp, S::Evasion, S::ChargedShot}},
        {"Thief",
         "FringeUp",
         {50, 50, 50, 255},
         "Man",
         {255, 150, 0, 255},
         nullptr,
         engine::Color32{80, 80, 80, 255},
         {"ThiefClothes", "StolenDagger"},
         {S::SpeedUp, S::EvasionUp, S::CriticalUp, S::Evasion, S::Parry, S::MortalBlow}},
        {"Nun",
         "Pigtail",
         {255, 200, 50, 255},
         "Girl",
         {0, 255, 255, 255},
         "FemaleUnderwearType2",
         {},
         {"NunClothes", "NunScepter", "WoodenBuckler"},
         {}},
        {"BookWorm",
         "SpikyLayered",
         {0, 50, 100, 255},
         "Boy",
         {255, 255, 255, 255},
         nullptr,
         engine::Color32{120, 120, 0, 255},
         {"AlchemistClothes", "WoodenWand"},
         {}},
        {"Gravedigger",
         "Mohawk",
         {200, 50, 0, 255},
         "Man",
         {255, 200, 0, 255},
         nullptr,
         engine::Color32{150, 50, 50, 255},
         {"GraveyardClothes", "BoneClub"},
         {}},
        {"Beggar",
         "MessyMedium",
         {100, 50, 50, 255},
         "Boy",
         {150, 150, 150, 255},
         nullptr,
         engine::Color32{130, 80, 40, 255},
         {"Rags", "WoodenStick"},
         {}},
    };
    std::vector<HeroPtr> heroes;
    for (const auto& entry : table) {
        auto hero = std::make_shared<Hero>();
        hero->Nickname = entry.Nickname;
        hero->Prefab = "Dummy";
        hero->Race = Race::Human;
        hero->Male = true;
        hero->Humanoid = true;
        engine::CharacterAppearance appearance;
        // From here to BodyColor the values are the same for each preset; what follows comes from
        // the row.
        appearance.Eyebrows = "Default";
        appearance.Mouth = "Default";
        appearance.BodyColor = {255, 200, 120, 255};
        appearance.Hair = entry.Hair;
        appearance.HairColor = entry.HairColor;
        appearance.Eyes = entry.Eyes;
        appearance.EyesColor = entry.EyesColor;
        // Assigned only when the row names one, because a null pointer must not be turned into a
        // string.
        if (entry.Underwear) appearance.Underwear = entry.Underwear;
        if (entry.UnderwearColor) appearance.UnderwearColor = *entry.UnderwearColor;
        hero->SetAppearance(appearance);
        // Item ids are not checked here: the presets are made in the constructor, before a text
        // has supplied the item database.
        for (const char* id : entry.Equipped) hero->Equipped.push_back(std::make_shared<Item>(id, 1));
        for (SkillId skill : entry.Skills) hero->Skills.Add(skill, 0);
        heroes.push_back(hero);
    }
    return heroes;
}

// Every lookup by id takes a single match, so a file with two entries of one id would fail far from
// its cause (a profile's repair, a battle's spawn): it is refused when read.
template <class List>
void CheckUniqueIds(const std::optional<List>& list, const std::string& member) {
    // A list that the text left out has no ids to compare and passes.
    if (!list) return;
    // Maps each id to the index where it first appeared, so the error can name both places. With
    // ids A, B, A the third entry fails, and the message says that Items[2] repeats the id of
    // Items[0].
    std::unordered_map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& id = (*list)[i]->Id;
        // On a repeated id emplace adds nothing and returns the entry already there, so at->second
        // is the earlier index.
        auto [at, added] = first.emplace(id, i);
        if (!added)
            throw engine::JsonError(member + "[" + std::to_string(i) + "].Id: \"" + engine::PrintableText(id) +
                                    "\" is already the id of " + member + "[" + std::to_string(at->second) + "]");
    }
}

// A hero without a weapon fails every test, and the test itself never receives a null item.
bool WeaponIs(const HumanoidParams& hero, const std::function<bool(const Item&)>& test) {
    auto weapon = hero.Weapon();
    return weapon && test(*weapon);
}

}  // namespace

// Each container starts from these defaults, including one about to be read from JSON, so a text
// without "Skills" or "StartHeroes" keeps them. Items, Creatures and Locations have no default and
// stay empty until a text supplies them.
GameParams::GameParams() : StartHeroes(DefaultStartHeroes()) {
    for (auto& skill : DefaultSkills()) Skills.Add(skill.Id, skill);
}

// The table is built on the first call and shared afterwards; the returned reference stays valid
// for the rest of the run.
const engine::OrderedMap<SkillId, GameParams::Requirement>& GameParams::SkillRequirements() {
    static const engine::OrderedMap<SkillId, Requirement> requirements{
        {S::PowerSlash1H,
         [](const HumanoidParams& h) {
             // Daggers are shut out here and have MortalBlow instead. Together with the two-handed
             // test of ChargedSlash this means no weapon meets both slash requirements.
             return WeaponIs(h, [](const Item& w) { return w.IsMelee() && !w.IsTwoHanded() && !w.IsDagger(); });
         }},
        {S::MortalBlow,
         [](const HumanoidParams& h) {
             return WeaponIs(h, [](const Item& w) { return w.IsMelee() && w.IsDagger(); });
         }},
        {S::ChargedSlash,
         [](const HumanoidParams& h) {
             return WeaponIs(h, [](const Item& w) { return w.IsMelee() && w.IsTwoHanded(); });
         }},
        {S::ChargedShot, [](const HumanoidParams& h) { return WeaponIs(h, [](const Item& w) { return w.IsBow(); }); }},
        {S::Parry, [](const HumanoidParams& h) { return WeaponIs(h, [](const Item& w) { return w.IsDagger(); }); }},
    };
    return requirements;
}

// The ids are checked after the whole text has been read and before the container is returned. A
// refused text therefore throws without handing out a half-filled container, and whatever was
// current stays current.
std::shared_ptr<GameParams> GameParams::FromJsonText(std::string_view text) {
    auto params = std::make_shared<GameParams>();
    engine::ReadMembers(engine::ParseJson(text), *params);
    CheckUniqueIds(params->Items, "Items");
    CheckUniqueIds(params->Creatures, "Creatures");
    CheckUniqueIds(params->Locations, "Locations");
    return params;
}

// The limit, 64 * 1024 * 1024 = 67108864 bytes, bounds the inflated text only; bytes that do not
// look like zlib are parsed as JSON as they are.
std::shared_ptr<GameParams> GameParams::FromFileBytes(std::string_view bytes) {
    if (engine::Zlib::LooksLikeZlib(bytes)) return FromJsonText(engine::Zlib::Decompress(bytes, MaxUnpackedSize));
    return FromJsonText(bytes);
}

std::string GameParams::ToJsonText(int indent) const { return engine::WriteJsonText(*this, indent); }

// Reads and parses the asset anew on each call. A missing asset throws with its full path, since
// there is no other content to fall back on.
std::shared_ptr<GameParams> GameParams::BuiltIn() {
    auto text = engine::Resources::LoadText("GameParams.json");
    if (!text)
        throw std::runtime_error("Built-in balance missing: " +
                                 (engine::Resources::Root() / "GameParams.json").string());
    return FromJsonText(*text);
}

}  // namespace thornvale
