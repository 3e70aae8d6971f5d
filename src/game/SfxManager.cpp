/*
 * Maps game events to clips and plays them through one shared source. The item and death handlers
 * look a clip up by name, the others use a fixed clip, and all end in Play, which ignores a null
 * clip. An event without a sound is therefore silent, not an error.
 */
#include "game/SfxManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "game/common/tweens/Tween.h"
#include "game/data/Profile.h"

namespace thornvale {
namespace {

float SfxVolume() { return Profile::Instance ? Profile::Instance->Settings.SfxVolume : Settings().SfxVolume; }

// Skips null entries, takes the first clip of that name and returns null when there is none.
SfxManager::ClipPtr Named(const std::vector<SfxManager::ClipPtr>& clips, std::string_view name) {
    auto found = std::ranges::find_if(clips, [name](const auto& clip) { return clip && clip->Name == name; });
    return found == clips.end() ? nullptr : *found;
}

}  // namespace

engine::AudioSource& SfxManager::Source() const {
    if (auto* source = AudioSource.Get()) return *source;
    throw std::logic_error("The sound manager of '" + GetGameObject().Name + "' has no audio source.");
}

void SfxManager::Play(const ClipPtr& clip) {
    if (!clip) return;
    auto& source = Source();
    source.PlayOneShot(clip);
    source.SetVolume(SfxVolume());
}

void SfxManager::PlayMaterial(const std::vector<ClipPtr>& clips, const Item& item) {
    // The material's enum name is the lookup key, so clip names must match the enumerators
    // exactly.
    auto clip = Named(clips, engine::EnumName(item.Params()->Material));
    Play(clip ? clip : Named(clips, "Unknown"));
}

void SfxManager::OnItemDrop(const Item& item) { PlayMaterial(ItemDrop, item); }

void SfxManager::OnItemTake(const Item& item) { PlayMaterial(ItemTake, item); }

void SfxManager::OnItemConsume(const Item& item) { PlayMaterial(ItemConsume, item); }

void SfxManager::OnDeath(const std::string& monsterId) { Play(Named(Death, monsterId)); }

void SfxManager::OnLevelComplete(bool success) {
    const std::size_t index = success ? 1 : 0;
    // A list too short for the result plays nothing; with one clip, a win is silent.
    if (index < LevelComplete.size()) Play(LevelComplete[index]);
}

void SfxManager::OnLearnSkill() { Play(LearnSkill); }

void SfxManager::OnBoss() { Play(BossMusic); }

void SfxManager::OnCompleteQuest() { Play(CompleteQuest); }

void SfxManager::Muffle(bool stop) {
    auto& tween = Tween::Volume(Source(), 0, 1);
    // The callback holds a copy of the handle and looks the source up again, so a source freed
    // during the fade is skipped.
    if (stop)
        tween.OnComplete = [source = AudioSource] {
            if (auto* live = source.Get()) live->Stop();
        };
}

}  // namespace thornvale
