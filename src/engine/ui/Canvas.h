// The root of a piece of interface. A screen-space overlay canvas covers the whole screen and
// is drawn after the world; a screen-space camera canvas covers its camera's view and is sorted
// with the world's renderers by sortingOrder (then its plane's distance); a world-space canvas
// stands in the world as its Transform places it (one canvas unit is one local unit).
//
// Screen-space canvases are laid out in canvas units scaled to the screen the way a
// "scale with screen size" canvas scaler does: referenceResolution (540 x 960) is blended
// towards the screen by matchWidthOrHeight (0: match the width, 1: the height, in between on a
// log scale), so the portrait screen is exactly 540 x 960 units. ConstantPixelSize uses
// scaleFactor instead.
//
// A canvas below another canvas is part of the upper one: only the topmost canvas draws, and
// its sortingOrder alone orders it. Among interface elements, a canvas drawn later (higher
// sortingOrder; overlays above camera canvases) is on top, and within a canvas a later sibling
// covers an earlier one.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace cubby {

class CanvasGroup;
class Graphic;
class Mask;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
std::vector<std::pair<const char*, RenderMode>> cubbyEnumNames(RenderMode);
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
std::vector<std::pair<const char*, ScaleMode>> cubbyEnumNames(ScaleMode);

class Canvas : public Component, public Drawable {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// An overlay canvas drawn over the screen overlays too (a scene's fader), as a full-screen
    /// advert covers the whole app.
    bool overScreenOverlays = false;
    /// The camera of a camera or world canvas (null: the main camera).
    Ref<Camera> worldCamera;
    /// How far in front of its camera a camera canvas stands (sorting against the world).
    float planeDistance = 100;
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution = {540, 960};
    float matchWidthOrHeight = 0;
    /// Screen pixels per canvas unit for ConstantPixelSize.
    float scaleFactor = 1;

    /// Screen pixels per canvas unit now (1 for a world canvas).
    float effectiveScaleFactor() const;
    /// The canvas's size in canvas units (a world canvas: its RectTransform's sizeDelta).
    Vec2 size() const;
    /// Whether no enabled canvas lies above this one (only root canvases draw).
    bool isRootCanvas() const;
    /// The layout of the canvas object itself.
    UiLayout rootLayout() const;
    /// The same with the canvas object's RectTransform (nullptr: none) already at hand.
    UiLayout rootLayout(const RectTransform* own) const;
    /// The camera this canvas is seen through.
    const Camera& camera() const;

    Vec2 canvasToScreen(Vec2 p) const;
    Vec3 canvasToWorld(Vec2 p) const;
    Vec2 canvasToDraw(Vec2 p, const Camera& cam) const;

    /// Where the canvas stands among the interface: larger is on top.
    int interfaceRank() const;
    /// The position of an active object in the canvas's drawing order (depth first, parents
    /// before children), or -1.
    int elementIndex(const GameObject* g) const;
    /// The pointer order of an element (see PointerTarget): the canvas's rank, then the
    /// element's drawing position; `bonus` (0 or 1) ranks a button above its own picture.
    float pointerOrder(const GameObject* g, int bonus) const;

    /// The enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& all();

    // Drawable
    int drawLayer() const override;
    float drawOrder() const override { return static_cast<float>(sortingOrder); }
    float drawDepth() const override;
    void draw(DrawList& list, const Camera& camera) override;

    void onEnable() override;
    void onDisable() override;

  private:
    // The objects under the canvas with the components drawing needs, depth first, found again
    // only when the tree changes shape (World::structureVersion); active flags, enabled flags
    // and values are read each frame.
    struct Node {
        GameObject* object;
        const RectTransform* rect;
        uint32_t end;  // one past the last node under this one
        uint32_t groupsBegin, groupsEnd, masksBegin, masksEnd, graphicsBegin, graphicsEnd;
    };
    struct WalkState {
        float alpha = 1;
        bool clipped = false;
        Rect clip;
    };
    void refreshNodes() const;
    void visit(size_t node, const Camera& cam, const UiLayout& layout, WalkState st,
               DrawList& list) const;

    struct ScaleKey {
        int width = 0, height = 0;
        Vec2 reference;
        float match = 0;
        bool operator==(const ScaleKey&) const = default;
    };
    struct Scale {
        ScaleKey key;
        float value = 1;
        bool valid = false;
    };
    mutable Scale scale_;

    uint64_t seq_ = 0;
    mutable uint64_t nodesVersion_ = 0;
    mutable std::vector<Node> nodes_;
    mutable std::vector<CanvasGroup*> groups_;
    mutable std::vector<Mask*> masks_;
    mutable std::vector<Graphic*> graphics_;
    /// The first canvas of each object above this one.
    mutable std::vector<Canvas*> above_;
};

}  // namespace cubby
