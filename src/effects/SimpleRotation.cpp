/*
 * Turns the object's Euler angles into a quaternion, blends it a small step towards no rotation,
 * normalizes it and turns it back into angles, frame after frame until all three are within 0.0001
 * degrees of the target.
 */
#include "effects/SimpleRotation.h"

#include <cmath>

#include "platform/screen.h"

namespace cubby {

CUBBY_COMPONENT(SimpleRotation) {
    b.field("target", &SimpleRotation::target);
}

namespace {

constexpr float kDeg = 3.14159265358979f / 180;

struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
};

// Turns applied about z, then x, then y (the order the rooms' Euler angles use).
Quat fromEuler(Vec3 e) {
    float cx = std::cos(e.x * kDeg / 2), sx = std::sin(e.x * kDeg / 2);
    float cy = std::cos(e.y * kDeg / 2), sy = std::sin(e.y * kDeg / 2);
    float cz = std::cos(e.z * kDeg / 2), sz = std::sin(e.z * kDeg / 2);
    Quat q;
    q.w = cy * cx * cz + sy * sx * sz;
    q.x = cy * sx * cz + sy * cx * sz;
    q.y = sy * cx * cz - cy * sx * sz;
    q.z = cy * cx * sz - sy * sx * cz;
    return q;
}

Vec3 toEuler(Quat q) {
    float sinX = 2 * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine a little past 1, where asin would return NaN.
    sinX = sinX > 1 ? 1 : (sinX < -1 ? -1 : sinX);
    float x = std::asin(sinX);
    float y = std::atan2(2 * (q.w * q.y + q.x * q.z), 1 - 2 * (q.x * q.x + q.y * q.y));
    float z = std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.x * q.x + q.z * q.z));
    return {x / kDeg, y / kDeg, z / kDeg};
}

}  // namespace

Vec3 SimpleRotation::easeTowardsUpright(Vec3 from, float factor) {
    Quat q = fromEuler(from);
    if (q.w < 0) q = {-q.w, -q.x, -q.y, -q.z};  // the short way round
    // Upright is the quaternion (1, 0, 0, 0), so only w gets the `factor` term. A 90 degree yaw
    // with factor 0.03 goes from w = y = 0.707 to about 0.716 and 0.686, which is a yaw of about
    // 87.5 degrees.
    Quat r{(1 - factor) * q.w + factor, (1 - factor) * q.x, (1 - factor) * q.y, (1 - factor) * q.z};
    float n = std::sqrt(r.w * r.w + r.x * r.x + r.y * r.y + r.z * r.z);
    r = {r.w / n, r.x / n, r.y / n, r.z / n};
    return toEuler(r);
}

void SimpleRotation::start() {
    // Replaces a target from content, so the stop test in update compares with the same upright
    // pose the easing heads for.
    target = {0, 0, 0};
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
}

void SimpleRotation::update() {
    Vec3 e = transform().localEulerAngles;
    if (std::abs(e.x - target.x) < 1e-4f && std::abs(e.y - target.y) < 1e-4f &&
        std::abs(e.z - target.z) < 1e-4f)
        return;
    transform().localEulerAngles = easeTowardsUpright(e, 0.03f);
}

}  // namespace cubby
