// A star that spins about the vertical axis at 70 degrees a second, tilted 100 degrees.
#pragma once

#include "platform/scene.h"

namespace cubby {

class RotateStars : public Component {
  public:
    void update() override;
};

}  // namespace cubby
