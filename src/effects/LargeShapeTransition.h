// An iris: one shape grows from nothing or shrinks to nothing, then the transition goes away.
#pragma once

#include "effects/TimedTransition.h"

namespace cubby {

class LargeShapeTransition : public TimedTransition {
  public:
    Ref<GameObject> Shape;
    float initalScale = 3;

    void start() override;
    void update() override;
};

}  // namespace cubby
