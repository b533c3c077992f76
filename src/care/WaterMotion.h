// The bath water draining: its object sinks 0.03 units a second and stops at y = -0.25.
#pragma once

#include "platform/scene.h"

namespace cubby {

class WaterMotion : public Component {
  public:
    /// World units a second.
    static constexpr float kSinkSpeed = 0.03f;
    /// The lowest the water goes (world y).
    static constexpr float kLowest = -0.25f;

    void update() override;
};

}  // namespace cubby
