#include "game/interface/PlaceholderScene.h"

#include "engine/core/Localization.h"
#include "game/interface/Dialog.h"
#include "game/interface/Navigator.h"

namespace thornvale {

void PlaceholderScene::Start() {
    Dialog::Instance->ShowMessage(engine::Localization::Localize("Scene.Unbuilt"), nullptr, [] {
        // OnStart is unset: "Main" opens its title menu.
        if (Navigator::Instance) Navigator::Instance->LoadScene("Main");
    });
}

}  // namespace thornvale
