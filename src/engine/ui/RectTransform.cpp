/*
 * Works out where elements lie by walking up to the topmost enabled canvas and placing each object
 * in its parent's layout on the way back down. A layout pairs a rectangle in the element's own
 * space with the map to canvas space; the corner queries apply that map, then the canvas's own
 * conversion to screen or world. Nothing is stored here, so each query walks the parents afresh.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Registry.h"
#include "engine/ui/Canvas.h"

namespace cubby {

CUBBY_COMPONENT(RectTransform) {
    b.field("anchorMin", &RectTransform::anchorMin);
    b.field("anchorMax", &RectTransform::anchorMax);
    b.field("anchoredPosition", &RectTransform::anchoredPosition);
    b.field("sizeDelta", &RectTransform::sizeDelta);
    b.field("pivot", &RectTransform::pivot);
}

namespace {

// The rightmost factor applies first: scale, then rotation, then the move. That keeps scaling and
// turning about the element's own origin, which is its pivot.
Affine2 transformPart(const Transform& t, Vec2 at) {
    return Affine2::translate(at + t.localPosition.xy()) * Affine2::rotate(t.localEulerAngles.z) *
           Affine2::scale({t.localScale.x, t.localScale.y});
}

// The topmost enabled canvas on `g` or above, and the layout of `g` laid out from there down.
UiLayout layoutFrom(const GameObject* g, Canvas*& top) {
    if (!g) return {};
    UiLayout above = layoutFrom(g->parent(), top);
    // A canvas was found higher up, so one on `g` itself does not start a new root and `g` is
    // placed like any other child.
    if (top) return RectTransform::place(g, above);
    if (auto* c = g->getComponent<Canvas>(); c && c->enabled()) {
        top = c;
        return c->rootLayout();
    }
    return {};
}

}  // namespace

// The corners go round the outline, as quadContains needs, with opposite corners at 0 and 2, whose
// midpoint screenCenter takes.
std::array<Vec2, 4> RectTransform::cornersOf(const UiLayout& l) {
    const Rect& r = l.rect;
    return {l.toCanvas.apply({r.x, r.y}), l.toCanvas.apply({r.x, r.y + r.h}),
            l.toCanvas.apply({r.x + r.w, r.y + r.h}), l.toCanvas.apply({r.x + r.w, r.y})};
}

UiLayout RectTransform::place(const GameObject* child, const UiLayout& parent) {
    return place(child, child->getComponent<RectTransform>(), parent);
}

UiLayout RectTransform::place(const GameObject* child, const RectTransform* rt,
                              const UiLayout& parent) {
    UiLayout out;
    const Rect& pr = parent.rect;
    if (!rt) {
        out.rect = pr;
        out.toCanvas = parent.toCanvas * transformPart(child->transform, {});
        return out;
    }
    Vec2 lo = {pr.x + rt->anchorMin.x * pr.w, pr.y + rt->anchorMin.y * pr.h};
    Vec2 hi = {pr.x + rt->anchorMax.x * pr.w, pr.y + rt->anchorMax.y * pr.h};
    // For a parent with x -100 and width 200, anchors 0 and 1, sizeDelta -20 and pivot 0.5: lo is
    // -100, hi is 100, the size is 180, ref is 0 and the own rectangle starts at -90.
    Vec2 size = hi - lo + rt->sizeDelta;
    Vec2 ref = {lo.x + (hi.x - lo.x) * rt->pivot.x, lo.y + (hi.y - lo.y) * rt->pivot.y};
    out.rect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    out.toCanvas = parent.toCanvas * transformPart(child->transform, ref + rt->anchoredPosition);
    return out;
}

UiLayout RectTransform::layoutOf(const GameObject* g, Canvas** root) {
    // Up to the topmost canvas, then laid out from there down.
    Canvas* top = nullptr;
    UiLayout l = layoutFrom(g, top);
    if (root) *root = top;
    if (!top) return {};
    return l;
}

Canvas* RectTransform::canvas() const {
    Canvas* c = nullptr;
    // Goes on to the top without stopping at the first match, so the last one kept is the topmost
    // enabled canvas.
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (auto* k = o->getComponent<Canvas>(); k && k->enabled()) c = k;
    return c;
}

UiLayout RectTransform::layout() const {
    return layoutOf(gameObject());
}

std::array<Vec2, 4> RectTransform::canvasCorners() const {
    return cornersOf(layout());
}

std::array<Vec2, 4> RectTransform::screenCornersOf(const GameObject* g) {
    Canvas* c = nullptr;
    UiLayout l = layoutOf(g, &c);
    if (!c) return {};
    auto q = cornersOf(l);
    for (Vec2& p : q) p = c->canvasToScreen(p);
    return q;
}

std::array<Vec2, 4> RectTransform::screenCorners() const {
    return screenCornersOf(gameObject());
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    Canvas* c = nullptr;
    UiLayout l = layoutOf(gameObject(), &c);
    auto q = cornersOf(l);
    std::array<Vec3, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = c ? c->canvasToWorld(q[i]) : Vec3(q[i]);
    return out;
}

bool RectTransform::quadContains(const std::array<Vec2, 4>& q, Vec2 p) {
    // Inside when p is on the same side of all four edges; a flat (zero-area) quad holds nothing.
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point on an edge's line takes no side, so the border counts as inside.
        if (cross == 0) continue;
        if (sign == 0)
            sign = cross;
        else if ((cross > 0) != (sign > 0))
            return false;
    }
    // The cross product of the diagonals, zero for a flat quad. It is needed because four equal
    // corners make each edge's cross product zero, and the loop then rejects no point.
    float area = (q[2].x - q[0].x) * (q[3].y - q[1].y) - (q[3].x - q[1].x) * (q[2].y - q[0].y);
    return area != 0;
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    return quadContains(screenCorners(), screen);
}

Vec2 RectTransform::screenCenter() const {
    auto q = screenCorners();
    return {(q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2};
}

}  // namespace cubby
