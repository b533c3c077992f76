/*
 * Queues a sprite as one quad. draw() lays the picture's rectangle around its pivot in local
 * units, turns it into four corners for the camera and reorders them for flips. update() writes a
 * running fade into color.a, so draw() needs to look only at the colour.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/content/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace cubby {

CUBBY_COMPONENT(SpriteRenderer) {
    b.base<Renderer>();
    b.field("sprite", &SpriteRenderer::sprite);
    b.field("color", &SpriteRenderer::color);
    b.field("flipX", &SpriteRenderer::flipX);
    b.field("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    if (duration <= 0) {
        // A fade left running would overwrite this alpha at the next update().
        fade_.cancel();
        color.a = alpha;
        return;
    }
    fade_.start(color.a, alpha, duration, ignoreTimeScale);
}

void SpriteRenderer::update() {
    if (fade_.active()) color.a = fade_.step();
}

void SpriteRenderer::draw(DrawList& list, const Camera& camera) {
    if (!sprite || color.a <= 0 || !visibleTo(camera)) return;
    const Mat4 world = transform().worldMatrix();
    Vec2 size = sprite->worldSize();
    // A 2 by 1 unit picture with its pivot at 0.5, 0.5 spans (-1, -0.5) to (1, 0.5).
    float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
    auto c = corners(world, camera, x0, y0, x0 + size.x, y0 + size.y);
    // A flip mirrors the picture inside its own rectangle: swap which corner each picture
    // corner lands on.
    if (flipX) {
        std::swap(c[0], c[1]);
        std::swap(c[2], c[3]);
    }
    if (flipY) {
        std::swap(c[0], c[3]);
        std::swap(c[1], c[2]);
    }
    DrawCommand& cmd = list.emplace();
    cmd.kind = DrawCommand::Kind::Quad;
    cmd.points.assign(c.begin(), c.end());
    // The bare pointer shares no ownership, so the sprite must outlive the command's use.
    cmd.sprite = sprite.get();
    Vec2 px = pixelScale(world, camera);
    cmd.rasterSize = {size.x * px.x, size.y * px.y};
    cmd.color = lit(color);
}

}  // namespace cubby
