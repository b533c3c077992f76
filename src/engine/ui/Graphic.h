// The base of everything an interface canvas draws: images, raw images and texts. A graphic has
// a colour and, like a canvas renderer, a second colour that cross-fades change (so a fade does
// not lose the colour the content set); what is drawn is color x that colour x the alpha of
// the canvas groups above it.
//
// A graphic with raycastTarget set catches the pointer over its rectangle: it covers the world
// (and lower interface) behind it even when nothing reacts to the press, and a press on it goes
// to the nearest button or toggle on its own object or above it (a button's picture, its
// label, its lock badge all press the button).
#pragma once

#include "engine/base/Math.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChain.h"

namespace cubby {

class Camera;
class Canvas;
class Selectable;

/// What a graphic needs to add its commands for one frame.
struct GraphicContext {
    const Canvas* canvas = nullptr;
    const Camera* camera = nullptr;
    UiLayout layout;
    /// The canvas groups' alpha above (and on) the object.
    float groupAlpha = 1;
    /// Masks above the object: nothing outside `clip` (draw-list pixels) is drawn.
    bool clipped = false;
    Rect clip;

    /// Draw-list pixels (origin top-left, y down) of a point in the element's own space.
    Vec2 toDraw(Vec2 local) const;
    /// Draw-list pixels spanned by one unit of the element's own space along x and y.
    Vec2 pixelScale() const;
};

class Graphic : public Component, public PointerTarget {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    /// Fades the drawn alpha to `alpha` over `duration` seconds (game time, or real time with
    /// ignoreTimeScale). A duration of 0 sets it at once. A new fade replaces a running one.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// Fades the drawn colour to `target` (its alpha too with useAlpha).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    /// The cross-faded colour (starts white).
    Color rendererColor() const { return rendererColor_; }
    void setRendererColor(Color c);
    bool isFading() const { return fade_.active; }

    /// What is drawn: color x the cross-faded colour x `groupAlpha`.
    Color drawnColor(float groupAlpha) const;

    RectTransform* rectTransform() const { return getComponent<RectTransform>(); }
    /// The nearest enabled button or toggle on this object or above it.
    Selectable* pressHandler() const;

    /// Adds this frame's draw commands.
    virtual void populate(DrawList& list, const GraphicContext& ctx) = 0;

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

    // PointerTarget
    bool pointerHit(Vec2 screen, float& order) const override;
    bool isInterface() const override { return true; }
    GameObject* pointerObject() const override { return gameObject(); }
    bool pointerCenter(Vec2& screen) const override;
    bool pointerEnabled() const override { return isActiveAndEnabled(); }
    void pointerDown() override;
    void pointerDrag() override;
    void pointerUp(bool over) override;

    /// The objects above this one, as pointer tests need them (kept while the tree keeps its
    /// shape).
    const UiChain& chain() const {
        chain_.refresh(gameObject());
        return chain_;
    }

  protected:
    /// Adds the commands' clip from the context.
    static void applyClip(DrawCommand& cmd, const GraphicContext& ctx);

  private:
    struct Fade {
        Color from, to;
        float duration = 0, elapsed = 0;
        bool ignoreTimeScale = false, rgb = true, alpha = true, active = false;
    };
    Fade fade_;
    Ref<Selectable> pressed_;
    mutable UiChain chain_;
    Color rendererColor_ = Color::white();
};

}  // namespace cubby
