// A placeholder for the bathroom's draggable tools (the toothbrush, the toilet door, the shower
// head, the scrub), which are not built yet: for now only their shared flag exists.
// `bathroomObjectsDragged` will be up while a tool is held; the pet's touches and its voice loop
// already read it, and nothing sets it yet.
#pragma once

#include "platform/scene.h"

namespace cubby {

class ObjectMotion : public Component {
  public:
    /// A bathroom tool is held by the finger.
    static inline bool bathroomObjectsDragged = false;
};

}  // namespace cubby
