// A prop of a room that answers a tap and does nothing else: a small movement of its own (a
// wobble, a hop, a swing from its top or a squash into its seat, as a tween of its transform)
// and its own sound (the AudioSource on it, when the sound switch is on). Gym weights, the bath
// duck, the lamp, the rock, the picture and the sofa carry one; the tap goes to the topmost
// collider, so nothing behind the prop starts with it.
//
// It stands still while the room does: a pop-up or the coins panel up, an advert, a bathroom
// tool held, Cubby busy with a reaction or performance or asleep. A tap while it still moves
// starts nothing new, so a drumming finger gets one answer at a time.
#pragma once

#include <utility>
#include <vector>

#include "platform/scene.h"
#include "platform/tween.h"

namespace cubby {

/// How a prop answers: "wobble" (tilts left and right about its centre), "bounce" (a hop and a
/// smaller one), "swing" (tilts about its top, as a hung picture or a lamp on a chain; give the
/// picture a child so that the object's origin is the nail), "squash" (sinks a little, wider,
/// and springs back, as a cushion).
enum class PropMotion { Wobble, Bounce, Swing, Squash };
std::vector<std::pair<const char*, PropMotion>> cubbyEnumNames(PropMotion);

class TappableProp : public Component {
  public:
    PropMotion motion = PropMotion::Wobble;
    /// Size of the movement: degrees for wobble and swing, world units for bounce, the part of
    /// its height a squash takes (0: the motion's own size).
    float amount = 0;
    /// Seconds the movement lasts.
    float duration = 0.7f;

    void start() override;
    void onPointerDown() override;
    void onDisable() override;

    /// The movement of the last tap is under way.
    bool moving() const { return Tween::isRunning(tween_); }
    /// Why a tap is refused now (nullptr: it is answered).
    static const char* whyStill();

  private:
    void pose(float t);
    void rest();

    Vec3 restPosition_, restAngles_, restScale_ = Vec3::one();
    TweenHandle tween_;
};

}  // namespace cubby
