/*
 * Plays a story dialogue line by line. Start prepares the hero, the script and the background in
 * SetUp, places the cast, and calls Continue for the first line; each further Continue shows one
 * more line until none is left and Complete loads "Main" with the map open. Figures are kept in
 * _characters under the name the script uses for the speaker, so script, CastOf and the fixed
 * "Hero" entry must agree on names. Markers inside the spoken text start the melody or swap the
 * continue button for a choice.
 */
#include "game/interface/StoryDialog.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/audio/AudioClipCache.h"
#include "engine/core/Application.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/GameParams.h"
#include "game/MusicManager.h"
#include "game/data/Profile.h"
#include "game/interface/Map.h"
#include "game/interface/Navigator.h"
#include "game/service/Events.h"

namespace thornvale {
namespace {

// Puts together the parameters of a story figure from fixed looks and item ids, with a fresh state
// of its own and one body colour common to the whole cast.
HumanoidParamsPtr Character(const std::string& id, const std::string& hair, engine::Color32 hairColor,
                            const std::string& eyebrows, const std::string& eyes, engine::Color32 eyesColor,
                            const std::string& mouth, const std::vector<std::string>& equipped) {
    auto params = std::make_shared<HumanoidParams>();
    params->Id = id;
    params->Humanoid = true;
    params->Prefab = "Dummy";
    params->State = std::make_shared<CreatureState>();
    params->State->Team = 1;
    engine::CharacterAppearance look;
    look.Hair = hair;
    look.HairColor = hairColor;
    look.Eyebrows = eyebrows;
    look.Eyes = eyes;
    look.EyesColor = eyesColor;
    look.Mouth = mouth;
    look.BodyColor = {255, 200, 120, 255};
    params->SetAppearance(look);
    for (const auto& item : equipped) params->Equipped.push_back(std::make_shared<Item>(item, 1));
    return params;
}

}  // namespace

// The list is built on the first call and shared afterwards. Callers receive shared pointers, so a
// change to one entry's parameters is seen by everyone using that character.
const std::vector<HumanoidParamsPtr>& StoryDialog::Characters() {
    static const std::vector<HumanoidParamsPtr> characters{
        Character("Princess", "Pigtail", {255, 255, 255, 255}, "Eyebrows2", "Girl", {0, 200, 255, 255}, "Smile",
                  {"ArielDress", "ArielCrown"}),
        Character("Guardian", "BuzzCut", {150, 50, 0, 255}, "Default", "Man", {100, 100, 100, 255}, "Default",
                  {"GuardianArmor", "GuardianHelm", "GuardianSword", "GuardianShield"}),
        Character("Dev R.", "NeatSidePart", {255, 180, 100, 255}, "Eyebrows2", "Boy", {0, 255, 0, 255}, "Default",
                  {"BardOutfit", "BardHat", "DrumShield", "BoneClub"}),
        Character("Dev K.", "SpikyFringeUp", {100, 50, 0, 255}, "Default", "Man", {0, 200, 255, 255}, "Default",
                  {"PiperOutfit", "PiperHat", "Bagpipes"}),
    };
    return characters;
}

// Each entry gives the speaker's name in the script, the id of the look in Characters(), and an
// index into EnemyPositions. Two speakers may share a look, as Gregory and the Guardian do. A
// dialogue not listed here gets no cast, which leaves the hero as its only speaker.
std::vector<StoryDialog::CastMember> StoryDialog::CastOf(const std::string& dialogId) {
    if (dialogId == "Dialog.MeetingAriel")
        return {{"Guardian", "Guardian", 3}, {"Ariel", "Princess", 4}, {"Gregory", "Guardian", 5}};
    if (dialogId == "Dialog.MeetingDevelopers") return {{"Dev K.", "Dev K.", 3}, {"Dev R.", "Dev R.", 5}};
    return {};
}

// Splits the script into pairs of speaker and spoken text. "Ariel:Hello:note" gives {"Ariel",
// "Hello"}: whatever follows a second colon is dropped, so spoken text can't contain one. Blank
// lines are skipped silently, lines without a speaker are logged and skipped, and spaces around
// the parts are kept.
std::vector<std::vector<std::string>> StoryDialog::ParseScript(const std::string& script) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream text(script);
    for (std::string line; std::getline(text, line);) {
        // getline splits at the line feed only, so a script with Windows line endings would keep a
        // carriage return at the end of its text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos || colon == 0) {
            engine::Log::Error("Dialog line without a speaker: " + line);
            continue;
        }
        const auto end = line.find(':', colon + 1);
        lines.push_back(
            {line.substr(0, colon), line.substr(colon + 1, end == std::string::npos ? end : end - colon - 1)});
    }
    return lines;
}

// Cuts from the first "[" to the last "]", together with anything between: "Hi [A] there [B]!"
// becomes "Hi !". A line should therefore keep its markers side by side. Text without a proper
// pair of brackets is returned unchanged.
std::string StoryDialog::ShownText(const std::string& spoken) {
    const auto open = spoken.find('[');
    const auto close = spoken.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open) return spoken;
    return spoken.substr(0, open) + spoken.substr(close + 1);
}

// On Android the market scheme leads to the store app; other platforms get the store's web page.
std::string StoryDialog::StoreLink() {
    const std::string package = engine::BuildSettings::Current().StorePackage;
#ifdef __ANDROID__
    return "market://details?id=" + package;
#else
    return "https://play.google.com/store/apps/details?id=" + package;
#endif
}

void StoryDialog::SetUp() {
    // Lets the dialogue run when no hero has been loaded yet, by taking the first of the starting
    // heroes.
    if (!Profile::Hero && GameParams::Instance && !GameParams::Instance->StartHeroes.empty())
        Profile::LoadHero(GameParams::Instance->StartHeroes.front());
    if (auto* hero = Hero.Get()) {
        hero->Initialize(Profile::Hero);
        _characters["Hero"] = *hero;
    }
    // Dialog.Id doubles as the localization key of the whole script, so each translation must keep
    // the speaker names that _characters is searched by.
    Dialog.Content = ParseScript(engine::Localization::Localize(Dialog.Id));
    // Leaves only backgrounds named like the dialogue's active; if no name matches, all of them
    // are switched off.
    for (auto& background : Backgrounds)
        if (auto* object = background.Get()) object->SetActive(object->Name == Dialog.Background);
}

void StoryDialog::Start() {
    SetUp();
    // A missing or doubled character, or a position index beyond EnemyPositions, throws. The error
    // is logged and the first line is not shown.
    try {
        for (const auto& member : CastOf(Dialog.Id))
            CreateCharacter(member.Id, member.Name, EnemyPositions.at(member.Position));
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return;
    }
    Continue();
}

// Finds the look by id, creates its figure in the unit container (or at the scene's root without
// one) and registers it under characterName.
StoryFigure& StoryDialog::CreateCharacter(const std::string& id, const std::string& characterName, engine::Vector3 t) {
    HumanoidParamsPtr params;
    // Goes through the whole list instead of stopping at the first match, so that a duplicate id
    // is noticed.
    for (const auto& character : Characters())
        if (character->Id == id) {
            if (params) throw std::runtime_error("Story character twice: " + id);
            params = character;
        }
    if (!params) throw std::runtime_error("Story character missed: " + id);
    auto& scene = GetGameObject().GetScene();
    auto* container = UnitContainer.Get();
    auto& object = scene.CreateObject(characterName, container ? &container->GetTransform() : nullptr);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchored({0.5f, 0.5f}, StoryFigure::Size);
    // With the pivot at the middle of the lower edge, t is the point where the figure stands.
    rect.Pivot = {0.5f, 0};
    object.GetTransform().LocalPosition = t;
    auto& figure = object.AddComponent<StoryFigure>();
    // The cast faces the hero, who stands on the left.
    figure.FacingRight = false;
    figure.Initialize(params);
    // An existing entry is kept, so a cast member can't take over the name "Hero" or that of an
    // earlier member.
    _characters.try_emplace(characterName, figure);
    return figure;
}

void StoryDialog::Continue() {
    const auto& lines = Dialog.Content;
    if (_step >= static_cast<int>(lines.size())) {
        Complete();
        return;
    }
    const auto& line = lines[static_cast<std::size_t>(_step)];
    // Advanced before the speaker is looked up: if the speaker is missing, the previous line stays
    // on screen and the next call moves on to the following line.
    ++_step;
    const std::string& speaker = line.at(0);
    const std::string spoken = line.size() > 1 ? line[1] : std::string();
    const auto unit = _characters.find(speaker);
    if (unit == _characters.end() || !unit->second.Get()) {
        engine::Log::Error("Dialog speaker missed: " + speaker);
        return;
    }
    if (auto* avatar = Avatar.Get()) avatar->Initialize(unit->second->Params);
    // The hero is shown by the localized nickname, everyone else by the name written in the
    // script.
    if (auto* name = Speaker.Get())
        name->SetText(speaker == "Hero" && Profile::Hero
                          ? engine::Localization::Localize("Hero." + Profile::Hero->Nickname + ".Nickname")
                          : speaker);
    if (auto* message = Message.Get()) message->SetText(ShownText(spoken));
    // Markers are searched in the raw text, since ShownText has removed them from what the player
    // reads.
    if (spoken.find(PlayBardMelody) != std::string::npos) StartMelody();
    // Set afresh for every line, so the usual button returns after a question. While one is asked,
    // the player can only confirm, which goes on to the next line, or cancel, which ends the
    // dialogue.
    const bool asks = spoken.find(AskToRate) != std::string::npos;
    if (auto* button = ContinueButton.Get()) button->SetActive(!asks);
    if (auto* button = CancelButton.Get()) button->SetActive(asks);
    if (auto* button = ConfirmButton.Get()) button->SetActive(asks);
}

// Muffles the current music at once and, after MelodyDelay, sets every figure dancing and replaces
// the music with the bard's melody.
void StoryDialog::StartMelody() {
    if (MusicManager::Instance) MusicManager::Instance->Muffle();
    engine::ExecuteIn(
        *this,
        [this] {
            for (const auto& [name, unit] : _characters)
                if (auto* figure = unit.Get()) figure->Dancing = true;
            if (auto* manager = MusicManager::Instance) {
                // The muffling is lifted as the loop stops, so it doesn't outlast this scene's use
                // of it.
                manager->StopMusicLoop();
                manager->UnMuffle();
            }
            if (auto* music = Music.Get()) {
                music->Stop();
                // A build without the melody dances in silence.
                if (!std::filesystem::exists(engine::Resources::Root() / BardMelodyPath)) {
                    engine::Log::Warning(std::string("The bard's melody is missing: ") + BardMelodyPath);
                    return;
                }
                music->Clip = engine::AudioClipCache::Get(BardMelodyPath);
                music->Loop = true;
                music->SetVolume(Profile::Instance ? Profile::Instance->Settings.MusicVolume : 1.0f);
                music->Play();
            }
        },
        MelodyDelay);
}

void StoryDialog::Confirm() {
    const std::string link = StoreLink();
    engine::Application::OpenURL(link);
    Events::OpenURL(link);
    Continue();
}

// Declining skips whatever lines are left.
void StoryDialog::Cancel() { Complete(); }

// Further Continue calls after the last line end up here again; the flag keeps them from loading
// the scene twice. Map::Instance is looked up when the callback runs, not when it is set.
void StoryDialog::Complete() {
    if (_completed) return;
    _completed = true;
    Navigator::OnStart = [] { Map::Instance->Open(); };
    Navigator::Instance->LoadScene("Main");
}

}  // namespace thornvale
