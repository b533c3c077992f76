// Easing curves for tweens: each maps the share of the tween's time gone (0 .. 1) to the share
// of the way to the target. All start at 0 and end at 1, except Punch, which swings out to the
// target and back and settles where it started (a "pop" on a button).
#pragma once

#include <utility>
#include <vector>

namespace cubby {

enum class Ease {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInOutSine,
    EaseOutBack,  // overshoots the target a little, then settles on it
    Punch,        // out to the target and back to the start, in damped swings
};
std::vector<std::pair<const char*, Ease>> cubbyEnumNames(Ease);

/// The curve's value at `t` in 0 .. 1 (clamped).
float evaluateEase(Ease ease, float t);

}  // namespace cubby
