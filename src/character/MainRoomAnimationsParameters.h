// The clip events of a main-room toy's animated child (ToyClipEvents): the end of a clip also
// stops the sprite animator, and the sprite operations leave a disabled one alone.
#pragma once

#include "character/ToyClipEvents.h"

namespace cubby {

class MainRoomAnimationsParameters : public ToyClipEvents {
  public:
    MainRoomAnimationsParameters() { onlyAnEnabledSpriteAnimator = true; }

  private:
    void afterTheEnd() override { StopSpriteAnimation(); }
};

}  // namespace cubby
