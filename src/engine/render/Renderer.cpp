/*
 * Ties a component's enabled state to the render module's list of drawables, and gives derived
 * renderers the layer test, light tint and pixel conversions their draw needs. Both onDisable and
 * onDestroy unregister; whichever runs second finds nothing left to erase.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderModule.h"

namespace cubby {

CUBBY_COMPONENT(Renderer) {
    b.field("sortingOrder", &Renderer::sortingOrder);
}

float Renderer::drawDepth() const {
    return transform().position().z;
}

void Renderer::onEnable() {
    RenderModule::addDrawable(this);
}
void Renderer::onDisable() {
    RenderModule::removeDrawable(this);
}
// A component removed on its own may skip onDisable; never leave a dangling drawable.
void Renderer::onDestroy() {
    RenderModule::removeDrawable(this);
}

bool Renderer::visibleTo(const Camera& camera) const {
    int layer = gameObject()->layer;
    // Layers outside 0 to 31 have no mask bit, so every camera shows them; testing that first also
    // avoids an invalid shift.
    return layer < 0 || layer > 31 || (camera.cullingMask & (1 << layer)) != 0;
}

Color Renderer::lit(Color c) const {
    Color t = Light::tintFor(gameObject()->layer);
    return {c.r * t.r, c.g * t.g, c.b * t.b, c.a};
}

std::array<Vec2, 4> Renderer::corners(const Mat4& world, const Camera& camera, float x0, float y0,
                                      float x1, float y1) {
    auto at = [&](float x, float y) {
        return camera.worldToDrawPoint(world.transformPoint({x, y, 0}));
    };
    return {at(x0, y1), at(x1, y1), at(x1, y0), at(x0, y0)};
}

Vec2 Renderer::pixelScale(const Mat4& world, const Camera& camera) {
    float ppu = camera.pixelsPerWorldUnit();
    // Lengths of transformed unit vectors drop position and turn: scale 2 at 50 pixels per unit
    // gives 100.
    return {world.transformVector({1, 0, 0}).length() * ppu,
            world.transformVector({0, 1, 0}).length() * ppu};
}

}  // namespace cubby
