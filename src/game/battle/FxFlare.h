#pragma once
// Brings a piece of an effect to life while it shows: from the moment its object is shown it grows
// from StartScale to EndScale of the scale it was built with (eased out), turns by Spin degrees,
// rises by Rise units, and fades out over the last part of its Lifetime; its particles emit for
// the first EmitFor seconds. Shown again, it starts over. Once done it draws nothing.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace thornvale {

class FxFlare : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> Sprite;
    engine::Handle<engine::ParticleSystem> Particles;
    float Lifetime = 0.3f;
    float StartScale = 0.6f;
    float EndScale = 1;
    float Spin = 0;
    float Rise = 0;
    float FadeFrom = 0.4f;  // the part of its life after which it fades
    float Alpha = 1;
    float EmitFor = 0.08f;

    // How far through its life it is, 0 to 1.
    float Progress() const { return Lifetime > 0 ? _age / Lifetime : 1; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    float _age = 0;
    bool _based = false;
    engine::Vector3 _scale{1, 1, 1};
    engine::Vector3 _position;
    float _rotation = 0;
    float _rate = 0;
};

}  // namespace thornvale
