// Small value types shared by every layer: vectors, colours, rectangles and the 4x4 affine
// matrix the transforms use. World space is x right, y up, z away from the camera.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

namespace cubby {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Compares exactly, with no tolerance, so results of different calculations can differ in the
    // last bit and count as unequal.
    constexpr bool operator==(const Vec2&) const = default;
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    // z may be left out, so {x, y} also makes a Vec3 in the z = 0 plane.
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected; z becomes 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr bool operator==(const Vec3&) const = default;
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // A vector of length 1e-12 or less gives the zero vector, which avoids dividing by zero;
    // callers can't count on a result of length 1.
    Vec3 normalized() const {
        float l = length();
        return l > 1e-12f ? *this / l : Vec3{};
    }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // t is not clamped: 0 gives a, 1 gives b, and 1.5 goes half the distance beyond b.
    static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Steps along the straight line by at most maxDelta and returns target itself once within
    // reach, so repeated calls end exactly there. From (0, 0, 0) to (3, 4, 0) with maxDelta 2 the
    // distance is 5 and the result is (1.2, 1.6, 0). The 1e-9 test keeps the division from meeting
    // a zero length even when maxDelta is negative.
    static Vec3 moveTowards(Vec3 cur, Vec3 target, float maxDelta) {
        Vec3 d = target - cur;
        float l = d.length();
        if (l <= maxDelta || l < 1e-9f) return target;
        return cur + d / l * maxDelta;
    }
};

struct Color {
    // Starts as opaque white, the neutral value for operator*, so tinting with a default Color
    // changes nothing.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Multiplies alpha along with the colour channels and does not clamp, so two half-transparent
    // colours give alpha 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static Color lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y is the lower-left (world) or top-left (screen) corner
    // Edges count as inside, so a point on an edge shared by two rectangles is in both. A negative
    // width or height contains nothing.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

/// Column-major 4x4 affine matrix.
struct Mat4 {
    // Element (row, col) is m[col * 4 + row]. The default is the identity, which inverse() relies
    // on for its fallback and for the bottom row it leaves alone.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 identity() { return {}; }
    /// Translation * rotation (Euler degrees, applied z, then x, then y) * scale.
    static Mat4 trs(Vec3 t, Vec3 eulerDeg, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    // Leaves out the translation, so it suits directions and offsets; positions need
    // transformPoint.
    Vec3 transformVector(Vec3 v) const;
    Mat4 inverse() const;  // general affine inverse
    Vec3 translation() const { return {m[12], m[13], m[14]}; }
};

inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float lerpf(float a, float b, float t) {
    return a + (b - a) * t;
}
// Moving 3 towards 10 by 2 gives 5, while 9 towards 10 by 2 gives exactly 10 with no overshoot.
inline float moveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}

/// Formats like C's %g (the script runner's number format).
std::string formatNumber(double v);
std::string toString(Vec2 v);
std::string toString(Vec3 v);
std::string toString(Color c);

}  // namespace cubby
