/*
 * Sets the object's scale once at start, and again whenever Resize is called, from the camera and
 * screen size.
 */
#include "minigames/jumper/Scale.h"

#include "platform/render.h"
#include "platform/screen.h"

namespace cubby {

CUBBY_COMPONENT(Scale) {
    b.op("Resize", &Scale::Resize);
}

void Scale::start() {
    Resize();
}

void Scale::Resize() {
    auto* sr = getComponent<SpriteRenderer>();
    if (!sr) return;
    // This stays in force as a fallback when the camera, sprite or screen height is unusable.
    transform().localScale = {2, 2, 1};
    Camera* cam = Camera::main();
    if (!cam || !sr->sprite || sr->sprite->worldSize().x <= 0 || Screen::height() <= 0) return;
    float worldWidth = 2 * cam->orthographicSize / static_cast<float>(Screen::height()) *
                       static_cast<float>(Screen::width());
    transform().localScale = {worldWidth / sr->sprite->worldSize().x, 2, 1};
}

}  // namespace cubby
