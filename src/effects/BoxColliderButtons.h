// A touchable toy: released over, the objects named "Object3" and "Thing1" set the trigger
// "Interact" on the state machine below them; other names do nothing.
#pragma once

#include "platform/scene.h"

namespace cubby {

class BoxColliderButtons : public Component {
  public:
    static inline Ref<BoxColliderButtons> instance;

    void start() override;
    void onPointerUpAsButton() override;
};

}  // namespace cubby
