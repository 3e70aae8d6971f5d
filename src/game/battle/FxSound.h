#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace thornvale {

// The sound of an effect part: when the part is first shown, one of the clips, chosen at random, at
// a random pitch.
class FxSound : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> Clips;
    engine::Handle<engine::AudioSource> AudioSource;
    float MinPitch = 0.9f;
    float MaxPitch = 1.1f;

protected:
    void Start() override;
};

}  // namespace thornvale
