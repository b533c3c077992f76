/*
 * Counts a lifetime down and moves a caller's value by a step that grows as the time left shrinks;
 * applyDefaults must run before the first step, or an unset TimeLimit of 0 would end the
 * transition at once.
 */
#include "effects/TimedTransition.h"

#include "platform/time.h"

namespace cubby {

CUBBY_COMPONENT(TimedTransition) {
    b.field("TimeLimit", &TimedTransition::TimeLimit);
    b.field("FadeType", &TimedTransition::FadeType);
    b.field("fadeInFact", &TimedTransition::fadeInFact);
}

void TimedTransition::applyDefaults() {
    if (TimeLimit == 0) TimeLimit = 10;
    if (FadeType == 0) FadeType = 1;
}

bool TimedTransition::step(float& v, bool holdAtZero) {
    float dt = Time::deltaTime();
    TimeLimit -= dt;
    if (TimeLimit <= 0) {
        destroy(gameObject());
        return false;
    }
    if (holdAtZero && FadeType == 1 && v <= 0) {
        v = 0;
        return true;
    }
    // With 5 s left, a factor of 0.2, a 0.1 s frame and FadeType 1, the value drops by 0.04. The
    // return above keeps the time left positive here.
    v += (-10 / TimeLimit) * fadeInFact * dt * static_cast<float>(FadeType);
    if (holdAtZero && FadeType == 1 && v < 0) v = 0;
    return true;
}

}  // namespace cubby
