/*
 * Plays one short tween for an accepted tap and brings the transform back to the pose it had at
 * the start. The tap first passes the room's holds; the tween then feeds a progress from 0 to 1
 * into the pose method, which computes each frame from the stored rest values and not from the
 * last frame, so repeated taps cannot make the prop drift. Both the tween's end and a disable go
 * through the same reset.
 */
#include "character/TappableProp.h"

#include <cmath>

#include "catalogue/SoundSwitch.h"
#include "platform/audio.h"
#include "room/RoomHolds.h"

namespace cubby {

std::vector<std::pair<const char*, PropMotion>> cubbyEnumNames(PropMotion) {
    return {{"wobble", PropMotion::Wobble},
            {"bounce", PropMotion::Bounce},
            {"swing", PropMotion::Swing},
            {"squash", PropMotion::Squash}};
}

CUBBY_COMPONENT(TappableProp) {
    b.field("motion", &TappableProp::motion);
    b.field("amount", &TappableProp::amount);
    b.field("duration", &TappableProp::duration);
}

namespace {

constexpr float kTwoPi = 6.2831853f;

// An amount of zero or below selects the motion's own size; a positive one is used as it stands,
// in the unit that motion works in.
float sizeOf(PropMotion m, float amount) {
    if (amount > 0) return amount;
    switch (m) {
        case PropMotion::Wobble:
            return 9;  // degrees
        case PropMotion::Swing:
            return 7;  // degrees
        case PropMotion::Bounce:
            return 0.3f;  // world units
        case PropMotion::Squash:
            return 0.09f;
    }
    return 0;
}

}  // namespace

// The checks run in order and the first that holds gives the reason. Suspended actions of the pet
// count as busy only when he does not sleep in this room, while a slap animation counts in either
// case.
const char* TappableProp::whyStill() {
    if (RoomHolds::panelOpen()) return "a pop-up is up";
    if (RoomHolds::advertUp()) return "an advert is up";
    if (RoomHolds::toolDragged) return "a bathroom tool is held";
    if (RoomHolds::petAsleep()) return "Cubby sleeps";
    const PetHolds& pet = RoomHolds::pet();
    if (pet.isPlayingSlapAnim || (pet.suspendActions && !RoomHolds::petSleepsHere()))
        return "Cubby is busy";
    return nullptr;
}

void TappableProp::start() {
    restPosition_ = transform().localPosition;
    restAngles_ = transform().localEulerAngles;
    restScale_ = transform().localScale;
}

void TappableProp::onPointerDown() {
    if (moving() || whyStill()) return;
    tween_ = Tween::value(gameObject(), 0, 1, duration > 0 ? duration : 0.7f,
                          [this](float t) { pose(t); }, {.onComplete = [this] { rest(); }});
    if (AudioSource* s = getComponent<AudioSource>(); s && SoundSwitch::isOn()) s->Play();
}

void TappableProp::onDisable() {
    // Without the reset, a prop disabled halfway through a swing would come back tilted.
    if (!moving()) return;
    Tween::cancel(tween_);
    rest();
}

// t runs from 0 to 1 over the movement; every motion dies away to the rest pose at t = 1.
void TappableProp::pose(float t) {
    const float a = sizeOf(motion, amount);
    const float fade = 1 - t;
    Transform& tr = transform();
    switch (motion) {
        case PropMotion::Wobble:
        case PropMotion::Swing: {
            // Both counts end on a half turn, where the sine is zero. A wobble of 9 degrees at t =
            // 0.1 has the sine at 1 and the squared fade at 0.81, so it tilts 7.29 degrees.
            const float turns = motion == PropMotion::Wobble ? 2.5f : 1.5f;
            Vec3 angles = restAngles_;
            angles.z += a * std::sin(kTwoPi * turns * t) * fade * fade;
            tr.localEulerAngles = angles;
            break;
        }
        // With a size of 0.3 the first hop peaks at 0.3 when t = 0.3, the prop is down at t = 0.6,
        // and the second peaks at 0.105 when t = 0.8.
        case PropMotion::Bounce: {
            // A hop and a smaller one, each a half sine; it lands between them.
            const float lift = t < 0.6f ? a * std::sin(3.14159265f * t / 0.6f)
                                        : 0.35f * a * std::sin(3.14159265f * (t - 0.6f) / 0.4f);
            tr.localPosition = restPosition_ + Vec3{0, lift, 0};
            break;
        }
        case PropMotion::Squash: {
            // The value goes negative as well, which makes the prop taller and narrower in
            // between. At t = 1/6 with 0.09 it is 0.075: width times 1.045, height times 0.925.
            const float s = a * std::sin(kTwoPi * 1.5f * t) * fade;
            tr.localScale = {restScale_.x * (1 + 0.6f * s), restScale_.y * (1 - s), restScale_.z};
            break;
        }
    }
}

void TappableProp::rest() {
    Transform& tr = transform();
    tr.localPosition = restPosition_;
    tr.localEulerAngles = restAngles_;
    tr.localScale = restScale_;
}

}  // namespace cubby
