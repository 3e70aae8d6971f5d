#pragma once
// The battle screen's action panel on a canvas: the invisible tap surface under everything, the held
// block and evade buttons at the bottom left, the hit and shoot buttons at the bottom right with the
// skill buttons in the same bottom row to their left, each with its picture. The battle sets the
// panel's Hero and starts it.

namespace engine {
class Transform;
}  // namespace engine

namespace thornvale {

class Actions;

class ActionPanelBuilder {
public:
    static Actions& Build(engine::Transform& canvas);
};

}  // namespace thornvale
