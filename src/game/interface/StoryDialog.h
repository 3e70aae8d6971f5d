#pragma once
// A story conversation in the "StoryDialog" scene: the hero and the dialog's cast stand on a battle
// background, and each line of the script shows its speaker's portrait and text. A line may start
// the bard's melody (everyone dances a second later) or ask the player to rate the game, with the
// store page on yes and the end of the dialog on no. At the end the game goes back to the map.
//
// The script is the localised text of the dialog's id, one "Speaker:text" line each. Blank lines
// are skipped; a line with no speaker is logged as an error and skipped. The content is rebuilt at
// every set-up, so a replayed dialog plays once.
//
// The characters stand as the kit's characters (StoryFigure); the speaker's portrait is the kit's
// CharacterAvatar.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSingleton.h"
#include "game/data/DialogContent.h"
#include "game/data/HumanoidParams.h"
#include "game/interface/elements/CharacterAvatar.h"
#include "game/interface/elements/StoryFigure.h"

namespace thornvale {

class StoryDialog : public engine::Component, public SceneSingleton<StoryDialog> {
public:
    StoryDialog() : SceneSingleton(this) {}

    static constexpr const char* BardMelodyPath = "Sounds/Music/BardMelody.ogg";
    static constexpr const char* PlayBardMelody = "[PLAY_BARD_MELODY]";
    static constexpr const char* AskToRate = "[ASK_TO_RATE]";
    static constexpr float MelodyDelay = 1;

    struct CastMember {
        std::string Name;
        std::string Id;
        std::size_t Position;
    };

    // The dialog to play; whoever loads the scene sets it first. It keeps the last one set.
    // What plays when nothing else was asked for; the run's reset puts it back.
    static inline const DialogContent FirstDialog{"Dialog.MeetingDevelopers", "Forest", {}};
    static inline DialogContent Dialog = FirstDialog;

    engine::Handle<StoryFigure> Hero;
    engine::Handle<engine::GameObject> UnitContainer;
    std::vector<engine::Vector3> EnemyPositions;
    // The backgrounds by name; only the dialog's is shown.
    std::vector<engine::Handle<engine::GameObject>> Backgrounds;
    engine::Handle<CharacterAvatar> Avatar;
    engine::Handle<engine::Text> Speaker;
    engine::Handle<engine::Text> Message;
    engine::Handle<engine::GameObject> ContinueButton;
    engine::Handle<engine::GameObject> CancelButton;
    engine::Handle<engine::GameObject> ConfirmButton;
    engine::Handle<engine::AudioSource> Music;

    // The four story characters.
    static const std::vector<HumanoidParamsPtr>& Characters();
    // Who stands where in a dialog; none for a dialog without a cast.
    static std::vector<CastMember> CastOf(const std::string& dialogId);
    // The script's lines as speaker and spoken text (further ":" parts dropped).
    static std::vector<std::vector<std::string>> ParseScript(const std::string& script);
    // The spoken text without its commands: the stretch from the first "[" to the last "]" goes.
    static std::string ShownText(const std::string& spoken);
    // The game's page in the store: the store's own scheme on a phone, its web page elsewhere.
    static std::string StoreLink();

    void Continue();
    void Cancel();
    void Confirm();
    void Complete();
    StoryFigure& CreateCharacter(const std::string& id, const std::string& characterName, engine::Vector3 t);

    int Step() const { return _step; }
    const std::map<std::string, engine::Handle<StoryFigure>>& Cast() const { return _characters; }

protected:
    void Start() override;

private:
    // The hero, the script and the background; the cast follows.
    void SetUp();
    void StartMelody();

    std::map<std::string, engine::Handle<StoryFigure>> _characters;
    int _step = 0;
    bool _completed = false;
};

}  // namespace thornvale
