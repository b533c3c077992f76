/*
 * Draws a flat shape as one or two filled polygons. draw picks a segment count from the size on
 * screen, outlineInto builds the local points, and each point then goes through the world matrix
 * and the camera. An outline is the same shape grown by outlineWidth and laid under the fill, so
 * both passes share the point builder and the segment count.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace cubby {

std::vector<std::pair<const char*, ShapeType>> cubbyEnumNames(ShapeType) {
    return {{"Rectangle", ShapeType::Rectangle},
            {"RoundedRectangle", ShapeType::RoundedRectangle},
            {"Circle", ShapeType::Circle},
            {"Ellipse", ShapeType::Ellipse},
            {"Polygon", ShapeType::Polygon}};
}

CUBBY_COMPONENT(ShapeRenderer) {
    b.base<Renderer>();
    b.field("shape", &ShapeRenderer::shape);
    b.field("size", &ShapeRenderer::size);
    b.field("color", &ShapeRenderer::color);
    b.field("cornerRadius", &ShapeRenderer::cornerRadius);
    b.field("points", &ShapeRenderer::points);
    b.field("segments", &ShapeRenderer::segments);
    b.field("outlineColor", &ShapeRenderer::outlineColor);
    b.field("outlineWidth", &ShapeRenderer::outlineWidth);
}

std::vector<Vec2> ShapeRenderer::outline(float grow, int n) const {
    std::vector<Vec2> out;
    outlineInto(out, grow, n);
    return out;
}

void ShapeRenderer::outlineInto(std::vector<Vec2>& out, float grow, int n) const {
    out.clear();
    float hw = size.x / 2, hh = size.y / 2;
    auto arc = [&](Vec2 c, float rx, float ry, float from, int steps) {
        for (int i = 0; i <= steps; ++i) {
            // Both ends of the quarter turn are included, giving steps + 1 points, so the straight
            // sides run exactly between neighbouring arcs.
            float a = from + (kPi / 2) * static_cast<float>(i) / static_cast<float>(steps);
            out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
        }
    };
    switch (shape) {
        case ShapeType::Rectangle:
            out.push_back({-hw - grow, hh + grow});
            out.push_back({hw + grow, hh + grow});
            out.push_back({hw + grow, -hh - grow});
            out.push_back({-hw - grow, -hh - grow});
            break;
        case ShapeType::RoundedRectangle: {
            // The radius cannot pass half the shorter side: a 4 by 2 shape with cornerRadius 3
            // gets 1. A negative radius becomes 0.
            float r = std::clamp(cornerRadius, 0.0f, std::min(hw, hh));
            // The arc centres ignore grow and only the radius takes it, which keeps the outline
            // equally wide all round.
            float ix = hw - r, iy = hh - r, rr = r + grow;
            // A quarter of the segments, rounded up: 10 gives 3 per corner, and 2 is the least.
            int q = std::max(2, (n + 3) / 4);
            // Counter-clockwise from the top-right corner.
            arc({ix, iy}, rr, rr, 0, q);
            arc({-ix, iy}, rr, rr, kPi / 2, q);
            arc({-ix, -iy}, rr, rr, kPi, q);
            arc({ix, -iy}, rr, rr, 3 * kPi / 2, q);
            break;
        }
        case ShapeType::Circle:
        case ShapeType::Ellipse: {
            float rx = hw, ry = hh;
            if (shape == ShapeType::Circle) rx = ry = std::min(hw, hh);
            for (int i = 0; i < n; ++i) {
                float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
                out.push_back({(rx + grow) * std::cos(a), (ry + grow) * std::sin(a)});
            }
            break;
        }
        case ShapeType::Polygon: {
            // Polygon points are multiples of size, not world units.
            for (Vec2 p : points) out.push_back({p.x * size.x, p.y * size.y});
            if (grow > 0 && out.size() >= 3) {
                // Push each corner out along the mitre of its two edges (convex outlines).
                float area = 0;
                for (size_t i = 0; i < out.size(); ++i) {
                    Vec2 a = out[i], b = out[(i + 1) % out.size()];
                    // The sum is twice the signed area, positive for counter-clockwise points.
                    // Only its sign is used, so that the normals point outwards for either
                    // winding.
                    area += a.x * b.y - b.x * a.y;
                }
                float turn = area >= 0 ? 1.0f : -1.0f;
                static std::vector<Vec2> grown;  // kept: drawing allocates nothing when steady
                grown.clear();
                for (size_t i = 0; i < out.size(); ++i) {
                    Vec2 prev = out[(i + out.size() - 1) % out.size()], cur = out[i],
                         next = out[(i + 1) % out.size()];
                    auto normal = [&](Vec2 a, Vec2 b) {
                        Vec2 d = b - a;
                        float l = d.length();
                        // Repeated points make an edge without length; its zero normal avoids a
                        // division by zero and leaves the other edge to decide the push.
                        return l > 1e-6f ? Vec2{d.y, -d.x} * (turn / l) : Vec2{};
                    };
                    Vec2 n1 = normal(prev, cur), n2 = normal(cur, next);
                    float k = 1 + n1.x * n2.x + n1.y * n2.y;
                    // At a right angle the normals are (1, 0) and (0, 1), k is 1 and the corner
                    // moves by (grow, grow). Where the edges nearly double back, k nears 0 and the
                    // mitre would shoot far out, so the corner follows the first normal alone.
                    grown.push_back(k > 0.1f ? cur + (n1 + n2) * (grow / k) : cur + n1 * grow);
                }
                out.assign(grown.begin(), grown.end());
            }
            break;
        }
    }
}

int ShapeRenderer::segmentsFor(float radiusPx) {
    if (radiusPx <= 1) return 8;
    // The step is the angle at which radius * (1 - cos) equals half a pixel. A radius of 100 gives
    // about 0.1 radians, hence 63 segments.
    float step = std::acos(std::max(-1.0f, 1.0f - 0.5f / radiusPx));
    return std::clamp(static_cast<int>(std::ceil(2 * kPi / step)), 8, 128);
}

void ShapeRenderer::draw(DrawList& list, const Camera& camera) {
    if (!visibleTo(camera)) return;
    if (shape == ShapeType::Polygon && points.size() < 3) return;
    const Mat4 world = transform().worldMatrix();
    Vec2 px = pixelScale(world, camera);
    // Enough segments that no chord strays more than half a pixel from the true
    // curve: smooth edges without thousands of thin triangles for the rasteriser.
    float curvePx;
    if (shape == ShapeType::RoundedRectangle)
        curvePx = std::min(cornerRadius, std::min(size.x, size.y) / 2) * std::max(px.x, px.y);
    else
        curvePx = std::max(size.x * px.x, size.y * px.y) / 2;
    // The outline width is added so that the larger of the two polygons is smooth enough too. A
    // positive segments overrides the estimate.
    int n = segments > 0 ? segments : segmentsFor(curvePx + outlineWidth * std::max(px.x, px.y));
    auto emit = [&](float grow, Color c) {
        if (c.a <= 0) return;
        static std::vector<Vec2> outlinePoints;  // kept: steady drawing allocates nothing
        // The buffer is shared by all shape renderers, which works because its points are copied
        // into the command before emit returns.
        outlineInto(outlinePoints, grow, n);
        DrawCommand& cmd = list.emplace();
        cmd.kind = DrawCommand::Kind::Polygon;
        for (Vec2 p : outlinePoints)
            cmd.points.push_back(camera.worldToDrawPoint(world.transformPoint(p)));
        cmd.color = lit(c);
    };
    // The outline goes first because it is a whole filled shape, not a ring; the fill must cover
    // its middle to leave just the border showing.
    if (outlineWidth > 0) emit(outlineWidth, outlineColor);
    emit(0, color);
}

}  // namespace cubby
