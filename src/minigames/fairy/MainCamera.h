// The fairy game's camera: it rises in steps, over a second, as the bird climbs.
#pragma once

#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class MainCamera : public Component {
  public:
    static inline Ref<MainCamera> instance;

    void awake() override;
    void MoveCameraUp(float y);
    Routine rise(Vec3 from, Vec3 to);
};

}  // namespace cubby
