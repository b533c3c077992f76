// The bathroom's draggable tools: the toothbrush, the toilet door, the shower head and the scrub.
// While any of them is held, `bathroomObjectsDragged` keeps the pet's touches and its voice loop
// out of the way.
#pragma once

#include "engine/scene/Component.h"

namespace cubby {

class ObjectMotion : public Component {
  public:
    /// A bathroom tool is held by the finger.
    static inline bool bathroomObjectsDragged = false;
};

}  // namespace cubby
