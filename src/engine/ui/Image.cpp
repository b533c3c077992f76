/*
 * Draws a sprite as one or more textured quads. populate() fits the rectangle to the sprite's
 * shape if asked, gets the visible parts from fillPiecesInto() as rectangles in a unit square
 * (origin bottom-left, y up), and turns each into a draw command with matching corners and texture
 * area. A radial fill has no exact form in rectangles, so radialPieces() approximates its slanted
 * edge with thin vertical strips.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/content/Registry.h"
#include "engine/render/DrawList.h"

namespace cubby {

// The argument's value is unused; its type picks the overload.
std::vector<std::pair<const char*, ImageType>> cubbyEnumNames(ImageType) {
    return {{"Simple", ImageType::Simple},
            {"Sliced", ImageType::Sliced},
            {"Tiled", ImageType::Tiled},
            {"Filled", ImageType::Filled}};
}

std::vector<std::pair<const char*, FillMethod>> cubbyEnumNames(FillMethod) {
    return {{"Horizontal", FillMethod::Horizontal},
            {"Vertical", FillMethod::Vertical},
            {"Radial360", FillMethod::Radial360}};
}

CUBBY_COMPONENT(Image) {
    b.base<Graphic>();
    b.field("sprite", &Image::sprite);
    b.field("overrideSprite", &Image::overrideSprite);
    // "type" names the component in content, so the picture's kind is "imageType" there.
    b.field("imageType", &Image::type);
    b.field("fillMethod", &Image::fillMethod);
    b.field("fillOrigin", &Image::fillOrigin);
    b.field("fillAmount", &Image::fillAmount);
    b.field("fillClockwise", &Image::fillClockwise);
    b.field("preserveAspect", &Image::preserveAspect);
    b.op("SetNativeSize", &Image::SetNativeSize);
}

namespace {

/// Degrees counter-clockwise from +x of each radial origin: bottom, right, top, left.
constexpr float kOriginAngle[4] = {270, 0, 90, 180};

float wrap360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
}

/// How far round the sweep (degrees from the origin) the direction `angle` lies.
float sweepOf(float angle, float origin, bool clockwise) {
    // From the top (90), the direction 0 lies 90 degrees round clockwise and 270
    // counter-clockwise.
    return wrap360(clockwise ? origin - angle : angle - origin);
}

// Appends the part of the unit square swept from the origin. Each quarter is taken whole, skipped
// or cut. With origin 2 (top), clockwise and amount 0.375, the sweep is 135 degrees: the upper
// right quarter (0 to 90) is whole, the lower right (90 to 180) is cut, and the two left ones are
// skipped.
void radialPieces(std::vector<Rect>& out, int origin, float amount, bool clockwise, int steps) {
    const float o = kOriginAngle[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360;
    // The four quarters round the centre, each with the direction of its middle.
    const Rect quarters[4] = {
        {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 0.5f}};
    const float middles[4] = {45, 135, 225, 315};
    const float eps = 1e-4f;
    auto covered = [&](float x, float y) {
        // Measured from the centre of the square, not from its corner.
        float a = std::atan2(y - 0.5f, x - 0.5f) * kRad2Deg;
        return sweepOf(a, o, clockwise) <= sweep + eps;
    };
    for (int q = 0; q < 4; ++q) {
        // Origins lie on quarter edges, so a quarter covers the sweep from `lo` to lo + 90.
        float lo = sweepOf(middles[q], o, clockwise) - 45;
        const Rect& r = quarters[q];
        if (sweep >= lo + 90 - eps) {
            out.push_back(r);
            continue;
        }
        if (sweep <= lo + eps) continue;
        // The cut runs through this quarter: vertical strips, each covering the part of its
        // middle line inside the sweep; equal neighbours merge.
        float cut = (clockwise ? o - sweep : o + sweep) * kDeg2Rad;
        float slope = std::tan(cut);
        float y0 = r.y, y1 = r.y + r.h;
        // Merging must stay within this quarter: `out` may already hold pieces of earlier quarters
        // or of the caller.
        int first = static_cast<int>(out.size());
        for (int i = 0; i < steps; ++i) {
            float xa = r.x + r.w * static_cast<float>(i) / static_cast<float>(steps);
            float xb = r.x + r.w * static_cast<float>(i + 1) / static_cast<float>(steps);
            float xm = (xa + xb) / 2;
            // Probed just inside the quarter, since a point right on its edge can lie on the
            // origin's direction and read as 0 degrees instead of nearly 360.
            bool c0 = covered(xm, y0 + eps), c1 = covered(xm, y1 - eps);
            float ya, yb;
            if (c0 && c1) {
                ya = y0;
                yb = y1;
            } else if (!c0 && !c1) {
                continue;
            } else {
                // The clamp keeps a steep edge from leaving the quarter.
                float yc = std::clamp(0.5f + (xm - 0.5f) * slope, y0, y1);
                ya = c0 ? y0 : yc;
                yb = c0 ? yc : y1;
            }
            if (yb - ya <= 0) continue;
            if (static_cast<int>(out.size()) > first) {
                Rect& last = out.back();
                // Exact comparison works for full-height strips, whose ends are all y0 and y1;
                // strips along a slanted cut differ and stay apart.
                if (std::fabs(last.x + last.w - xa) < 1e-6f && last.y == ya &&
                    last.y + last.h == yb) {
                    last.w = xb - last.x;
                    continue;
                }
            }
            out.push_back({xa, ya, xb - xa, yb - ya});
        }
    }
}

}  // namespace

std::vector<Rect> Image::fillPieces(FillMethod method, int origin, float amount, bool clockwise,
                                    int radialSteps) {
    std::vector<Rect> out;
    fillPiecesInto(out, method, origin, amount, clockwise, radialSteps);
    return out;
}

// Appends without clearing `out`. An amount of 0 or less adds nothing, and 1 or more adds the
// whole square as one piece, whatever the method.
void Image::fillPiecesInto(std::vector<Rect>& out, FillMethod method, int origin, float amount,
                           bool clockwise, int radialSteps) {
    float f = clamp01(amount);
    if (f <= 0) return;
    if (f >= 1) {
        out.push_back({0, 0, 1, 1});
        return;
    }
    switch (method) {
        case FillMethod::Horizontal:
            // Origin 1 fills from the right, or from the top when vertical; any other value fills
            // from the left or bottom. An amount of 0.25 from the right covers x from 0.75 to 1.
            out.push_back(origin == 1 ? Rect{1 - f, 0, f, 1} : Rect{0, 0, f, 1});
            break;
        case FillMethod::Vertical:
            out.push_back(origin == 1 ? Rect{0, 1 - f, 1, f} : Rect{0, 0, 1, f});
            break;
        case FillMethod::Radial360:
            radialPieces(out, origin, f, clockwise, std::max(1, radialSteps));
            break;
    }
}

void Image::SetNativeSize() {
    Sprite* s = activeSprite();
    auto* rt = rectTransform();
    if (!s || !rt) return;
    rt->sizeDelta = {s->width, s->height};
    // With both anchors at one point the rectangle no longer stretches with its parent, so
    // sizeDelta alone gives its size.
    rt->anchorMax = rt->anchorMin;
}

void Image::populate(DrawList& list, const GraphicContext& ctx) {
    Color c = drawnColor(ctx.groupAlpha);
    if (c.a <= 0) return;
    Sprite* s = activeSprite();
    Rect r = ctx.layout.rect;
    // The size checks keep the divisions below from meeting a zero. A square sprite in a 200 x 100
    // rectangle shrinks to 100 x 100; with a centred pivot x moves from -100 to -50, so the
    // picture stays centred.
    if (preserveAspect && s && s->width > 0 && s->height > 0 && r.w > 0 && r.h > 0) {
        float aspect = s->width / s->height;
        Rect fitted = r;
        if (r.w / r.h > aspect)
            fitted.w = r.h * aspect;
        else
            fitted.h = r.w / aspect;
        // Shrunk about the pivot, as the rectangle itself would be.
        Vec2 pivot = {r.w > 0 ? -r.x / r.w : 0.5f, r.h > 0 ? -r.y / r.h : 0.5f};
        fitted.x += (r.w - fitted.w) * pivot.x;
        fitted.y += (r.h - fitted.h) * pivot.y;
        r = fitted;
    }
    Vec2 px = ctx.pixelScale();
    Vec2 raster = {r.w * px.x, r.h * px.y};
    // Kept from frame to frame: drawing allocates nothing once the list has its size.
    static std::vector<Rect> pieces;
    // The buffer is shared by all images, so the last one's pieces must go first, and populate()
    // must not run on two threads at once.
    pieces.clear();
    if (type == ImageType::Filled) {
        // Steps are per quarter, which is half the width: at 100 pixels wide, 25 steps make strips
        // 2 pixels wide. The limits keep small pictures from getting too coarse and large ones
        // from adding too many quads.
        int steps = std::clamp(static_cast<int>(std::ceil(raster.x / 4)), 4, 64);
        fillPiecesInto(pieces, fillMethod, fillOrigin, fillAmount, fillClockwise, steps);
    } else {
        pieces.push_back({0, 0, 1, 1});
    }
    for (const Rect& p : pieces) {
        float x0 = r.x + p.x * r.w, x1 = r.x + (p.x + p.w) * r.w;
        float y0 = r.y + p.y * r.h, y1 = r.y + (p.y + p.h) * r.h;
        DrawCommand& cmd = list.emplace();
        cmd.kind = DrawCommand::Kind::Quad;
        // Starts at the upper left and goes clockwise in the element's own space, where y points
        // up.
        const Vec2 corners[4] = {ctx.toDraw({x0, y1}), ctx.toDraw({x1, y1}), ctx.toDraw({x1, y0}),
                                 ctx.toDraw({x0, y0})};
        cmd.points.assign(std::begin(corners), std::end(corners));
        // Texture rows count from the top while pieces count from the bottom, so the bottom
        // quarter (y 0, height 0.25) starts at 0.75.
        cmd.uv = {p.x, 1 - (p.y + p.h), p.w, p.h};
        cmd.sprite = s;
        // The size of the whole picture, not of this piece, so it is the same for every piece.
        cmd.rasterSize = raster;
        cmd.color = c;
        applyClip(cmd, ctx);
    }
}

}  // namespace cubby
