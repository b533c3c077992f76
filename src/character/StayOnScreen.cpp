/*
 * Chooses between two mirrored places for a picture, once per frame after the ordinary updates.
 * The start hook records the local x the object was placed at, and the late update tests that x
 * and its negative in world space against the main camera's view. Each test begins from the
 * recorded x and not from the current one, so the picture goes back by itself once its own side
 * fits again.
 */
#include "character/StayOnScreen.h"

#include <cmath>

#include "platform/render.h"

namespace cubby {

CUBBY_COMPONENT(StayOnScreen) {}

void StayOnScreen::start() {
    preferredX_ = transform().localPosition.x;
}

namespace {
// Whether the picture, with its centre at world x, lies inside the view's width.
bool inside(const Rect& view, float x, float halfWidth) {
    return x - halfWidth >= view.x && x + halfWidth <= view.x + view.w;
}
}  // namespace

void StayOnScreen::lateUpdate() {
    const Camera* cam = Camera::main();
    const auto* picture = getComponent<SpriteRenderer>();
    if (!cam || !picture || !picture->sprite || !gameObject()->activeInHierarchy()) return;
    Transform& t = transform();
    const Transform* parent = t.parent();
    if (!parent) return;
    const Rect view = cam->worldRect();
    const float halfWidth = picture->sprite->worldSize().x * std::abs(t.lossyScale().x) / 2;
    const auto worldX = [&](float localX) {
        return parent->worldMatrix()
            .transformPoint({localX, t.localPosition.y, t.localPosition.z})
            .x;
    };
    float wanted = preferredX_;
    // With the parent at 5, a preferred x of 2, a half width of 1 and a view from -6 to 6, the
    // right edge would be 8, while the mirror place ends at 4, so x becomes -2. When neither side
    // fits, the preferred one stays.
    if (!inside(view, worldX(preferredX_), halfWidth) &&
        inside(view, worldX(-preferredX_), halfWidth))
        wanted = -preferredX_;
    if (t.localPosition.x != wanted) t.localPosition.x = wanted;
}

}  // namespace cubby
