// Draws a picture in the world. Its size is the picture's pixels / pixelsPerUnit in world units,
// scaled by the transform, centred on the picture's pivot. flipX / flipY mirror the picture in
// place; a turn of the object about y squeezes it by the cosine (mirrored past 90 degrees).
// `color` tints it (alpha fades it); crossFadeAlpha() moves color.a to a target over time.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/render/AlphaFade.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace cubby {

class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    /// Fades color.a from its current value to `alpha` over `duration` seconds of game time, or
    /// of real time with `ignoreTimeScale`; a duration of 0 sets it at once.
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool isCrossFading() const { return fade_.active(); }

    void update() override;
    void draw(DrawList& list, const Camera& camera) override;

  private:
    AlphaFade fade_;
};

}  // namespace cubby
