// The timing the shape and fade transitions share: a lifetime that counts down (0 in content
// means 10 s) after which the transition's object is destroyed, and a value that moves faster
// as the time runs out, by (-10 / time left) x fadeInFact x frame time x FadeType: FadeType 1
// closes (the value goes down), -1 opens (it starts from 0 and goes up).
#pragma once

#include "platform/scene.h"

namespace cubby {

class TimedTransition : public Component {
  public:
    float TimeLimit = 0;
    int FadeType = 0;
    float fadeInFact = 0.2f;

  protected:
    /// The defaults of TimeLimit and FadeType.
    void applyDefaults();
    /// One frame of the rule on `v`; false once the object has been destroyed. `holdAtZero`:
    /// a closing value that reached 0 stays there.
    bool step(float& v, bool holdAtZero);
};

}  // namespace cubby
