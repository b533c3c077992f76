// Puts the toothbrush at its resting place for where the pet stands: under the shower while the
// shower is on, else by the washbasin; the tool then glides back there after a drag. Called from
// the scene (the brush button), never from code.
#pragma once

#include "platform/scene.h"

namespace cubby {

class ToothBrushFix : public Component {
  public:
    /// The toothbrush, carrying its ObjectMotion.
    Ref<GameObject> toothBrush;

    void FixToothBrush();
};

}  // namespace cubby
