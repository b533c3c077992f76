/*
 * Moves the main camera away from its place by one view size, puts a cover picture there, and
 * brings the camera back at a constant speed. The start hook stores the original position, builds
 * the cover and makes the jump; the update then steps the camera against the chosen direction
 * until it passes the stored position. The last step sets that position exactly and destroys the
 * transition's object.
 */
#include "effects/TranslationTransitionScript.h"

#include <cstdio>

#include "platform/screen.h"
#include "platform/time.h"

namespace cubby {

CUBBY_COMPONENT(TranslationTransitionScript) {
    b.field("Speed", &TranslationTransitionScript::Speed);
    b.field("TranslationDirection", &TranslationTransitionScript::TranslationDirection);
    b.field("MaskTexture", &TranslationTransitionScript::MaskTexture);
    b.field("camPos", &TranslationTransitionScript::camPos);
    b.field("camInitialPos", &TranslationTransitionScript::camInitialPos);
    b.field("ScreenSize", &TranslationTransitionScript::ScreenSize);
    b.field("mask", &TranslationTransitionScript::mask);
    b.field("sortingOrder", &TranslationTransitionScript::sortingOrder);
}

// This is the side the camera jumps to; the update multiplies it by a negative speed to come back.
Vec3 TranslationTransitionScript::unit() const {
    switch (TranslationDirection) {
        case TRASLATION_DIRECTION::RIGHT:
            return {1, 0, 0};
        case TRASLATION_DIRECTION::UP:
            return {0, 1, 0};
        case TRASLATION_DIRECTION::DOWN:
            return {0, -1, 0};
        default:
            return {-1, 0, 0};
    }
}

void TranslationTransitionScript::start() {
    Camera* cam = Camera::main();
    if (!cam) {
        Log::line("TranslationTransitionScript on \"" + gameObject()->path() +
                  "\": there is no main camera to slide; the transition ends.");
        destroy(gameObject());
        return;
    }
    camPos = camInitialPos = cam->transform().position();
    // After this only the four named directions remain, so the default branches of the switches
    // stand for LEFT.
    if (static_cast<int>(TranslationDirection) < 1 || static_cast<int>(TranslationDirection) > 4)
        TranslationDirection = TRASLATION_DIRECTION::LEFT;
    if (Speed == 0) Speed = 10;
    char buf[48];
    std::snprintf(buf, sizeof buf, "Speed=%g", static_cast<double>(Speed));
    Log::debug(buf);
    // The world point of the far screen corner is doubled, which gives the full view size for a
    // camera centred on the origin: a corner at (8, 5) gives 16 by 10.
    ScreenSize = cam->screenToWorldPoint({static_cast<float>(Screen::width()),
                                          static_cast<float>(Screen::height()), 0}) *
                 2;

    GameObject* cover = GameObject::create("Mask");
    auto* sr = cover->addComponent<SpriteRenderer>();
    sr->sortingOrder = sortingOrder;
    if (MaskTexture) {
        sr->sprite = MaskTexture;
        // The cover is stretched on each axis separately: a picture of 4 by 5 over a view of 16 by
        // 10 gets the scale (4, 2). A picture without a size keeps its scale, which avoids a
        // division by zero.
        Vec2 size = MaskTexture->worldSize();
        if (size.x > 0 && size.y > 0)
            cover->transform.localScale = {ScreenSize.x / size.x, ScreenSize.y / size.y, 1};
    }
    // As a child of the transition's object, the cover is destroyed along with it.
    cover->transform.setParent(&transform());
    mask = cover;
    Vec3 away = camPos;
    switch (TranslationDirection) {
        case TRASLATION_DIRECTION::RIGHT:
            away.x += ScreenSize.x;
            break;
        case TRASLATION_DIRECTION::UP:
            away.y += ScreenSize.y;
            break;
        case TRASLATION_DIRECTION::DOWN:
            away.y -= ScreenSize.y;
            break;
        default:
            away.x -= ScreenSize.x;
            break;
    }
    // The cover shares the camera's new x and y but lies one unit further along z, so the two do
    // not coincide.
    cover->transform.setPosition({away.x, away.y, away.z + 1});
    camPos = away;
    cam->transform().setPosition(camPos);
}

void TranslationTransitionScript::update() {
    Camera* cam = Camera::main();
    if (!cam || gameObject()->isDestroyed()) return;
    // For RIGHT with a width of 16 and a speed of 10, the camera starts 16 to the right and needs
    // 1.6 seconds to return.
    Vec3 p = cam->transform().position() + unit() * (-Speed * Time::deltaTime());
    bool passed = false;
    switch (TranslationDirection) {
        case TRASLATION_DIRECTION::RIGHT:
            passed = p.x < camInitialPos.x;
            break;
        case TRASLATION_DIRECTION::UP:
            passed = p.y < camInitialPos.y;
            break;
        case TRASLATION_DIRECTION::DOWN:
            passed = p.y > camInitialPos.y;
            break;
        default:
            passed = p.x > camInitialPos.x;
            break;
    }
    // The step that would overshoot is not applied; the camera takes the stored position instead,
    // so no frame length leaves it displaced.
    if (passed) {
        cam->transform().setPosition(camInitialPos);
        destroy(gameObject());
        return;
    }
    cam->transform().setPosition(p);
}

}  // namespace cubby
