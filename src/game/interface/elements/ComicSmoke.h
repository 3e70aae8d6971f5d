#pragma once
// The smoke drifting behind the opening comic: soft puffs rising slowly from the bottom of the
// screen and fading as they go. Stop lets the puffs in the air fade out and makes no more.

#include "game/interface/elements/VectorArt.h"

namespace thornvale {

class ComicSmoke : public VectorArt {
public:
    static constexpr int Puffs = 26;

    void Stop();
    bool Stopped() const { return _stopped; }

protected:
    void Update() override;

private:
    bool _stopped = false;
    float _stoppedAt = 0;
};

}  // namespace thornvale
