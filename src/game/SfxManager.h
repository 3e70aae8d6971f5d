#pragma once
// The short sounds of game events, one-shots on the effects source at the SfxVolume setting, picked
// by clip name: item sounds by the item's material (the clip "Unknown" for a material without one),
// death sounds by monster id (none, no sound), level results, skill learning, the boss theme and
// quest completion. The live manager is Instance: the one created last.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/common/SceneSingleton.h"
#include "game/data/Item.h"

namespace thornvale {

class SfxManager : public engine::Component, public SceneSingleton<SfxManager> {
public:
    SfxManager() : SceneSingleton(this) {}

    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    // Each named after an item material, one of them "Unknown".
    std::vector<ClipPtr> ItemDrop;
    std::vector<ClipPtr> ItemTake;
    std::vector<ClipPtr> ItemConsume;
    // Each named after a monster id.
    std::vector<ClipPtr> Death;
    // Element 0 for a lost level, 1 for a won one.
    std::vector<ClipPtr> LevelComplete;
    ClipPtr LearnSkill;
    ClipPtr BossMusic;
    ClipPtr CompleteQuest;
    engine::Handle<engine::AudioSource> AudioSource;
    // The asset folders the lists above are filled from when the scene is built (SoundAssets).
    std::string ItemDropSoundsFolder;
    std::string ItemTakeSoundsFolder;
    std::string ItemConsumeSoundsFolder;
    std::string MonsterDeathSoundsFolder;

    // Plays the clip once, then sets the source to the SfxVolume setting (sounds still playing on it
    // included). A missing clip plays nothing.
    void Play(const ClipPtr& clip);
    void OnItemDrop(const Item& item);
    void OnItemTake(const Item& item);
    void OnItemConsume(const Item& item);
    void OnDeath(const std::string& monsterId);
    void OnLevelComplete(bool success);
    void OnLearnSkill();
    void OnBoss();
    void OnCompleteQuest();
    // Fades the source to silence over one second, then stops it when `stop`; the next Play
    // restores the volume.
    void Muffle(bool stop);

protected:
private:
    engine::AudioSource& Source() const;
    void PlayMaterial(const std::vector<ClipPtr>& clips, const Item& item);
};

}  // namespace thornvale
