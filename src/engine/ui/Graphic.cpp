/*
 * Carries what all graphics share: the cross-fade, the mapping to draw pixels and the pointer
 * handling. A fade is only set up by the CrossFade calls; update() then moves rendererColor_
 * along, and drawnColor() mixes it in when a subclass draws. For the pointer, pointerHit() decides
 * whether the graphic is struck, pointerDown() finds and remembers the button to press, and
 * pointerUp() releases that same one.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"

namespace cubby {

CUBBY_COMPONENT(Graphic) {
    b.field("color", &Graphic::color);
    b.field("raycastTarget", &Graphic::raycastTarget);
}

Vec2 GraphicContext::toDraw(Vec2 local) const {
    return canvas->canvasToDraw(layout.toCanvas.apply(local), *camera);
}

Vec2 GraphicContext::pixelScale() const {
    // Subtracting the mapped origin removes the position, and taking lengths keeps the scale right
    // for a turned element.
    Vec2 o = toDraw({0, 0}), x = toDraw({1, 0}), y = toDraw({0, 1});
    return {(x - o).length(), (y - o).length()};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is never used, because useRGB is false.
    CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    if (!useAlpha && !useRGB) return;
    // Starts from the colour shown now, so channels not asked for keep their present value, even
    // in the middle of an earlier fade.
    Color to = rendererColor_;
    if (useRGB) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) to.a = target.a;
    // Handled here so that update() never divides by a zero duration.
    if (duration <= 0) {
        fade_.active = false;
        rendererColor_ = to;
        return;
    }
    fade_ = {rendererColor_, to, duration, 0, ignoreTimeScale, useRGB, useAlpha, true};
}

void Graphic::setRendererColor(Color c) {
    // A fade left running would overwrite the new colour at the next update().
    fade_.active = false;
    rendererColor_ = c;
}

Color Graphic::drawnColor(float groupAlpha) const {
    Color c = color * rendererColor_;
    c.a *= groupAlpha;
    return c;
}

void Graphic::update() {
    if (!fade_.active) return;
    fade_.elapsed += fade_.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Clamped so a long frame lands exactly on the target: 0.25 s into a 0.2 s fade gives t = 1,
    // which also ends it.
    float t = clamp01(fade_.elapsed / fade_.duration);
    rendererColor_ = Color::lerp(fade_.from, fade_.to, t);
    if (t >= 1) fade_.active = false;
}

void Graphic::start() {
    Canvas* canvas = nullptr;
    RectTransform::layoutOf(gameObject(), &canvas);
    if (!canvas)
        Log::line(
            "\"" + gameObject()->path() +
            "\" is not under a Canvas, so it is not drawn; put it under an object with a Canvas.");
}

void Graphic::onEnable() {
    Input::addTarget(this);
}
void Graphic::onDisable() {
    Input::removeTarget(this);
}

Selectable* Graphic::pressHandler() const {
    return chain().pressHandler();
}

// Writes `order` only on a hit. The corners are taken to screen pixels one by one and tested as a
// quad, so a turned element is hit by its real outline and not by a bounding box.
bool Graphic::pointerHit(Vec2 screen, float& order) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    const UiChain& ch = chain();
    Canvas* canvas = nullptr;
    UiLayout l = ch.layout(&canvas);
    if (!canvas || !ch.allowsRaycasts()) return false;
    auto q = RectTransform::cornersOf(l);
    for (Vec2& p : q) p = canvas->canvasToScreen(p);
    if (!RectTransform::quadContains(q, screen)) return false;
    if (ch.clipsAway(screen)) return false;
    order = canvas->pointerOrder(gameObject(), 0);
    return true;
}

bool Graphic::pointerCenter(Vec2& screen) const {
    Canvas* canvas = nullptr;
    RectTransform::layoutOf(gameObject(), &canvas);
    if (!canvas) return false;
    // The midpoint of a diagonal is the centre, also when the rectangle is turned.
    auto q = RectTransform::screenCornersOf(gameObject());
    screen = {(q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2};
    return true;
}

void Graphic::pointerDown() {
    Selectable* s = pressHandler();
    // Remembered because the tree may change before the release, when pressHandler() could name
    // another button.
    pressed_ = s;
    if (s) s->press();
}

void Graphic::pointerDrag() {}

void Graphic::pointerUp(bool over) {
    // Released over the button itself (not only over this picture of it) still clicks.
    Selectable* s = pressed_.get();
    // Cleared before release() runs, so whatever the click sets off finds no press still held
    // here.
    pressed_ = nullptr;
    if (s) s->release(over || s->containsScreenPoint(Input::mousePosition()));
}

void Graphic::applyClip(DrawCommand& cmd, const GraphicContext& ctx) {
    cmd.clipped = ctx.clipped;
    cmd.clip = ctx.clip;
}

}  // namespace cubby
