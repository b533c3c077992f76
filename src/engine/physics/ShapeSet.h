// A collider's outline in the x-y plane: polygons (convex or not), circles and segments, kept in
// one flat point list so that it can be rebuilt every physics step without allocating. The same
// outline answers point tests (taps, OverlapPoint), gives the bounds, and is what the Box2D
// fixtures are made from; the ray tests of the rooms' 3D shapes live here too.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace cubby {

struct ShapePart {
    enum class Kind : uint8_t { Polygon, Circle, Segment };
    Kind kind = Kind::Polygon;
    /// Polygon: its outline, in order; Segment: its two ends (indices into ShapeSet::points).
    int first = 0, count = 0;
    /// Circle only.
    Vec2 center;
    float radius = 0;
};

class ShapeSet {
  public:
    std::vector<ShapePart> parts;
    std::vector<Vec2> points;

    void clear() {
        parts.clear();
        points.clear();
    }
    bool empty() const { return parts.empty(); }
    void addPolygon(const Vec2* pts, int n);
    void addCircle(Vec2 center, float radius);
    void addSegment(Vec2 a, Vec2 b);

    /// Inside a polygon or circle, or within `edgeRadius` of a segment.
    bool contains(Vec2 p, float edgeRadius = 0) const;
    /// The axis-aligned extent of every part; false when there is none.
    bool extent(Vec2& lo, Vec2& hi) const;
    /// Same parts with every number within `eps` (a collider whose outline is unchanged keeps
    /// its fixtures).
    bool nearlyEquals(const ShapeSet& o, float eps) const;
    /// All parts taken through a function of points (radii are kept).
    template <class F>
    void mapPoints(F&& f) {
        for (auto& p : points) p = f(p);
        for (auto& part : parts)
            if (part.kind == ShapePart::Kind::Circle) part.center = f(part.center);
    }
};

namespace geometry {

bool finite(Vec2 p);
float cross(Vec2 a, Vec2 b);
float dot(Vec2 a, Vec2 b);
/// Twice the signed area (positive for counter-clockwise).
float signedArea2(const Vec2* pts, int n);
bool pointInPolygon(const Vec2* pts, int n, Vec2 p);
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b);
bool isConvex(const Vec2* pts, int n);
/// Ear clipping of a simple polygon; appends triangles (three points each) to `out`.
void triangulate(const Vec2* pts, int n, std::vector<Vec2>& out);
/// The convex hull that Box2D would accept, welding points closer than `weld`; returns the
/// number of hull points written to `out` (room for 8), 0 when the outline has no area.
int box2dHull(const Vec2* pts, int n, float weld, Vec2* out);

// Rays in 3D (direction of unit length); the hit distance is along the ray. A ray that starts
// inside a shape does not hit it.
/// A box given by its world corner and its three world edges.
bool rayParallelepiped(Vec3 corner, Vec3 ex, Vec3 ey, Vec3 ez, Vec3 origin, Vec3 dir, float& t,
                       Vec3& normal);
bool raySphere(Vec3 center, float radius, Vec3 origin, Vec3 dir, float& t, Vec3& normal);
bool rayCapsule(Vec3 a, Vec3 b, float radius, Vec3 origin, Vec3 dir, float& t, Vec3& normal);

}  // namespace geometry
}  // namespace cubby
