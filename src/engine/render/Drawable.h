// Anything that adds commands to the frame's DrawList: world renderers (sprites, shapes, 3D
// text, particles), interface canvases and the full-screen overlay. A drawable registers with
// RenderModule::addDrawable() while it should be drawn (a component: in onEnable) and removes
// itself with removeDrawable() (in onDisable). Each frame the module sorts the registered
// drawables by (drawLayer, drawOrder, depth far-to-near, registration order) and asks each to
// draw in turn, so later ones cover earlier ones.
#pragma once

namespace cubby {

class Camera;
class DrawList;

/// The drawing layers, lowest drawn first. World renderers use World; screen-space canvases use
/// Canvas (their sorting order as drawOrder); the screen fader's overlay covers both; the
/// developer overlay covers everything.
namespace DrawLayer {
constexpr int World = 0;
constexpr int Canvas = 100;
constexpr int ScreenOverlay = 1000;
/// Overlay canvases that cover the whole app, screen overlays included (a full-screen advert).
constexpr int OverOverlays = 1500;
constexpr int Developer = 2000;
}  // namespace DrawLayer

class Drawable {
  public:
    virtual ~Drawable() = default;
    /// Which layer this belongs to (see DrawLayer); overlay canvases come after the world.
    virtual int drawLayer() const { return DrawLayer::World; }
    /// Order within the layer, lowest first (a renderer's sortingOrder, a canvas's order).
    virtual float drawOrder() const = 0;
    /// Distance from the camera (world z); within one order the farthest is drawn first.
    virtual float drawDepth() const { return 0; }
    /// Adds this frame's commands. `camera` is the main camera (or a default one at the origin
    /// when the scene has none), for world-to-screen conversion.
    virtual void draw(DrawList& list, const Camera& camera) = 0;
};

}  // namespace cubby
