// An axis-aligned box in world space: what a collider covers, for placing things beside it and
// for pressing its centre from a script.
#pragma once

#include "engine/base/Math.h"

namespace cubby {

struct Bounds {
    Vec3 center;
    /// Full size along each axis (twice the extents).
    Vec3 size;

    Vec3 extents() const { return size * 0.5f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }
    bool contains(Vec3 p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
};

}  // namespace cubby
