#pragma once
// The mode's music and its two sounds: a looping piece at the music level of the settings, the coin
// when coins are earned and the shutter when a photo is taken. The clips are the game's own until
// the mode has sounds of its own: the meadow piece, the gold pick-up and the gold drop.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/common/SceneSingleton.h"

namespace thornvale::dressup {

class DressupSounds : public engine::Component, public SceneSingleton<DressupSounds> {
public:
    DressupSounds() : SceneSingleton(this) {}

    engine::Handle<engine::AudioSource> Music;
    engine::Handle<engine::AudioSource> Effects;

    void SetMusicLevel(float level);
    void Coin();
    void Shutter();

protected:
    void Start() override;

private:
    std::shared_ptr<const engine::AudioClip> _coin;
    std::shared_ptr<const engine::AudioClip> _shutter;
};

}  // namespace thornvale::dressup
