// The clip events of a playground toy's animated child (ToyClipEvents): the end of a clip also
// stops the particle effect of the playground toy set up last.
#pragma once

#include "character/ToyClipEvents.h"

namespace cubby {

class PlaygroundAnimationsParameters : public ToyClipEvents {
  private:
    void afterTheEnd() override;
};

}  // namespace cubby
