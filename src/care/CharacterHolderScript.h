// The wardrobe's model on its stand: it spins slowly by itself, follows a drag of the pointer,
// eases back to the slow spin when let go, and relays the slide animation's events (the arrows
// are locked while a look slides in).
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace cubby {

class CharacterHolderScript : public Component {
  public:
    Ref<Button> LeftArrow, RightArrow;
    float rotationSpeed = 4;
    float lerpSpeed = 1;
    Vec3 theSpeed;
    Vec3 avgSpeed;
    bool isDragging = false;
    /// What turns (the model below this object); this object itself when unset.
    Ref<GameObject> model;

    void update() override;
    void onDisable() override;

    void DisableInput();
    void EnableInput();
    void SetTexture();
};

}  // namespace cubby
