/*
 * Turns the wardrobe's model and draws the turn as a change of width. Each update derives a speed
 * from the pointer or from the idle spin, adds it to turnAngle, and lets drawTurn set the scale
 * and choose front or back pictures. start must record the model's own width before the first
 * draw, since drawing overwrites that scale. The arrow and texture events work through
 * ChoseTextureButtons' instance, which holds the looks.
 */
#include "care/CharacterHolderScript.h"

#include <cmath>

#include "care/ChoseTextureButtons.h"
#include "care/CubbyLook.h"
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
    b.field("turnAngle", &CharacterHolderScript::turnAngle);
    b.field("minWidth", &CharacterHolderScript::minWidth);
    b.op("DisableInput", &CharacterHolderScript::DisableInput);
    b.op("EnableInput", &CharacterHolderScript::EnableInput);
    b.op("SetTexture", &CharacterHolderScript::SetTexture);
}

namespace {
// t is clamped to 0..1 so that a long frame cannot overshoot: with a factor of 5 and dt = 0.3, t
// would be 1.5 and is taken as 1.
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
        // The sign is reversed, so a positive pointer movement lowers the turn angle.
        theSpeed = {-Input::getAxis("Mouse X"), 0, 0};
        avgSpeed = lerp(avgSpeed, theSpeed, 5 * dt);
    } else {
        if (isDragging) {
            isDragging = false;
            theSpeed = avgSpeed;
        }
        // The idle target of 0.5 times the default rotationSpeed of 4 is 2 degrees per update, a
        // full turn in 180 updates. lerpSpeed sets how quickly the speed settles there.
        theSpeed = lerp(theSpeed, {0.5f, 0.5f, 0.5f}, lerpSpeed * dt);
    }
    // About the camera's up, which is the world's vertical in the wardrobe.
    turnAngle = std::fmod(turnAngle + theSpeed.x * rotationSpeed, 360.0f);
    // fmod keeps the sign of its input, so a backward turn to -10 becomes 350 here.
    if (turnAngle < 0) turnAngle += 360;
    drawTurn();
}

GameObject* CharacterHolderScript::turned() {
    return model ? model.get() : gameObject();
}

void CharacterHolderScript::start() {
    // Read once, before drawTurn changes the scale; reading it later would squash an already
    // squashed width. abs drops a mirroring set in the scene, because the sign is used to show the
    // back.
    ownWidth_ = std::abs(turned()->transform.localScale.x);
    drawTurn();
}

// A release that happens while the object is disabled is not seen by update, so the drag ends
// here. After re-enabling, a new press is needed to drag.
void CharacterHolderScript::onDisable() {
    isDragging = false;
}

// With minWidth 0.4: 0 degrees gives 1, 60 gives 0.4 + 0.6 * 0.5 = 0.7, 120 gives -0.7 and 180
// gives -1. At the side the value jumps from about 0.4 to about -0.4 and never passes through 0.
float CharacterHolderScript::drawnWidth(float degrees, float minWidth) {
    float c = std::cos(degrees * 3.14159265f / 180.0f);
    float w = minWidth + (1 - minWidth) * std::abs(c);
    return c < 0 ? -w : w;
}

void CharacterHolderScript::drawTurn() {
    GameObject* m = turned();
    float w = drawnWidth(turnAngle, minWidth);
    m->transform.localScale.x = ownWidth_ * w;
    showBack(m, w < 0);
}

namespace {
// Searches depth first, starting with g itself; the first object of that name wins, and null means
// none was found.
GameObject* partOf(GameObject* g, std::string_view name) {
    if (g->name == name) return g;
    for (GameObject* c : g->transform.children())
        if (GameObject* f = partOf(c, name)) return f;
    return nullptr;
}
}  // namespace

void CharacterHolderScript::TurnedPart::turn(bool toBack) {
    auto* r = part ? part->getComponent<SpriteRenderer>() : nullptr;
    if (!r || !r->sprite) return;
    // A sprite other than the known back is a front not yet swapped, so the steady case ends on
    // this comparison without loading anything.
    if (toBack && r->sprite != back) {
        // A new front (the start, or a look put on): its back comes from the same folder.
        const std::string folder = CubbyLook::folderOf(r->sprite.get());
        // For the part "earL" the file is "earLBack.svg" in the front's folder. If the folder or
        // picture is not found, the part keeps its front.
        auto b = folder.empty() ? nullptr : Assets::load<Sprite>(folder + name + "Back.svg");
        if (!b) return;
        front = r->sprite;
        back = b;
        r->sprite = back;
    } else if (!toBack && back && r->sprite == back) {
        // Reached when the sprite is still the back put there earlier; a look dressed in the
        // meantime is left alone.
        r->sprite = front;
    }
}

void CharacterHolderScript::showBack(GameObject* m, bool back) {
    // The parts are searched for in the first model drawn and then kept, so `model` has to be set
    // before start.
    if (!partsFound_) {
        partsFound_ = true;
        for (TurnedPart& p : parts_) p.part = partOf(m, p.name);
    }
    // Every frame while the back shows: a look put on during the turn brings the front pictures.
    for (TurnedPart& p : parts_) p.turn(back);
    // What follows runs just when the side changes, not on each update.
    if (back == backShown_) return;
    backShown_ = back;
    for (const char* face : {"Eyes", "Mouth"})
        if (GameObject* g = partOf(m, face)) g->setActive(!back);
    if (GameObject* tail = partOf(m, "tail"))
        if (auto* r = tail->getComponent<SpriteRenderer>()) {
            // Saved before it is overwritten. backShown_ begins false, so the first change is
            // always to the back and tailOrder_ is filled before it is restored.
            if (back) tailOrder_ = r->sortingOrder;
            // Seen from behind the tail is in front of the body and arms, under the head.
            r->sortingOrder = back ? 145 : tailOrder_;
        }
}

void CharacterHolderScript::DisableInput() {
    if (Button* b = LeftArrow.get()) b->interactable = false;
    if (Button* b = RightArrow.get()) b->interactable = false;
}

void CharacterHolderScript::EnableInput() {
    // The arrows go round the looks, so both work whenever there is another look to show.
    ChoseTextureButtons* w = ChoseTextureButtons::instance.get();
    // With one look, or before the wardrobe's start has set its instance, the arrows stay locked.
    bool another = w && w->lookCount() > 1;
    if (Button* b = LeftArrow.get()) b->interactable = another;
    if (Button* b = RightArrow.get()) b->interactable = another;
}

// The arrows just change the look's number; this event from the slide is what puts its pictures on
// the model.
void CharacterHolderScript::SetTexture() {
    if (ChoseTextureButtons* w = ChoseTextureButtons::instance.get()) w->SetTexture();
}

}  // namespace cubby
