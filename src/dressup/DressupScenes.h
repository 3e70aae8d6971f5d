#pragma once
// The dress-up mode's two scenes: "Pinafold" (the editor) and "Constructor" (the assembly game),
// and the builders of their parts.

#include "dressup/CharacterStage.h"
#include "dressup/NamedScreen.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace thornvale::dressup {

class DressupScenes {
public:
    static void Register(engine::SceneManager& manager);
    static void BuildPinafold(engine::Scene& scene);
    static void BuildConstructor(engine::Scene& scene);

    // What every scene of the mode has: the camera, the themes and the message box.
    static engine::Transform& BuildCommon(engine::Scene& scene);
    // The capture, preview, save, load, settings and colour-picker screens of the editor.
    static void BuildScreens(engine::Scene& scene, engine::Transform& canvas, CharacterStage& stage,
                             NamedScreen& editorPanel);
};

}  // namespace thornvale::dressup
