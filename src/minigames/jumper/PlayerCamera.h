// The jumping game's camera: it follows the figure up and down with a smoothed lag, keeps
// x = 0 and never goes below y = 4.83. The manager switches it off at game over.
#pragma once

#include "platform/scene.h"

namespace cubby {

class PlayerCamera : public Component {
  public:
    /// Seconds the smoothing takes to catch up.
    float dampTime = 0.5f;
    /// The smoothing's state.
    Vec3 velocity;
    Ref<GameObject> target;

    void update() override;
};

/// A critically damped step from `current` towards `target` (the smoothing's state in
/// `velocity`), as a spring that never overshoots.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace cubby
