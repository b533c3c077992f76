/*
 * Stores outlines as parts that index into one shared point array, and holds the plane and ray
 * geometry used to query them. The add methods append a part together with its points, so the
 * part's index range is valid from then on. contains() and extent() walk the parts in order, and
 * contains() passes polygon and segment tests to the free functions in geometry. Those functions
 * keep no state between calls. The ray tests report a distance and a normal through output
 * parameters, which are to be read when the result is true.
 */
#include "engine/physics/ShapeSet.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cubby {

void ShapeSet::addPolygon(const Vec2* pts, int n) {
    ShapePart part;
    part.kind = ShapePart::Kind::Polygon;
    // Taken before the insert, so it is the index of the polygon's first point: with 4 points
    // already stored, a triangle gets first 4 and count 3. An index stays valid when the vector
    // grows, where a pointer would not.
    part.first = static_cast<int>(points.size());
    part.count = n;
    // pts must not point into this set's own points, because the insert may move that storage.
    points.insert(points.end(), pts, pts + n);
    parts.push_back(part);
}

void ShapeSet::addCircle(Vec2 center, float radius) {
    ShapePart part;
    part.kind = ShapePart::Kind::Circle;
    part.center = center;
    part.radius = radius;
    parts.push_back(part);
}

void ShapeSet::addSegment(Vec2 a, Vec2 b) {
    ShapePart part;
    part.kind = ShapePart::Kind::Segment;
    part.first = static_cast<int>(points.size());
    part.count = 2;
    points.push_back(a);
    points.push_back(b);
    parts.push_back(part);
}

bool ShapeSet::contains(Vec2 p, float edgeRadius) const {
    for (const ShapePart& part : parts) {
        const Vec2* pts = points.data() + part.first;
        switch (part.kind) {
            case ShapePart::Kind::Polygon:
                if (geometry::pointInPolygon(pts, part.count, p)) return true;
                break;
            case ShapePart::Kind::Circle:
                if ((p - part.center).length() <= part.radius) return true;
                break;
            case ShapePart::Kind::Segment:
                // A segment has no inside, so with the default edgeRadius of 0 even a point
                // exactly on it is not a hit.
                if (edgeRadius > 0 && geometry::distanceToSegment(p, pts[0], pts[1]) <= edgeRadius)
                    return true;
                break;
        }
    }
    return false;
}

bool ShapeSet::extent(Vec2& lo, Vec2& hi) const {
    if (parts.empty()) return false;
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starting inside out lets the first part set both corners without a special case. With no
    // parts, lo and hi are left as the caller had them.
    lo = {inf, inf};
    hi = {-inf, -inf};
    auto grow = [&](Vec2 a, Vec2 b) {
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
    };
    for (const ShapePart& part : parts) {
        if (part.kind == ShapePart::Kind::Circle) {
            Vec2 r{part.radius, part.radius};
            grow(part.center - r, part.center + r);
        } else {
            for (int i = 0; i < part.count; ++i) {
                Vec2 q = points[static_cast<size_t>(part.first + i)];
                grow(q, q);
            }
        }
    }
    return true;
}

bool ShapeSet::nearlyEquals(const ShapeSet& o, float eps) const {
    // Parts are paired by index, so equal outlines added in another order count as different.
    // Offsets need no test: the add methods give equal ones when kinds and counts agree.
    if (parts.size() != o.parts.size() || points.size() != o.points.size()) return false;
    auto near = [eps](float a, float b) { return std::fabs(a - b) <= eps; };
    for (size_t i = 0; i < parts.size(); ++i) {
        const ShapePart &a = parts[i], &b = o.parts[i];
        if (a.kind != b.kind || a.count != b.count || !near(a.radius, b.radius) ||
            !near(a.center.x, b.center.x) || !near(a.center.y, b.center.y))
            return false;
    }
    for (size_t i = 0; i < points.size(); ++i)
        if (!near(points[i].x, o.points[i].x) || !near(points[i].y, o.points[i].y)) return false;
    return true;
}

namespace geometry {

bool finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Sums cross products round the outline, the modulo joining the last point to the first. The
// square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2; in reverse order it gives -2.
float signedArea2(const Vec2* pts, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) a += cross(pts[i], pts[(i + 1) % n]);
    return a;
}

bool pointInPolygon(const Vec2* pts, int n, Vec2 p) {
    if (n < 3) return false;
    // Crossing number, with points on an edge counted as inside (a tap on the outline hits).
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = pts[i], b = pts[j];
        if (distanceToSegment(p, a, b) <= 1e-6f) return true;
        // One end must be above p and the other level or below. A vertex level with p is therefore
        // not counted twice where an outline passes through it, and the division by b.y - a.y
        // cannot be by zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = dot(ab, ab);
    // t is clamped so that the nearest point stays between the ends. For p (5,4), a (0,0), b
    // (2,0), 10 / 4 = 2.5 becomes 1 and the distance is taken from b: 5. A segment of zero length
    // is measured from a.
    float t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).length();
}

bool isConvex(const Vec2* pts, int n) {
    if (n < 3) return false;
    int sign = 0;
    for (int i = 0; i < n; ++i) {
        float c = cross(pts[(i + 1) % n] - pts[i], pts[(i + 2) % n] - pts[(i + 1) % n]);
        // Nearly straight corners have no reliable sign and are passed over. If all corners are
        // like that, sign stays 0 and the outline is reported as not convex.
        if (std::fabs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return sign != 0;
}

void triangulate(const Vec2* pts, int n, std::vector<Vec2>& out) {
    if (n < 3) return;
    std::vector<int> idx(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = i;
    // The ear test below takes a positive cross product as a convex corner, which holds for
    // counter-clockwise order, so clockwise outlines are walked backwards.
    if (signedArea2(pts, n) < 0) std::reverse(idx.begin(), idx.end());
    auto at = [&](size_t k) { return pts[idx[k % idx.size()]]; };
    // Ear clipping; a bounded number of passes so that a self-crossing outline cannot loop.
    int guard = n * n;
    size_t k = 0;
    while (idx.size() > 3 && guard-- > 0) {
        size_t m = idx.size();
        // Adding m before subtracting 1 keeps the unsigned index from wrapping below zero when k
        // is 0.
        Vec2 a = at(k + m - 1), b = at(k), c = at(k + 1);
        bool ear = cross(b - a, c - b) > 0;
        for (size_t j = 0; ear && j < m; ++j) {
            if (j == k % m || j == (k + 1) % m || j == (k + m - 1) % m) continue;
            Vec2 p = at(j);
            // A remaining point inside the triangle or on its border blocks the ear, since cutting
            // there could cover area outside the outline.
            if (cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0)
                ear = false;
        }
        if (ear) {
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + static_cast<long>(k % m));
            // k now names the point after the removed one; the modulo matters when the last entry
            // was removed.
            k = k % idx.size();
        } else {
            k = (k + 1) % m;
        }
    }
    if (idx.size() == 3) {
        out.insert(out.end(), {at(0), at(1), at(2)});
    } else {
        // A self-crossing outline: fall back to a fan over what is left.
        for (size_t j = 1; j + 1 < idx.size(); ++j)
            out.insert(out.end(), {at(0), at(j), at(j + 1)});
    }
}

int box2dHull(const Vec2* pts, int n, float weld, Vec2* out) {
    // Box2D refuses (asserts on) outlines that weld down to fewer than three points or have no
    // area, so the same welding and gift wrapping are done here first.
    Vec2 ps[8];
    int count = 0;
    for (int i = 0; i < n && count < 8; ++i) {
        if (!finite(pts[i])) return 0;
        bool unique = true;
        // A point closer than weld to one already kept is dropped, so the first of a cluster
        // stands for it. Working on the copy in ps also lets out be the same array as pts.
        for (int j = 0; j < count && unique; ++j)
            if ((pts[i] - ps[j]).length() < weld) unique = false;
        if (unique) ps[count++] = pts[i];
    }
    if (count < 3) return 0;
    int i0 = 0;
    // The rightmost point, the lower one on a tie, is certain to be a hull corner, so the walk can
    // start and end there.
    for (int i = 1; i < count; ++i)
        if (ps[i].x > ps[i0].x || (ps[i].x == ps[i0].x && ps[i].y < ps[i0].y)) i0 = i;
    int hull[8];
    int m = 0, ih = i0;
    for (;;) {
        // Keeps hull from overflowing if rounding stops the walk from returning to i0.
        if (m >= 8) return 0;
        hull[m] = ih;
        int ie = 0;
        for (int j = 1; j < count; ++j) {
            // The current point cannot be its own successor; r would have zero length and the
            // cross product would say nothing.
            if (ie == ih) {
                ie = j;
                continue;
            }
            Vec2 r = ps[ie] - ps[hull[m]], v = ps[j] - ps[hull[m]];
            float c = cross(r, v);
            // Turning to whatever lies clockwise of the candidate gives a counter-clockwise hull.
            // Among points in line the farthest wins, which leaves out those in the middle of an
            // edge.
            if (c < 0 || (c == 0 && dot(v, v) > dot(r, r))) ie = j;
        }
        ++m;
        ih = ie;
        if (ie == i0) break;
    }
    if (m < 3) return 0;
    for (int i = 0; i < m; ++i) out[i] = ps[hull[i]];
    // signedArea2 is twice the area, so this refuses areas below 1e-5. By now out has been
    // written, even though the result is 0.
    if (std::fabs(signedArea2(out, m)) < 2e-5f) return 0;
    for (int i = 0; i < m; ++i)
        if ((out[(i + 1) % m] - out[i]).length() < weld) return 0;
    return m;
}

namespace {
Vec3 cross3(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float dot3(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A flat box (one edge of zero length): the parallelogram spanned by the two longest edges.
bool rayParallelogram(Vec3 corner, Vec3 e1, Vec3 e2, Vec3 o, Vec3 d, float& t, Vec3& normal) {
    Vec3 n = cross3(e1, e2);
    float nl = n.length();
    if (nl < 1e-12f) return false;
    n = n / nl;
    float dn = dot3(d, n);
    if (std::fabs(dn) < 1e-9f) return false;
    float tt = dot3(corner - o, n) / dn;
    if (tt < 0) return false;
    Vec3 q = o + d * tt - corner;
    // Solve q = s e1 + r e2 through the Gram matrix.
    float a = dot3(e1, e1), b = dot3(e1, e2), c = dot3(e2, e2);
    float det = a * c - b * b;
    if (std::fabs(det) < 1e-20f) return false;
    float qe1 = dot3(q, e1), qe2 = dot3(q, e2);
    float s = (c * qe1 - b * qe2) / det, r = (a * qe2 - b * qe1) / det;
    const float eps = 1e-5f;
    if (s < -eps || s > 1 + eps || r < -eps || r > 1 + eps) return false;
    t = tt;
    // The normal is turned to face the ray, so the flat box can be hit from both sides.
    normal = dn < 0 ? n : -n;
    return true;
}
}  // namespace

bool rayParallelepiped(Vec3 corner, Vec3 ex, Vec3 ey, Vec3 ez, Vec3 o, Vec3 d, float& t,
                       Vec3& normal) {
    Vec3 e[3] = {ex, ey, ez};
    float len[3] = {ex.length(), ey.length(), ez.length()};
    float det = dot3(ex, cross3(ey, ez));
    // det is the signed volume. Comparing it with the product of the edge lengths makes the
    // flatness test independent of the box's size; the fixed limit covers tiny boxes.
    if (std::fabs(det) <= 1e-6f * len[0] * len[1] * len[2] || std::fabs(det) < 1e-18f) {
        int skip = 0;
        for (int i = 1; i < 3; ++i)
            if (len[i] < len[skip]) skip = i;
        return rayParallelogram(corner, e[(skip + 1) % 3], e[(skip + 2) % 3], o, d, t, normal);
    }
    // Into box coordinates (the box is [0,1]^3 there) with the rows of the inverse basis.
    Vec3 rows[3] = {cross3(ey, ez) / det, cross3(ez, ex) / det, cross3(ex, ey) / det};
    Vec3 lo = o - corner;
    float tmin = -std::numeric_limits<float>::infinity(),
          tmax = std::numeric_limits<float>::infinity();
    int face = -1;
    float faceSign = 0;
    for (int i = 0; i < 3; ++i) {
        // The direction is not normalised again in box coordinates, so t remains a world distance.
        // For a unit box at the origin and a ray from (-2, 0.5, 0.5) along +x, the first axis
        // gives t1 = 2 and t2 = 3, and the hit is at 2.
        float oi = dot3(rows[i], lo), di = dot3(rows[i], d);
        if (std::fabs(di) < 1e-12f) {
            if (oi < 0 || oi > 1) return false;
            continue;
        }
        float t1 = (0 - oi) / di, t2 = (1 - oi) / di;
        float sign = -1;  // entering through the face at 0 (outward normal along -row)
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The ray is inside the box once it has entered all three slabs, so the latest entry is
        // the hit and its face gives the normal.
        if (t1 > tmin) {
            tmin = t1;
            face = i;
            faceSign = sign;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (face < 0 || tmin < 0) return false;  // inside, or behind the origin
    t = tmin;
    normal = (rows[face] * faceSign).normalized();
    return true;
}

bool raySphere(Vec3 c, float r, Vec3 o, Vec3 d, float& t, Vec3& normal) {
    Vec3 m = o - c;
    float b = dot3(m, d), cc = dot3(m, m) - r * r;
    if (cc <= 0) return false;  // starts inside
    if (b > 0) return false;
    // With d of unit length the quadratic is t * t + 2bt + cc = 0. A sphere of radius 1 at the
    // origin, seen from (-3,0,0) along +x, has b = -3, cc = 8 and disc = 1, so t = 2.
    float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    if (t < 0) return false;
    normal = (o + d * t - c).normalized();
    return true;
}

bool rayCapsule(Vec3 a, Vec3 b, float r, Vec3 o, Vec3 d, float& t, Vec3& normal) {
    Vec3 axis = b - a;
    float len = axis.length();
    if (len < 1e-6f) return raySphere(a, r, o, d, t, normal);
    Vec3 u = axis / len;
    // Starting inside: the closest point of the segment is within the radius.
    float s0 = std::clamp(dot3(o - a, u), 0.0f, len);
    if ((o - (a + u * s0)).length() <= r) return false;
    bool hit = false;
    float best = std::numeric_limits<float>::infinity();
    Vec3 bestN;
    // The side of the cylinder.
    Vec3 m = o - a;
    // Removing the parts along the axis leaves a circle test in the plane across it. dp is
    // generally shorter than 1, hence the full quadratic with A.
    Vec3 dp = d - u * dot3(d, u), mp = m - u * dot3(m, u);
    float A = dot3(dp, dp), B = 2 * dot3(dp, mp), C = dot3(mp, mp) - r * r;
    if (A > 1e-12f) {
        float disc = B * B - 4 * A * C;
        if (disc >= 0) {
            float tt = (-B - std::sqrt(disc)) / (2 * A);
            float s = dot3(m + d * tt, u);
            // The quadratic describes an endless cylinder; s keeps the hit between the two ends,
            // and the spheres below cover the rest.
            if (tt >= 0 && s >= 0 && s <= len) {
                hit = true;
                best = tt;
                bestN = (o + d * tt - (a + u * s)).normalized();
            }
        }
    }
    for (Vec3 c : {a, b}) {
        float tt;
        Vec3 n;
        if (raySphere(c, r, o, d, tt, n) && tt < best) {
            hit = true;
            best = tt;
            bestN = n;
        }
    }
    if (!hit) return false;
    t = best;
    normal = bestN;
    return true;
}

}  // namespace geometry
}  // namespace cubby
