/*
 * Turns the element's rectangle into one quad command carrying the texture and the chosen part of
 * it, and adds nothing when the drawn colour is fully transparent.
 */
#include "engine/ui/RawImage.h"

#include <iterator>

#include "engine/content/Registry.h"
#include "engine/render/DrawList.h"

namespace cubby {

CUBBY_COMPONENT(RawImage) {
    b.base<Graphic>();
    b.field("texture", &RawImage::texture);
    b.field("uvRect", &RawImage::uvRect);
}

void RawImage::populate(DrawList& list, const GraphicContext& ctx) {
    Color c = drawnColor(ctx.groupAlpha);
    if (c.a <= 0) return;
    const Rect& r = ctx.layout.rect;
    DrawCommand& cmd = list.emplace();
    cmd.kind = DrawCommand::Kind::Quad;
    // The corners run upper-left, upper-right, lower-right, lower-left.
    const Vec2 corners[4] = {ctx.toDraw({r.x, r.y + r.h}), ctx.toDraw({r.x + r.w, r.y + r.h}),
                             ctx.toDraw({r.x + r.w, r.y}), ctx.toDraw({r.x, r.y})};
    cmd.points.assign(std::begin(corners), std::end(corners));
    // The draw list's picture coordinates run downwards.
    cmd.uv = {uvRect.x, 1 - (uvRect.y + uvRect.h), uvRect.w, uvRect.h};
    cmd.sprite = texture.get();
    Vec2 px = ctx.pixelScale();
    // The size the whole texture would cover, not just the shown part: a quad 100 pixels wide
    // showing a uv width of 0.5 gives 200. A zero uv size divides by 1 instead.
    cmd.rasterSize = {r.w * px.x / (uvRect.w != 0 ? uvRect.w : 1),
                      r.h * px.y / (uvRect.h != 0 ? uvRect.h : 1)};
    cmd.color = c;
    applyClip(cmd, ctx);
}

}  // namespace cubby
