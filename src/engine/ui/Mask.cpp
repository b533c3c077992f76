/*
 * Tests screen points against the enabled masks above an object. The walk goes up the parents, and
 * the first mask whose screen box misses the point settles it.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/ui/RectTransform.h"

namespace cubby {

CUBBY_COMPONENT(Mask) {
    b.field("showMaskGraphic", &Mask::showMaskGraphic);
}

bool Mask::clipsAway(const GameObject* g, Vec2 screen) {
    // Starts at the parent, so a mask on `g` itself has no say.
    for (const GameObject* o = g->parent(); o; o = o->parent()) {
        bool masked = false;
        for (auto* m : o->getComponents<Mask>()) masked = masked || m->enabled();
        if (!masked) continue;
        if (!screenBoxHolds(RectTransform::screenCornersOf(o), screen)) return true;
    }
    return false;
}

bool Mask::screenBoxHolds(const std::array<Vec2, 4>& q, Vec2 screen) {
    // The drawing clips to the screen box around the mask's corners; the pointer does too.
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vec2& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Points on the border count as inside. For a diamond with corners (0,5), (5,10), (10,5),
    // (5,0) the box is 0..10 both ways, so (1,1) is held too.
    return !(screen.x < x0 || screen.x > x1 || screen.y < y0 || screen.y > y1);
}

}  // namespace cubby
