// The wardrobe's model on its stand: it spins slowly by itself, follows a drag of the pointer,
// eases back to the slow spin when let go, and relays the slide animation's events (the arrows
// are locked while a look slides in).
//
// The model is a flat cut-out, and a flat picture turned about the vertical is a thin line when
// it is edge-on. So the turn is drawn, not projected: the angle (`turnAngle`) moves at the
// written speed, and the model is squashed to a width that follows the angle's cosine but never
// goes below `minWidth` of its own; while the angle is past the side (the back to the viewer),
// the model is mirrored and shows its back: the head and body take their back pictures, the face
// is hidden and the tail comes in front.
#pragma once

#include <memory>

#include "platform/render.h"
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
    /// The model's turn about the vertical, degrees in [0, 360): 0 faces the viewer.
    float turnAngle = 0;
    /// The narrowest the drawn model gets, as a part of its own width.
    float minWidth = 0.4f;
    /// What turns (the model below this object); this object itself when unset.
    Ref<GameObject> model;

    void start() override;
    void update() override;
    void onDisable() override;

    /// The drawn width for a turn angle, as a part of the model's own width: negative while the
    /// back is shown (mirrored).
    static float drawnWidth(float degrees, float minWidth);

    void DisableInput();
    void EnableInput();
    void SetTexture();

  private:
    GameObject* turned();
    /// Draws the model at `turnAngle`.
    void drawTurn();
    void showBack(GameObject* model, bool back);

    /// A part with a back picture, and the pictures it swaps between (found once, so that a
    /// steady turn only compares pointers).
    struct TurnedPart {
        const char* name;
        Ref<GameObject> part;
        std::shared_ptr<Sprite> front, back;
        void turn(bool toBack);
    };
    TurnedPart parts_[4] = {
        {"head", {}, {}, {}}, {"body", {}, {}, {}}, {"earL", {}, {}, {}}, {"earR", {}, {}, {}}};
    bool partsFound_ = false;
    float ownWidth_ = 0;  // the model's scale.x as the scene set it
    bool backShown_ = false;
    int tailOrder_ = 0;
};

}  // namespace cubby
