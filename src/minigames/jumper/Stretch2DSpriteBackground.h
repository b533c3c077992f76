// Stretches a sprite to fill the main camera's view in both directions.
#pragma once

#include "platform/scene.h"

namespace cubby {

class Stretch2DSpriteBackground : public Component {
  public:
    void start() override;
};

}  // namespace cubby
