/*
 * Keeps a list of enabled cameras and converts between world, screen and draw-list coordinates.
 * The conversions share eye() and the half extents, with no rotation involved, and need a nonzero
 * view size and screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Application.h"

namespace cubby {

namespace {
// A static inside the function is built on first use, so the list exists whenever a camera asks
// for it.
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> c;
    return c;
}
}  // namespace

CUBBY_COMPONENT(Camera) {
    b.field("orthographicSize", &Camera::orthographicSize);
    b.field("backgroundColor", &Camera::backgroundColor);
    b.field("depth", &Camera::depth);
    b.field("cullingMask", &Camera::cullingMask);
    b.field("clearColor", &Camera::clearColor);
}

void Camera::onEnable() {
    cameras().push_back(this);
}
void Camera::onDisable() {
    std::erase(cameras(), this);
}

// A tag match wins at once, then the first name match, then the camera enabled earliest. Listed
// cameras must have a game object.
Camera* Camera::main() {
    Camera* byName = nullptr;
    for (Camera* c : cameras()) {
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!byName && c->gameObject()->name == "Main Camera") byName = c;
    }
    return byName ? byName : (cameras().empty() ? nullptr : cameras().front());
}

Vec3 Camera::eye() const {
    // A camera made in code with no object (the render module's stand-in) sits at the origin.
    return gameObject() ? transform().position() : Vec3{0, 0, -10};
}

float Camera::halfWidth() const {
    return orthographicSize * static_cast<float>(Screen::width()) /
           static_cast<float>(Screen::height());
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
    Vec3 c = eye();
    float sx = ((w.x - c.x) / halfWidth() * 0.5f + 0.5f) * static_cast<float>(Screen::width());
    // With size 5, height 960 and the camera at y 0, world y 2.5 gives (0.25 + 0.5) * 960 = 720;
    // worldToDrawPoint() turns that into 240.
    float sy = ((w.y - c.y) / halfHeight() * 0.5f + 0.5f) * static_cast<float>(Screen::height());
    return {sx, sy, w.z - c.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
    Vec3 c = eye();
    float wx = c.x + (s.x / static_cast<float>(Screen::width()) - 0.5f) * 2.0f * halfWidth();
    float wy = c.y + (s.y / static_cast<float>(Screen::height()) - 0.5f) * 2.0f * halfHeight();
    return {wx, wy, c.z + s.z};
}

Vec2 Camera::worldToDrawPoint(Vec3 w) const {
    Vec3 s = worldToScreenPoint(w);
    return {s.x, static_cast<float>(Screen::height()) - s.y};
}

float Camera::pixelsPerWorldUnit() const {
    return static_cast<float>(Screen::height()) / (2.0f * orthographicSize);
}

Ray Camera::screenPointToRay(Vec2 s) const {
    // Depth 0 starts the ray in the camera's own plane, so hit distances count from there.
    Vec3 o = screenToWorldPoint({s.x, s.y, 0});
    return {o, {0, 0, 1}};
}

Rect Camera::worldRect() const {
    Vec3 c = eye();
    return {c.x - halfWidth(), c.y - halfHeight(), 2 * halfWidth(), 2 * halfHeight()};
}

}  // namespace cubby
