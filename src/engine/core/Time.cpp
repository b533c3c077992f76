/*
 * Moves real and game time forward by one frame; a hold stops the game side while real time goes
 * on.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace cubby {

void Time::advance(float realStep) {
    unscaledDeltaTime_ = realStep;
    unscaledTime_ += realStep;
    // The cap comes before the scale: a 0.5 s stall at time scale 2 gives 1/3 * 2, about 0.67 s.
    float scaled = held_ ? 0.0f : std::min(realStep, maximumDeltaTime_) * timeScale_;
    frameDelta_ = scaled;
    deltaTime_ = scaled;
    time_ += scaled;
    ++frameCount_;
    if (!held_) ++gameFrameCount_;
}

void Time::setInFixedStep(bool inFixed) {
    deltaTime_ = inFixed ? fixedDeltaTime_ * (timeScale_ > 0 && !held_ ? 1.0f : 0.0f) : frameDelta_;
}

void Time::reset() {
    time_ = unscaledTime_ = levelLoadTime_ = 0;
    deltaTime_ = unscaledDeltaTime_ = frameDelta_ = 0;
    timeScale_ = 1;
    fixedDeltaTime_ = 0.02f;
    maximumDeltaTime_ = 1.0f / 3;
    frameCount_ = gameFrameCount_ = 0;
    held_ = false;
    targetFrameRate_ = 60;
}

}  // namespace cubby
