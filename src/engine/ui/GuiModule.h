// Runs the interface pass once a frame, just before the frame's draw list is built: every
// started component's onGui() between Gui::beginPass() and Gui::endPass(). It also lets the
// pointer press the buttons of the last pass (they lie on top of every canvas) and flips the
// developer overlay on F1. It is one of the engine's fixed list of modules (EngineModules.cpp).
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/PointerTarget.h"

namespace cubby {

class GuiModule : public EngineModule, public PointerTarget {
  public:
    static GuiModule& get();

    void frameStart() override;
    void render() override;

    // PointerTarget: the buttons of the last pass.
    bool pointerHit(Vec2 screen, float& order) const override;
    bool isInterface() const override { return true; }
    GameObject* pointerObject() const override { return nullptr; }
    bool pointerCenter(Vec2& screen) const override;
    bool pointerEnabled() const override;
    void pointerDown() override;
    void pointerUp(bool over) override;

  private:
    GuiModule() = default;
    int pressed_ = -1;
};

}  // namespace cubby
