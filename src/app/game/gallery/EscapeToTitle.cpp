/*
 * Polls the Escape key once a frame and loads the "Main" scene, provided the scene manager has one
 * by that name.
 */
#include "app/game/gallery/EscapeToTitle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace thornvale::gallery {

void EscapeToTitle::Update() {
    if (!engine::Input::GetKeyDown("Escape")) return;
    auto& manager = GetGameObject().GetScene().Manager();
    if (manager.HasScene("Main")) manager.LoadScene("Main");
}

}  // namespace thornvale::gallery
