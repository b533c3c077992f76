/*
 * Builds, multiplies and inverts the affine matrices that place objects, and turns numbers,
 * vectors and colours into text. The matrix code stores columns one after another, so element
 * (row, col) is m[col * 4 + row] and the translation sits in m[12] to m[14]. The toString
 * overloads build on formatNumber, so numbers look the same in each of them.
 */
#include "engine/base/Math.h"

#include <cstdio>

namespace cubby {

// With e = (0, 90, 0) and unit scale, cy is about 0 and sy is 1, so r00 = 0 and r20 = -1: the
// point (1, 0, 0) lands on (0, 0, -1) before t is added.
Mat4 Mat4::trs(Vec3 t, Vec3 e, Vec3 s) {
    // R = Ry * Rx * Rz, so a point is turned about z first, then x, then y.
    float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
    float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
    float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
    // Rows of R.
    float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Mat4 r;
    // A scale factor multiplies a whole column of R, which makes scaling happen along the object's
    // own axes before the turn.
    r.m[0] = r00 * s.x;
    r.m[1] = r10 * s.x;
    r.m[2] = r20 * s.x;
    r.m[3] = 0;
    r.m[4] = r01 * s.y;
    r.m[5] = r11 * s.y;
    r.m[6] = r21 * s.y;
    r.m[7] = 0;
    r.m[8] = r02 * s.z;
    r.m[9] = r12 * s.z;
    r.m[10] = r22 * s.z;
    r.m[11] = 0;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    r.m[15] = 1;
    return r;
}

// The right-hand matrix acts first: (a * b) applied to p equals a applied to (b applied to p), so
// a parent's matrix goes on the left.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += m[k * 4 + rr] * o.m[c * 4 + k];
            r.m[c * 4 + rr] = v;
        }
    return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::transformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverse() const {
    // Invert the upper 3x3 and apply it to the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6],
                i = m[10];
    // Cofactors of the first row. B already carries its minus sign, so the determinant is a plain
    // sum.
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Mat4 r;
    if (std::fabs(det) < 1e-20f) return r;  // degenerate (scale 0): identity is the safe answer
    float inv = 1.0f / det;
    float i00 = A * inv, i01 = -(b * i - c * h) * inv, i02 = (b * f - c * e) * inv;
    float i10 = B * inv, i11 = (a * i - c * g) * inv, i12 = -(a * f - c * d) * inv;
    float i20 = C * inv, i21 = -(a * h - b * g) * inv, i22 = (a * e - b * d) * inv;
    r.m[0] = i00;
    r.m[4] = i01;
    r.m[8] = i02;
    r.m[1] = i10;
    r.m[5] = i11;
    r.m[9] = i12;
    r.m[2] = i20;
    r.m[6] = i21;
    r.m[10] = i22;
    float tx = m[12], ty = m[13], tz = m[14];
    // Undoing p' = M * p + t gives p = inv(M) * p' - inv(M) * t, so the old translation goes
    // through the inverted 3x3 and is negated.
    r.m[12] = -(i00 * tx + i01 * ty + i02 * tz);
    r.m[13] = -(i10 * tx + i11 * ty + i12 * tz);
    r.m[14] = -(i20 * tx + i21 * ty + i22 * tz);
    return r;
}

// %g keeps six significant digits and drops trailing zeros: 2.0 gives "2" and 1234567 gives
// "1.23457e+06".
std::string formatNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string toString(Vec2 v) {
    return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ")";
}
std::string toString(Vec3 v) {
    return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ", " + formatNumber(v.z) + ")";
}
std::string toString(Color c) {
    return "(" + formatNumber(c.r) + ", " + formatNumber(c.g) + ", " + formatNumber(c.b) + ", " +
           formatNumber(c.a) + ")";
}

}  // namespace cubby
