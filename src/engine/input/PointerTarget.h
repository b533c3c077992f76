// Anything the pointer can press: interface elements (buttons, images that catch the pointer)
// and colliders on scene objects. Input asks every enabled target whether the pointer is over
// it; an interface element covers the world behind it, and among world targets the topmost
// (nearest to the camera) wins.
#pragma once

#include "engine/base/Math.h"

namespace cubby {

class GameObject;

class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    /// True when the screen point (logical pixels, origin bottom-left) is over the target;
    /// `order` ranks hits: the largest is on top.
    virtual bool pointerHit(Vec2 screen, float& order) const = 0;
    /// Interface elements are tested first and hide what lies behind them.
    virtual bool isInterface() const { return false; }
    /// The object whose components hear the pointer (world targets).
    virtual GameObject* pointerObject() const = 0;
    /// Where a scripted tap presses it.
    virtual bool pointerCenter(Vec2& screen) const = 0;
    /// Whether it takes part right now (enabled, active, interactable ...).
    virtual bool pointerEnabled() const = 0;

    virtual void pointerDown() {}
    virtual void pointerDrag() {}
    /// `over` tells whether the pointer is still over this target (a click when true).
    virtual void pointerUp(bool over) { (void)over; }
};

}  // namespace cubby
