#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"

namespace cubby::audio {
namespace {

// The gain comes back up with a time constant of 80 ms.
const float kRelease = 1.0f - std::exp(-1.0f / (0.08f * static_cast<float>(Mixer::kRate)));

}  // namespace

void Limiter::process(float& left, float& right) {
    // The state is how far below full gain it is: that decays without losing precision near 1.
    cut_ *= 1.0f - kRelease;
    if (cut_ < 1e-5f) cut_ = 0;  // a quiet mix passes sample for sample again
    float gain = 1.0f - cut_;
    const float peak = std::max(std::fabs(left), std::fabs(right)) * gain;
    if (peak > kCeiling) {
        gain *= kCeiling / peak;
        cut_ = 1.0f - gain;
    }
    if (cut_ == 0) return;
    left = std::clamp(left * gain, -kCeiling, kCeiling);
    right = std::clamp(right * gain, -kCeiling, kCeiling);
}

}  // namespace cubby::audio
