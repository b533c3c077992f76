#include "character/CubbyLife.h"

#include <algorithm>
#include <cmath>

#include "platform/animation.h"
#include "platform/time.h"
#include "room/RoomHolds.h"

namespace cubby {

CUBBY_COMPONENT(CubbyLife) {
    b.field("blinkEveryMin", &CubbyLife::blinkEveryMin);
    b.field("blinkEveryMax", &CubbyLife::blinkEveryMax);
    b.field("blinkSeconds", &CubbyLife::blinkSeconds);
    b.field("watchTilt", &CubbyLife::watchTilt);
    b.field("watchGlance", &CubbyLife::watchGlance);
}

namespace {
constexpr const char* kEyes = "Puppet/Torso/head/Eyes";
}

void CubbyLife::start() {
    GameObject* g = gameObject();
    head_ = g->findChild("Puppet/Torso/head");
    eyes_ = g->findChild(kEyes);
    eyeL_ = g->findChild(std::string(kEyes) + "/eyeL");
    eyeR_ = g->findChild(std::string(kEyes) + "/eyeR");
    eyeLClosed_ = g->findChild(std::string(kEyes) + "/eyeLClosed");
    eyeRClosed_ = g->findChild(std::string(kEyes) + "/eyeRClosed");
    if (!eyeL_ || !eyeR_ || !eyeLClosed_ || !eyeRClosed_)
        Log::line("CubbyLife on \"" + g->path() +
                  "\": the rig has no eyeL/eyeR and eyeLClosed/eyeRClosed under " + kEyes +
                  "; Cubby does not blink of his own.");
    untilBlink_ = nextGap();
}

// A small generator of its own, so that blinking draws nothing from the game's random numbers.
float CubbyLife::nextGap() {
    rng_ = rng_ * 1664525u + 1013904223u;
    const float u = static_cast<float>(rng_ >> 8) / 16777216.0f;
    return blinkEveryMin + (blinkEveryMax - blinkEveryMin) * u;
}

bool CubbyLife::eyesOpenInClip() const {
    return eyeL_ && eyeR_ && eyeLClosed_ && eyeRClosed_ && eyeL_->activeSelf() &&
           eyeR_->activeSelf() && !eyeLClosed_->activeSelf() && !eyeRClosed_->activeSelf();
}

void CubbyLife::lateUpdate() {
    const float dt = Time::deltaTime();
    watchTv(dt);
    blink(dt);
}

void CubbyLife::blink(float dt) {
    if (blinkLeft_ > 0) {
        blinkLeft_ -= dt;
        if (blinkLeft_ <= 0) {
            untilBlink_ = twice_ ? 0.18f : nextGap();
            twice_ = false;
            return;  // the clip opens them again from the next frame on
        }
    } else {
        untilBlink_ -= dt;
        if (untilBlink_ > 0 || !eyesOpenInClip()) return;
        blinkLeft_ = blinkSeconds;
        twice_ = !twice_ && nextGap() < blinkEveryMin + 0.2f * (blinkEveryMax - blinkEveryMin);
    }
    if (!eyesOpenInClip()) {  // the clip shut them (or changed the face) meanwhile
        blinkLeft_ = 0;
        untilBlink_ = nextGap();
        return;
    }
    eyeL_->setActive(false);
    eyeR_->setActive(false);
    eyeLClosed_->setActive(true);
    eyeRClosed_->setActive(true);
}

// Only over the idle clip, which sets the head's tilt and the eyes' place every frame: there
// the turn is added to what the clip set, and is gone again when he stops watching.
void CubbyLife::watchTv(float dt) {
    const Animation* clips = getComponent<Animation>();
    const bool idle = clips && clips->IsPlaying("Idle");
    const float target = RoomHolds::tvOn && idle ? 1.0f : 0.0f;
    watch_ = target + (watch_ - target) * std::exp(-dt / 0.25f);
    if (std::fabs(watch_ - target) < 1e-3f) watch_ = target;
    if (watch_ <= 0 || !idle) {
        if (!idle) watch_ = 0;
        return;
    }
    if (!tv_) {
        GameObject* tv = GameObject::find("TV");
        tv_ = tv;
    }
    GameObject* head = head_.get();
    GameObject* eyes = eyes_.get();
    if (!head || !eyes || !tv_) return;
    // Towards the TV: a tilt to its side (positive turns the head's top to the left) and the
    // eyes after it, a little up at the screen.
    const float side = tv_->transform.position().x < gameObject()->transform.position().x ? 1 : -1;
    const float w = watch_ * watch_ * (3 - 2 * watch_);
    head->transform.localEulerAngles.z += side * watchTilt * w;
    eyes->transform.localPosition.x -= side * watchGlance * w;
    eyes->transform.localPosition.y += 0.02f * w;
}

}  // namespace cubby
