/*
 * Each update turns the pointer's state into a speed and adds it to the model's y angle, while the
 * operations at the end let an animation lock the arrows and change the look. The look number and
 * count are read from the wardrobe's shared instance, so this class keeps no copy of them.
 */
#include "care/CharacterHolderScript.h"

#include "care/ChoseTextureButtons.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/time.h"

namespace cubby {

CUBBY_COMPONENT(CharacterHolderScript) {
    b.field("LeftArrow", &CharacterHolderScript::LeftArrow);
    b.field("RightArrow", &CharacterHolderScript::RightArrow);
    b.field("rotationSpeed", &CharacterHolderScript::rotationSpeed);
    b.field("lerpSpeed", &CharacterHolderScript::lerpSpeed);
    b.field("theSpeed", &CharacterHolderScript::theSpeed);
    b.field("avgSpeed", &CharacterHolderScript::avgSpeed);
    b.field("isDragging", &CharacterHolderScript::isDragging);
    b.field("model", &CharacterHolderScript::model);
    b.op("DisableInput", &CharacterHolderScript::DisableInput);
    b.op("EnableInput", &CharacterHolderScript::EnableInput);
    b.op("SetTexture", &CharacterHolderScript::SetTexture);
}

namespace {
// The clamp keeps a long frame from overshooting: a t of 1.25 becomes 1 and lands on b.
Vec3 lerp(Vec3 a, Vec3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
}
}  // namespace

void CharacterHolderScript::update() {
    if (Input::getMouseButtonDown(0)) isDragging = true;
    if (Input::getMouseButtonUp(0)) isDragging = false;
    float dt = Time::deltaTime();
    if (Input::getMouseButton(0) && isDragging) {
        theSpeed = {-Input::getAxis("Mouse X"), 0, 0};
        avgSpeed = lerp(avgSpeed, theSpeed, 5 * dt);
    } else {
        if (isDragging) {
            isDragging = false;
            theSpeed = avgSpeed;
        }
        // Closes part of the gap to 0.5 each frame, about 1/60 of it at 60 fps with lerpSpeed 1.
        theSpeed = lerp(theSpeed, {0.5f, 0.5f, 0.5f}, lerpSpeed * dt);
    }
    // About the camera's up, which is the world's vertical in the wardrobe.
    GameObject* turned = model ? model.get() : gameObject();
    // The speed is per update, not per second: settled at 0.5 with rotationSpeed 4, the model
    // turns 2 degrees each time. Only x is used.
    turned->transform.localEulerAngles.y += theSpeed.x * rotationSpeed;
    // Keeps the angle from 0 up to 360, so 359 + 2 becomes 1. One correction is enough while a
    // single update turns less than a full circle.
    if (turned->transform.localEulerAngles.y >= 360) turned->transform.localEulerAngles.y -= 360;
    if (turned->transform.localEulerAngles.y < 0) turned->transform.localEulerAngles.y += 360;
}

// Without this, a button still held when the object comes back would go on dragging; now it takes
// a fresh press.
void CharacterHolderScript::onDisable() {
    isDragging = false;
}

void CharacterHolderScript::DisableInput() {
    if (Button* b = LeftArrow.get()) b->interactable = false;
    if (Button* b = RightArrow.get()) b->interactable = false;
}

// Unlocks only the arrows that lead somewhere. With two looks, number 0 frees the right arrow and
// number 1 the left; with no wardrobe both stay locked.
void CharacterHolderScript::EnableInput() {
    ChoseTextureButtons* w = ChoseTextureButtons::instance.get();
    int n = w ? w->textureNumber : 0;
    int count = w ? w->lookCount() : 1;
    if (Button* b = LeftArrow.get()) b->interactable = n != 0;
    if (Button* b = RightArrow.get()) b->interactable = n != count - 1;
}

void CharacterHolderScript::SetTexture() {
    if (ChoseTextureButtons* w = ChoseTextureButtons::instance.get()) w->SetTexture();
}

}  // namespace cubby
