// A full-screen overlay drawn over the world and every canvas: one colour, and optionally a
// picture stretched over the rectangle and tinted by the colour. The screen fader fades its
// colour between clear and black; a disabled overlay draws nothing. `pixelInset` (logical
// pixels, origin bottom-left) limits it to a rectangle; an empty one means the whole screen.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/render/AlphaFade.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace cubby {

class ScreenOverlay : public Component, public Drawable {
  public:
    Color color = Color::black();
    std::shared_ptr<Sprite> texture;
    Rect pixelInset;
    /// Among several overlays, higher covers lower.
    int sortingOrder = 0;

    /// Fades color.a to `alpha` over `duration` seconds (real time with `ignoreTimeScale`);
    /// a duration of 0 sets it at once.
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool isCrossFading() const { return fade_.active(); }
    /// The rectangle it covers, in draw-list pixels (origin top-left).
    Rect drawRect() const;

    int drawLayer() const override { return DrawLayer::ScreenOverlay; }
    float drawOrder() const override { return static_cast<float>(sortingOrder); }
    void draw(DrawList& list, const Camera& camera) override;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

  private:
    AlphaFade fade_;
};

}  // namespace cubby
