// Clips everything below its object to its rectangle (an axis-aligned box on screen), for
// drawing and for the pointer alike. showMaskGraphic false hides the object's own graphic and
// keeps only the clipping.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cubby {

class Mask : public Component {
  public:
    bool showMaskGraphic = true;

    /// Whether a mask above `g` (not on it) cuts the screen point away.
    static bool clipsAway(const GameObject* g, Vec2 screen);
    /// Whether `screen` lies in the screen box around a mask's corners.
    static bool screenBoxHolds(const std::array<Vec2, 4>& corners, Vec2 screen);
};

}  // namespace cubby
