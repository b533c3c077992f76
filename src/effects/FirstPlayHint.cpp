/*
 * Runs a small state machine that waits for a condition, counts a delay, shows an object and hides
 * it again. Stages move forward from Waiting through Delay to Showing and Done, except that losing
 * the condition during the delay leads back to Waiting. One clock serves both timed stages and is
 * set to zero on entering each. Done is final for this component.
 */
#include "effects/FirstPlayHint.h"

#include <cmath>

#include "platform/input.h"
#include "platform/store.h"
#include "platform/time.h"

namespace cubby {

CUBBY_COMPONENT(FirstPlayHint) {
    b.field("key", &FirstPlayHint::key);
    b.field("hint", &FirstPlayHint::hint);
    b.field("waitFor", &FirstPlayHint::waitFor);
    b.field("delay", &FirstPlayHint::delay);
    b.field("showFor", &FirstPlayHint::showFor);
    b.field("hideOnPress", &FirstPlayHint::hideOnPress);
    b.field("hideOnTilt", &FirstPlayHint::hideOnTilt);
    b.field("showing", &FirstPlayHint::showing);
}

namespace {
/// A tilt that counts as the player steering (a quarter of the way over).
constexpr float kTilt = 0.25f;
/// How long a press or tilt is not taken as the answer once the hint is up, so the child sees
/// it even when a finger is already on the screen.
constexpr float kSeen = 0.6f;
}  // namespace

void FirstPlayHint::start() {
    if (!hint) {
        Log::line("FirstPlayHint on \"" + gameObject()->name +
                  "\": no \"hint\" object is set, so there is nothing to show.");
        stage_ = Stage::Done;
        return;
    }
    hint->setActive(false);
    // A missing key leaves the stage at Waiting, so the hint still runs; a key already saved ends
    // it here, with the object hidden just above.
    if (key.empty())
        Log::line("FirstPlayHint on \"" + gameObject()->name +
                  "\": no \"key\" is set, so the hint shows at every play.");
    else if (PlayerPrefs::HasKey(key))
        stage_ = Stage::Done;
}

void FirstPlayHint::end() {
    if (GameObject* h = hint.get()) h->setActive(false);
    showing = false;
    stage_ = Stage::Done;
}

void FirstPlayHint::update() {
    if (stage_ == Stage::Done) return;
    const bool ready = !waitFor || waitFor->activeInHierarchy();
    const float dt = Time::unscaledDeltaTime();
    switch (stage_) {
        case Stage::Waiting:
            if (ready) {
                stage_ = Stage::Delay;
                clock_ = 0;
            }
            break;
        case Stage::Delay:
            if (!ready) {
                // The clock starts again from zero when the object returns, so the delay must pass
                // in one unbroken stretch.
                stage_ = Stage::Waiting;
                break;
            }
            clock_ += dt;
            if (clock_ >= delay) {
                if (GameObject* h = hint.get()) h->setActive(true);
                // The key is saved when the hint appears and not when it ends, so a game left
                // halfway through the hint still counts as having shown it.
                if (!key.empty()) PlayerPrefs::SetInt(key, 1);
                showing = true;
                stage_ = Stage::Showing;
                clock_ = 0;
            }
            break;
        case Stage::Showing: {
            clock_ += dt;
            // A device already tilted by 0.25 or more when the hint appears ends it at 0.6 s, not
            // at once. The time limit and the loss of the condition are not held back by that
            // wait.
            const bool answered =
                clock_ >= kSeen && ((hideOnPress && Input::getMouseButtonDown(0)) ||
                                    (hideOnTilt && std::abs(Input::acceleration().x) >= kTilt));
            if (!ready || answered || clock_ >= showFor) end();
            break;
        }
        case Stage::Done:
            break;
    }
}

}  // namespace cubby
