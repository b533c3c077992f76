// The base of everything drawn in the world: sprites, flat shapes, 3D text and particles. A
// renderer draws while it is enabled and its object is active in the scene; renderers with a
// higher sortingOrder cover lower ones, and within one order the one farther from the camera
// (larger z) is drawn first. Only cameras whose cullingMask includes the object's layer show
// it, and the scene's lights dim it (see Light.h).
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace cubby {

class Camera;

class Renderer : public Component, public Drawable {
  public:
    int sortingOrder = 0;

    float drawOrder() const override { return static_cast<float>(sortingOrder); }
    float drawDepth() const override;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  protected:
    /// Whether `camera` shows this object's layer.
    bool visibleTo(const Camera& camera) const;
    /// `c` as the scene's lights show it on this object's layer (alpha unchanged).
    Color lit(Color c) const;
    /// The four corners (top-left, top-right, bottom-right, bottom-left) of the local rectangle
    /// [x0, x1] x [y0, y1] through `world`, in draw-list pixels. A turn about y squeezes the
    /// rectangle by its cosine and mirrors it past 90 degrees, as the matrix says.
    static std::array<Vec2, 4> corners(const Mat4& world, const Camera& camera, float x0, float y0,
                                       float x1, float y1);
    /// Screen pixels one local unit along x and y spans through `world` (the picture's own
    /// scale, ignoring turns): the size a picture is rasterised at.
    static Vec2 pixelScale(const Mat4& world, const Camera& camera);
};

}  // namespace cubby
