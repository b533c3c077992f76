// Fits a sprite to the visible width of the main camera (vertical scale 2).
#pragma once

#include "platform/scene.h"

namespace cubby {

class Scale : public Component {
  public:
    void Resize();

    void start() override;
};

}  // namespace cubby
