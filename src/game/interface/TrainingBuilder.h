#pragma once
// The training battle's controller and its task panel at the top of the screen; the controller
// switches itself off unless the battle's location is the training.

namespace engine {
class Scene;
}  // namespace engine

namespace thornvale {

class Battle;
class Training;

class TrainingBuilder {
public:
    static Training& Build(engine::Scene& scene, Battle& battle);
};

}  // namespace thornvale
