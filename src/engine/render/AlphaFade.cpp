/*
 * Holds the clock of one fade and turns elapsed time into an alpha along a straight line.
 */
#include "engine/render/AlphaFade.h"

#include "engine/core/Time.h"

namespace cubby {

void AlphaFade::start(float from, float to, float duration, bool ignoreTimeScale) {
    from_ = from;
    to_ = to;
    duration_ = duration < 0 ? 0 : duration;
    elapsed_ = 0;
    ignoreTimeScale_ = ignoreTimeScale;
    active_ = true;
}

float AlphaFade::step() {
    elapsed_ += ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Tested before the division below, so a zero duration never divides by zero.
    if (elapsed_ >= duration_) {
        active_ = false;
        return to_;
    }
    return from_ + (to_ - from_) * (elapsed_ / duration_);
}

}  // namespace cubby
