// Where an interface element sits inside its parent. It lives beside the object's Transform:
// the anchors pick a point or a stretch of the parent's rectangle (0..1 from its lower-left
// corner), sizeDelta adds to the stretched size, the pivot (0..1 of the element's own size) is
// the point placed at anchoredPosition from the anchors' reference point, and the Transform's
// localScale, localEulerAngles.z and localPosition (an extra offset, in canvas units) apply
// about the pivot. Canvas units are the canvas's reference pixels (540 x 960 in portrait).
// An object without a RectTransform under a canvas fills its parent's rectangle.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Affine2.h"

namespace cubby {

class Canvas;

/// An element's rectangle and how it maps into its canvas.
struct UiLayout {
    /// In the element's own space: the pivot at the origin, y up (Unity's RectTransform.rect).
    Rect rect;
    /// Own space -> canvas space (canvas units, origin at the canvas's lower-left, y up).
    Affine2 toCanvas;
};

class RectTransform : public Component {
  public:
    Vec2 anchorMin = {0.5f, 0.5f};
    Vec2 anchorMax = {0.5f, 0.5f};
    /// The pivot's offset from the anchors' reference point, canvas units.
    Vec2 anchoredPosition;
    /// The size added to the anchors' stretch (the whole size when both anchors coincide).
    Vec2 sizeDelta = {100, 100};
    Vec2 pivot = {0.5f, 0.5f};

    /// The root canvas that draws this element, or nullptr when it is under none.
    Canvas* canvas() const;
    /// The element's rectangle in its own space (pivot at the origin).
    Rect rect() const { return layout().rect; }
    UiLayout layout() const;
    /// Corners in canvas space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> canvasCorners() const;
    /// Corners in logical screen pixels (origin bottom-left, the input's coordinates).
    std::array<Vec2, 4> screenCorners() const;
    /// Corners in the world: screen pixels for screen-space canvases, world units for a
    /// world-space one.
    std::array<Vec3, 4> worldCorners() const;
    /// Whether the screen point (origin bottom-left) lies inside the element.
    bool containsScreenPoint(Vec2 screen) const;
    Vec2 screenCenter() const;

    /// The layout of `child` inside a parent laid out as `parent`.
    static UiLayout place(const GameObject* child, const UiLayout& parent);
    /// The same with the child's RectTransform (nullptr: it has none) already at hand.
    static UiLayout place(const GameObject* child, const RectTransform* rt, const UiLayout& parent);
    /// Corners in canvas space of a layout: lower-left, upper-left, upper-right, lower-right.
    static std::array<Vec2, 4> cornersOf(const UiLayout& l);
    /// The layout of any object under a canvas, and that root canvas (nullptr: none).
    static UiLayout layoutOf(const GameObject* g, Canvas** root = nullptr);
    /// Screen corners (lower-left, upper-left, upper-right, lower-right) of any object under a
    /// canvas; all at the origin when it is under none.
    static std::array<Vec2, 4> screenCornersOf(const GameObject* g);
    /// Whether `p` lies in the convex quadrilateral `q` (either winding).
    static bool quadContains(const std::array<Vec2, 4>& q, Vec2 p);
};

}  // namespace cubby
