// A flat colour shape in the world: rectangle, rounded rectangle, circle, ellipse or a convex
// polygon, `size` world units across (scaled by the transform) and centred on the object. An
// outline of outlineWidth world units is drawn around it in outlineColor (the game's thick
// rounded outline on touchable things).
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Renderer.h"

namespace cubby {

enum class ShapeType { Rectangle, RoundedRectangle, Circle, Ellipse, Polygon };
std::vector<std::pair<const char*, ShapeType>> cubbyEnumNames(ShapeType);

class ShapeRenderer : public Renderer {
  public:
    ShapeType shape = ShapeType::Rectangle;
    /// Width and height in world units (a circle uses the smaller one as its diameter).
    Vec2 size = {1, 1};
    Color color = Color::white();
    /// Rounded rectangle: corner radius in world units.
    float cornerRadius = 0.2f;
    /// Polygon: convex outline, in units of `size` around the centre (e.g. [-0.5, -0.5]).
    std::vector<Vec2> points;
    /// Curve segments for a full turn (0: chosen from the size on screen).
    int segments = 0;
    Color outlineColor = {0.353f, 0.227f, 0.133f, 1};
    float outlineWidth = 0;

    /// Segments for a full turn of a curve of this radius on screen.
    static int segmentsFor(float radiusPx);
    /// The shape's outline in local units, grown by `grow` on every side.
    std::vector<Vec2> outline(float grow, int segmentsForTurn) const;
    /// The same, into `out` (emptied first).
    void outlineInto(std::vector<Vec2>& out, float grow, int segmentsForTurn) const;

    void draw(DrawList& list, const Camera& camera) override;
};

}  // namespace cubby
