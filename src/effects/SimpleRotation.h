// Eases its object back to upright: whatever turned it, each frame closes about 3 % of the
// remaining turn (so the approach depends on the frame rate, and it never snaps). It also turns
// the screen to landscape, as the scenes that use it are.
#pragma once

#include "platform/scene.h"

namespace cubby {

class SimpleRotation : public Component {
  public:
    /// The rotation it eases to (Euler degrees); upright.
    Vec3 target;

    void start() override;
    void update() override;

    /// One easing step of the Euler angles `from` towards upright by `factor`, through the
    /// normalized blend of their rotations.
    static Vec3 easeTowardsUpright(Vec3 from, float factor);
};

}  // namespace cubby
