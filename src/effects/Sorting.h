// Draws its object's picture above the lower sorting orders (order 4).
#pragma once

#include "platform/scene.h"

namespace cubby {

class Sorting : public Component {
  public:
    void start() override;
};

}  // namespace cubby
