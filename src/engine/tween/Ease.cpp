/*
 * Computes easing curves as pure functions of clamped time; the one shared state is the punch
 * curve's peak, measured on first use and then reused to scale it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Math.h"

namespace cubby {
namespace {

// A damped swing that is 0 at both ends; scaled so that its first swing reaches 1.
float punchRaw(float t) {
    return std::exp(-4.0f * t) * std::sin(13.0f * t) * (1.0f - t);
}

float punchPeak() {
    // Found by sampling rather than written as a constant, so changing the numbers in punchRaw
    // rescales the curve by itself.
    static const float peak = [] {
        float m = 0;
        for (int i = 0; i <= 2000; ++i) m = std::max(m, punchRaw(static_cast<float>(i) / 2000.0f));
        return m;
    }();
    return peak;
}

}  // namespace

// The argument's value is ignored; its type picks the overload. A new curve must be added here by
// hand.
std::vector<std::pair<const char*, Ease>> cubbyEnumNames(Ease) {
    return {{"Linear", Ease::Linear},
            {"EaseInQuad", Ease::EaseInQuad},
            {"EaseOutQuad", Ease::EaseOutQuad},
            {"EaseInOutQuad", Ease::EaseInOutQuad},
            {"EaseInOutSine", Ease::EaseInOutSine},
            {"EaseOutBack", Ease::EaseOutBack},
            {"Punch", Ease::Punch}};
}

float evaluateEase(Ease ease, float t) {
    t = clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseInQuad:
            return t * t;
        case Ease::EaseOutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::EaseInOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::EaseInOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::EaseOutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1, u = t - 1;
            // Peaks near 1.1 at t of about 0.58.
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::Punch:
            // Goes negative once t passes pi/13, about 0.24, where the sine changes sign.
            return t <= 0 || t >= 1 ? 0.0f : punchRaw(t) / punchPeak();
    }
    return t;
}

}  // namespace cubby
