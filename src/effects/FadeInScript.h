// A picture that fades in (FadeType -1, from transparent) or out, then goes away with its object.
#pragma once

#include "effects/TimedTransition.h"

namespace cubby {

class FadeInScript : public TimedTransition {
  public:
    Color materialColor;

    FadeInScript() { fadeInFact = 0.06f; }
    void start() override;
    void update() override;

  private:
    void apply();
};

}  // namespace cubby
