#include "app/game/characters/PlaceShowcase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/Battle.h"

namespace thornvale {
namespace {

// Twelve steps: a long location's walk, as far as the places' tiles reach.
constexpr int WalkSteps = 12;

}  // namespace

ParallaxBackground* PlaceShowcase::Shown() const {
    return _shown < 0 ? nullptr : Places[static_cast<std::size_t>(_shown)].Get();
}

void PlaceShowcase::NextPlace() {
    if (auto* place = Shown()) place->GetGameObject().SetActive(false);
    _shown = _shown + 1 < static_cast<int>(Places.size()) ? _shown + 1 : -1;
    _steps = 0;
    _sinceStep = 0;
    if (auto* place = Shown()) {
        for (const auto& layer : place->Layers)
            if (auto* object = layer.Get()) object->GetTransform().LocalPosition.x = 0;
        place->GetGameObject().SetActive(true);
    }
    ShowLabel();
}

void PlaceShowcase::Update() {
    auto* place = Shown();
    if (!place) return;
    _sinceStep += engine::Time::DeltaTime();
    if (_sinceStep < 1) return;
    _sinceStep = 0;
    if (++_steps > WalkSteps) {
        // Back to the start: the next step shows the place from where a battle enters it.
        --_shown;
        NextPlace();
        return;
    }
    place->Move(Battle::BackgroundStep);
}

void PlaceShowcase::ShowLabel() {
    if (auto* label = Label.Get())
        label->SetText("Place: " + (Shown() ? Shown()->GetGameObject().Name : std::string("None")));
}

}  // namespace thornvale
