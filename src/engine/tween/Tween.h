// Value tweening: move, scale, turn, shake or fade an object over a time.
//
//   Tween::scaleTo(panel, {1, 1, 1}, 0.5f);                                  // grow in 0.5 s
//   Tween::scaleTo(panel, {0, 0, 0}, 0.5f, {.ease = Ease::EaseOutBack, .delay = 0.2f,
//                                          .onComplete = [] { ... }});
//   Tween::shakeScale(button, {0.1f, 0.1f, 0}, 0.5f);                        // back to its size
//   Tween::fadeTo(image, 0.25f, 0.5f, Ease::Linear, /*ignoreTimeScale=*/true);
//
// Tweens are advanced by one engine module at the start of each frame, before any update, by
// that frame's game time (or real time with ignoreTimeScale, which goes on at time scale 0). A
// tween begun during a frame first moves in the next one and lands exactly on its target on the
// frame its time is up; then its completion runs (a function and/or a registered operation on a
// component, by name). Start values are taken when the tween starts, after its delay, and a
// tween that starts replaces the one already running on the same object and property (a
// replaced shake first puts the scale back). Tweens hold weak references: when the object or
// the component goes, its tweens end quietly, with no completion. A fade goes through the
// component's registered "color" field, so it works for any component that has one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace cubby {

class Component;
class GameObject;

struct TweenOptions {
    Ease ease = Ease::Linear;
    /// Seconds to wait before starting, on the same clock as the tween.
    float delay = 0;
    /// Run on real time: the tween goes on while the time scale is 0.
    bool ignoreTimeScale = false;
    /// Called once when the tween reaches its end (not when it is cancelled or its object goes).
    std::function<void()> onComplete;
    /// And/or: the registered operation `onCompleteOp` of this component is called by name.
    Component* onCompleteTarget = nullptr;
    std::string onCompleteOp;
};

/// Names one running tween.
struct TweenHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Tween {
  public:
    /// Local scale to `size` over `seconds`.
    static TweenHandle scaleTo(GameObject* g, Vec3 size, float seconds, Ease ease = Ease::Linear,
                               bool ignoreTimeScale = false);
    static TweenHandle scaleTo(GameObject* g, Vec3 size, float seconds, const TweenOptions& o);
    /// World position to `position` over `seconds`.
    static TweenHandle moveTo(GameObject* g, Vec3 position, float seconds, Ease ease = Ease::Linear,
                              bool ignoreTimeScale = false);
    static TweenHandle moveTo(GameObject* g, Vec3 position, float seconds, const TweenOptions& o);
    /// Local position to `position` over `seconds` (interface panels, children).
    static TweenHandle moveLocalTo(GameObject* g, Vec3 position, float seconds,
                                   const TweenOptions& o = {});
    /// Local Euler angles (degrees) to `angles` over `seconds`.
    static TweenHandle rotateTo(GameObject* g, Vec3 angles, float seconds,
                                const TweenOptions& o = {});
    /// Shakes the local scale by up to `amount` on each axis, dying down over `seconds`, and
    /// ends on the scale it had when it started.
    static TweenHandle shakeScale(GameObject* g, Vec3 amount, float seconds,
                                  bool ignoreTimeScale = false);
    static TweenHandle shakeScale(GameObject* g, Vec3 amount, float seconds, const TweenOptions& o);
    /// The alpha of the component's registered "color" field to `alpha` over `seconds`.
    /// Nullptr (and a log line) for a component without one.
    static TweenHandle fadeTo(Component* c, float alpha, float seconds, Ease ease = Ease::Linear,
                              bool ignoreTimeScale = false);
    static TweenHandle fadeTo(Component* c, float alpha, float seconds, const TweenOptions& o);
    /// A number from `from` to `to` over `seconds`, handed to `set` each frame while `owner`
    /// lives.
    static TweenHandle value(GameObject* owner, float from, float to, float seconds,
                             std::function<void(float)> set, const TweenOptions& o = {});

    /// Ends every tween on the object (and on its components) where it stands, no completion.
    static void cancel(GameObject* g);
    static void cancel(TweenHandle h);
    static bool isTweening(GameObject* g);
    static bool isRunning(TweenHandle h);
    /// Tweens waiting or running.
    static int count();

    /// Advances every tween; the engine module calls this at the start of each frame.
    static void update(float deltaTime, float unscaledDeltaTime);
    /// Drops every tween (tests).
    static void clear();
};

}  // namespace cubby
