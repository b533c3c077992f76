#include "effects/LargeShapeTransition.h"

namespace cubby {

CUBBY_COMPONENT(LargeShapeTransition) {
    b.base<TimedTransition>();
    b.field("Shape", &LargeShapeTransition::Shape);
    b.field("initalScale", &LargeShapeTransition::initalScale);
}

void LargeShapeTransition::start() {
    if (FadeType == -1) initalScale = 0;
    applyDefaults();
}

void LargeShapeTransition::update() {
    if (!step(initalScale, true)) return;
    // The shape lies in the screen's plane, so the iris opens and closes across x and y.
    if (GameObject* s = Shape.get()) s->transform.localScale = {initalScale, initalScale, 1};
}

}  // namespace cubby
