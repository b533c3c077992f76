/*
 * Draws one tinted quad in screen pixels, ignoring the camera, while the component is enabled.
 * crossFadeAlpha starts a fade, update writes each step into color.a, and draw reads it from
 * there, so a fade advances only while update is being called.
 */
#include "engine/render/ScreenOverlay.h"

#include <iterator>

#include "engine/content/Registry.h"
#include "engine/core/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"

namespace cubby {

CUBBY_COMPONENT(ScreenOverlay) {
    b.field("color", &ScreenOverlay::color);
    b.field("texture", &ScreenOverlay::texture);
    b.field("pixelInset", &ScreenOverlay::pixelInset);
    b.field("sortingOrder", &ScreenOverlay::sortingOrder);
}

void ScreenOverlay::onEnable() {
    RenderModule::addDrawable(this);
}
void ScreenOverlay::onDisable() {
    RenderModule::removeDrawable(this);
}
void ScreenOverlay::onDestroy() {
    RenderModule::removeDrawable(this);
}

void ScreenOverlay::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    if (duration <= 0) {
        // Without the cancel, a fade still running would overwrite the new alpha in the next
        // update.
        fade_.cancel();
        color.a = alpha;
        return;
    }
    // Starting from the current alpha lets a new fade take over a running one without a jump.
    fade_.start(color.a, alpha, duration, ignoreTimeScale);
}

void ScreenOverlay::update() {
    if (fade_.active()) color.a = fade_.step();
}

Rect ScreenOverlay::drawRect() const {
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    if (pixelInset.w <= 0 || pixelInset.h <= 0) return {0, 0, sw, sh};
    // Flips y to a top-left origin: on a screen 600 high, y 20 and height 100 give a top of 480.
    return {pixelInset.x, sh - pixelInset.y - pixelInset.h, pixelInset.w, pixelInset.h};
}

void ScreenOverlay::draw(DrawList& list, const Camera&) {
    if (color.a <= 0) return;
    Rect r = drawRect();
    DrawCommand& cmd = list.emplace();
    cmd.kind = DrawCommand::Kind::Quad;
    const Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    cmd.points.assign(std::begin(corners), std::end(corners));
    cmd.sprite = texture.get();
    cmd.rasterSize = {r.w, r.h};
    cmd.color = color;
}

}  // namespace cubby
