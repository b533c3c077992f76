// The pressable part of buttons and toggles. A press that is released over the element clicks
// it, once, when it is interactable (its own flag and every canvas group above it); a
// non-interactable element still covers what lies behind it. With the colour-tint transition
// the target graphic is tinted by state: normal, highlighted (the pointer over it), pressed
// (held down over it) or disabled, fading over fadeDuration seconds of real time.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiChain.h"

namespace cubby {

class Graphic;

enum class SelectionTransition { None, ColorTint };
std::vector<std::pair<const char*, SelectionTransition>> cubbyEnumNames(SelectionTransition);

class Selectable : public Component, public PointerTarget {
  public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    SelectionTransition transition = SelectionTransition::ColorTint;
    /// What the tint colours (default: the graphic on the same object).
    Ref<Graphic> targetGraphic;
    Color normalColor = {1, 1, 1, 1};
    Color highlightedColor = {0.96f, 0.96f, 0.96f, 1};
    Color pressedColor = {0.78f, 0.78f, 0.78f, 1};
    Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    /// Its own flag and the canvas groups above it allow it to react.
    bool isInteractable() const;
    /// Held down by the pointer right now.
    bool isPressed() const { return pressed_; }
    State currentState() const;
    bool containsScreenPoint(Vec2 screen) const;

    /// The pointer went down on it (directly or on a graphic below it).
    void press();
    /// The pointer came up; `over` tells whether it is still over the element.
    void release(bool over);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // PointerTarget
    bool pointerHit(Vec2 screen, float& order) const override;
    bool isInterface() const override { return true; }
    GameObject* pointerObject() const override { return gameObject(); }
    bool pointerCenter(Vec2& screen) const override;
    bool pointerEnabled() const override { return isActiveAndEnabled(); }
    void pointerDown() override { press(); }
    void pointerUp(bool over) override { release(over); }

  protected:
    /// A click: pressed and released over it while interactable.
    virtual void onClicked() = 0;
    /// Tints the target graphic for the current state (at once with `instant`).
    void applyState(bool instant);

  private:
    const UiChain& chain() const {
        chain_.refresh(gameObject());
        return chain_;
    }

    mutable UiChain chain_;
    bool pressed_ = false;
    bool stateApplied_ = false;
    State applied_ = State::Normal;
};

}  // namespace cubby
