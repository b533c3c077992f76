// One frame of the game, in a fixed order:
//   input -> modules' frame start -> the back key (BackKey) -> start() of new components -> fixed
//   steps (fixedUpdate, then each module's physics step, 50 Hz of game time) -> update() -> due
//   scheduled calls -> routines -> lateUpdate()
//   -> drawing (modules) -> end-of-frame routines -> destroys -> scene switch -> modules' frame
//   end.
// Modules (tweens, physics, the interface pass, the renderer) plug into those points; they are
// one fixed list made when the engine is first used (EngineModules.cpp), so their order never
// depends on link order. The game loop drives the game by calling step() once per frame.
#pragma once

#include <vector>

namespace cubby {

class EngineModule {
  public:
    virtual ~EngineModule() = default;
    /// After input, before any update.
    virtual void frameStart() {}
    /// One physics step of `dt` game seconds, after the components' fixedUpdate.
    virtual void fixedStep(float dt) { (void)dt; }
    /// After lateUpdate: draw.
    virtual void render() {}
    /// The very end of the frame, after destroys and any scene switch.
    virtual void frameEnd() {}
};

class Engine {
  public:
    static Engine& get();
    /// The modules in the order they run at each point of the frame.
    const std::vector<EngineModule*>& modules() const { return modules_; }
    /// Runs one frame that took `realStep` seconds of real time. Never from inside a frame.
    void step(float realStep);
    /// A frame is running (its components, routines, modules or end-of-frame work).
    bool inFrame() const { return inFrame_; }
    /// Physics steps still owed (game seconds).
    float fixedAccumulator() const { return accumulator_; }
    /// Forgets the accumulated step (tests).
    void reset() { accumulator_ = 0; }

  private:
    Engine();
    /// The engine's modules, in order (EngineModules.cpp).
    static std::vector<EngineModule*> standardModules();

    std::vector<EngineModule*> modules_;
    float accumulator_ = 0;
    bool inFrame_ = false;
};

}  // namespace cubby
