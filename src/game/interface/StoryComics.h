#pragma once
// The opening comic, alone in the "StoryComics" scene: its captions play one after another, each on
// its page; a page fades in when its first caption comes, the page before it stays at half strength
// (or goes, when the player steps back), and each caption stays AutoplayInterval seconds before the
// comic moves on by itself. The next and previous buttons jump a caption and restart that timing;
// a step back from the first caption does nothing. After the last caption the comic fades out, the
// game's logo rises and fades with the music, and the game goes on in "Main" at once (no fade of the
// navigator: the comic has none). Escape (the phone's Back key) and the close button end it at once.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSingleton.h"
#include "game/interface/elements/ComicSmoke.h"

namespace thornvale {

class StoryComics : public engine::Component, public SceneSingleton<StoryComics> {
public:
    StoryComics() : SceneSingleton(this) {}

    static constexpr const char* MusicPath = "Sounds/Music/Comic.ogg";
    static constexpr float StartDelay = 2;
    static constexpr float ButtonsFade = 2;
    // Every pause and fade of the ending after the last caption.
    static constexpr float EndingStep = 4;
    static constexpr float LogoFadeIn = 6;
    static constexpr float LogoGrowth = 10;

    // All the comic's graphics: faded out at the end.
    engine::Handle<engine::CanvasGroup> CanvasGroup;
    std::vector<engine::Handle<engine::CanvasGroup>> Pages;
    // The next, previous and close buttons, shown together.
    engine::Handle<engine::CanvasGroup> PageButtons;
    engine::Handle<engine::Text> Comment;
    // The caption's box and text, faded together.
    engine::Handle<engine::CanvasGroup> CommentGroup;
    engine::Handle<engine::CanvasGroup> Logo;
    // Drifts behind the comic until the logo comes.
    engine::Handle<ComicSmoke> Smoke;
    engine::Handle<engine::AudioSource> AudioSource;
    float AnimationTime = 1;
    engine::AnimationCurve AnimationCurve;
    // At least 1 s: the caption's last second is its fade-out.
    float AutoplayInterval = 6;
    // Caption keys in playing order; the second "."-part of each is the index of its page.
    std::vector<std::string> Comments;

    void ShowNextPage();
    void ShowPrevPage();
    void Close();
    void Complete();

    int Index() const { return _index; }
    int Page() const { return _page; }
    // The page a caption key belongs to; a key without a page index among the pages is an error.
    int PageOf(const std::string& key) const;

protected:
    void Start() override;
    void Update() override;

private:
    void Restart(int direction);
    engine::Routine Sequence(int direction);
    engine::Routine Ending();
    void FadeTo(engine::CanvasGroup& group, float alpha, float duration);

    int _index = 0;
    int _page = 0;
    bool _ending = false;
    bool _completed = false;
    engine::RoutineHandle _sequence{};
};

}  // namespace thornvale
