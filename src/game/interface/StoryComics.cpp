/*
 * Plays the opening comic with two routines. Sequence walks _index through the caption keys,
 * switching page and text and waiting between them; when the captions run out it sets _ending and
 * starts Ending, which shows the logo and calls Complete. The page buttons don't touch the running
 * routine but replace it through Restart, while Escape and the close button go straight to
 * Complete. The component only animates what its handles point to, so they must be filled before
 * Start.
 */
#include "game/interface/StoryComics.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/common/tweens/Tween.h"
#include "game/data/Profile.h"
#include "game/interface/HeroSelect.h"
#include "game/interface/Navigator.h"

namespace thornvale {

void StoryComics::Start() {
    // Everything but the backdrop starts unseen.
    for (auto& page : Pages)
        if (auto* group = page.Get()) group->Alpha = 0;
    if (auto* buttons = PageButtons.Get()) {
        buttons->Alpha = 0;
        buttons->Interactable = false;
    }
    if (auto* caption = CommentGroup.Get()) caption->Alpha = 0;
    if (auto* logo = Logo.Get()) logo->Alpha = 0;
    if (auto* music = AudioSource.Get()) {
        // Without a profile the music plays at full volume.
        music->SetVolume(Profile::Instance ? Profile::Instance->Settings.MusicVolume : 1.0f);
        music->Play();
    }
    engine::ExecuteIn(
        *this,
        [this] {
            // Direction 0 keeps _index at 0, so the first caption is played rather than skipped.
            Restart(0);
            if (auto* buttons = PageButtons.Get()) {
                FadeTo(*buttons, 1, ButtonsFade);
                buttons->Interactable = true;
            }
        },
        StartDelay);
}

void StoryComics::Update() {
    if (engine::Input::GetKeyDown("Escape")) Complete();
}

void StoryComics::ShowNextPage() {
    // Once the ending has begun, a new sequence would run past the last caption again and start a
    // second Ending.
    if (!_ending) Restart(+1);
}

void StoryComics::ShowPrevPage() {
    // From the first caption there is nowhere to go back to, and the comic plays on as it was.
    if (!_ending && _index > 0) Restart(-1);
}

void StoryComics::Close() { Complete(); }

// Can be reached twice, for instance by Escape during Ending and then by Ending itself; the flag
// lets only the first call load the scene. HeroSelect::Instance is read when the callback runs,
// not here.
void StoryComics::Complete() {
    if (_completed) return;
    _completed = true;
    Navigator::OnStart = [] { HeroSelect::Instance->Open(); };
    GetGameObject().GetScene().Manager().LoadScene("Main");
}

// Takes the text between the first two dots: "Comic.2.1" gives "2", so page 2. The whole part must
// be a number, so "Comic.2a.1" throws, as does an index outside Pages.
int StoryComics::PageOf(const std::string& key) const {
    const auto first = key.find('.');
    const auto second = first == std::string::npos ? std::string::npos : key.find('.', first + 1);
    const std::string part = first == std::string::npos
                                 ? std::string()
                                 : key.substr(first + 1, second == std::string::npos ? second : second - first - 1);
    int page = -1;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), page);
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || page < 0 ||
        page >= static_cast<int>(Pages.size()))
        throw std::runtime_error("Comic caption without a page of the comic: " + key);
    return page;
}

void StoryComics::Restart(int direction) {
    // Stopped first, or two sequences would both advance _index.
    StopRoutine(_sequence);
    _sequence = StartRoutine(Sequence(direction));
}

void StoryComics::FadeTo(engine::CanvasGroup& group, float alpha, float duration) {
    Tween::Alpha(group, alpha, duration).AnimationCurve = AnimationCurve;
}

engine::Routine StoryComics::Sequence(int direction) {
    for (;;) {
        // The requested direction counts for the first pass only; later passes always move
        // forward.
        const int next = _index + direction;
        if (next < 0) co_return;
        _index = next;
        if (_index >= static_cast<int>(Comments.size())) break;

        const std::string& key = Comments[static_cast<std::size_t>(_index)];
        const int page = PageOf(key);
        if (auto* text = Comment.Get()) text->SetText(engine::Localization::Localize(key));
        if (auto* caption = CommentGroup.Get()) FadeTo(*caption, 1, AnimationTime);
        // Captions of the same page leave the pages alone. Going from page 1 to 2 dims page 1 to
        // 0.5; stepping back from 2 to 1 fades page 2 out and brings page 1 to full strength.
        if (page != _page)
            if (auto* current = Pages[static_cast<std::size_t>(_page)].Get())
                FadeTo(*current, page < _page ? 0.0f : 0.5f, AnimationTime);
        if (auto* shown = Pages[static_cast<std::size_t>(page)].Get()) FadeTo(*shown, 1, AnimationTime);
        _page = page;

        // With the default interval of 6 the caption stands for 5 s, fade-in included, and then
        // fades for 1 s.
        co_await engine::Seconds(AutoplayInterval - 1);
        if (auto* caption = CommentGroup.Get()) FadeTo(*caption, 0, 1);
        co_await engine::Seconds(1);
        direction = +1;
    }
    _ending = true;
    if (auto* buttons = PageButtons.Get()) buttons->Interactable = false;
    if (auto* all = CanvasGroup.Get()) FadeTo(*all, 0, EndingStep);
    StartRoutine(Ending());
}

// Three pauses of EndingStep, 12 s in all. The logo starts growing after the first one and needs
// 10 s, so it is still growing when the scene changes.
engine::Routine StoryComics::Ending() {
    co_await engine::Seconds(EndingStep);
    if (auto* smoke = Smoke.Get()) smoke->Stop();
    if (auto* logo = Logo.Get()) {
        FadeTo(*logo, 1, LogoFadeIn);
        Tween::Scale(logo->GetTransform(), 0.8f, 1.0f, LogoGrowth).AnimationCurve = AnimationCurve;
    }
    co_await engine::Seconds(EndingStep);
    if (auto* logo = Logo.Get()) FadeTo(*logo, 0, EndingStep);
    if (auto* music = AudioSource.Get()) Tween::Volume(*music, 0, EndingStep);
    co_await engine::Seconds(EndingStep);
    Complete();
}

}  // namespace thornvale
