/*
 * Plays one random clip at a random pitch, once, and stays silent without a source or any clips.
 */
#include "game/battle/FxSound.h"

#include "engine/core/Random.h"

namespace thornvale {

void FxSound::Start() {
    auto* source = AudioSource.Get();
    if (!source || Clips.empty()) return;
    source->SetPitch(engine::Random::Range(MinPitch, MaxPitch));
    source->PlayOneShot(Clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Clips.size())))]);
}

}  // namespace thornvale
