// A cloud of the fairy game's sky: it drifts towards its target point and, once there, jumps
// back behind the other cloud, so two clouds leapfrog for ever.
#pragma once

#include "platform/scene.h"

namespace cubby {

class CloudAnimation : public Component {
  public:
    Ref<GameObject> targetCloud;
    Vec3 targetVector = {10, 8, 0};

    void update() override;
};

}  // namespace cubby
