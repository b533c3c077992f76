/*
 * Computes the camera's visible size once at start and divides it by the sprite's size to get the
 * scale.
 */
#include "minigames/jumper/Stretch2DSpriteBackground.h"

#include "platform/render.h"
#include "platform/screen.h"

namespace cubby {

CUBBY_COMPONENT(Stretch2DSpriteBackground) {}

void Stretch2DSpriteBackground::start() {
    transform().localScale = {1, 1, 1};
    auto* sr = getComponent<SpriteRenderer>();
    Camera* cam = Camera::main();
    if (!sr || !sr->sprite || !cam || Screen::height() <= 0) return;
    Vec2 size = sr->sprite->worldSize();
    if (size.x <= 0 || size.y <= 0) return;
    // orthographicSize is half the view's height: 5 gives h = 10, so a sprite 4 high is scaled by
    // 2.5.
    float h = 2 * cam->orthographicSize;
    float w = h / static_cast<float>(Screen::height()) * static_cast<float>(Screen::width());
    transform().localScale = {w / size.x, h / size.y, 1};
}

}  // namespace cubby
