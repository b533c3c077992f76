/*
 * Places, scales and draws a tree of interface objects, and ranks its elements for the pointer in
 * the same order as they are drawn. Enabling registers a canvas in a shared list and with the
 * renderer. Drawing then refreshes a flattened copy of the tree if its structure changed and walks
 * it from the top, handing layout, alpha and clip down to the children. Points go from canvas
 * units to screen pixels or the world, then to draw coordinates. Ranking compares the canvas with
 * the others in the shared list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace cubby {

std::vector<std::pair<const char*, RenderMode>> cubbyEnumNames(RenderMode) {
    return {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
            {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
            {"WorldSpace", RenderMode::WorldSpace}};
}

std::vector<std::pair<const char*, ScaleMode>> cubbyEnumNames(ScaleMode) {
    return {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
            {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}};
}

// The strings are the registered names and stand apart from the C++ members. The sequence number
// and the caches are runtime state and stay unregistered.
CUBBY_COMPONENT(Canvas) {
    b.field("renderMode", &Canvas::renderMode);
    b.field("sortingOrder", &Canvas::sortingOrder);
    b.field("overScreenOverlays", &Canvas::overScreenOverlays);
    b.field("worldCamera", &Canvas::worldCamera);
    b.field("planeDistance", &Canvas::planeDistance);
    b.field("uiScaleMode", &Canvas::uiScaleMode);
    b.field("referenceResolution", &Canvas::referenceResolution);
    b.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    b.field("scaleFactor", &Canvas::scaleFactor);
}

namespace {

// A function-local static is built on first use, so the list exists whichever static object asks
// for it first.
std::vector<Canvas*>& canvases() {
    static std::vector<Canvas*> v;
    return v;
}
uint64_t nextSeq = 1;

// The upright box around four corners. For a turned rectangle it is larger than the shape itself.
Rect boundsOf(const std::array<Vec2, 4>& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vec2& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Boxes that don't meet give a size of zero, not a negative one: spans 0..10 and 20..30 yield x
// 20, width 0.
Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Counts, parents first, the objects passed before `target`. With children A (holding A1) and B,
// the top object is 0, A 1, A1 2 and B 3. An inactive child is skipped with its whole subtree, so
// a target inside it isn't found; the active flag of the starting object isn't looked at.
bool countTo(const GameObject* g, const GameObject* target, int& index) {
    if (g == target) return true;
    ++index;
    for (const GameObject* c : g->transform.children())
        if (c->activeSelf() && countTo(c, target, index)) return true;
    return false;
}

}  // namespace

const std::vector<Canvas*>& Canvas::all() {
    return canvases();
}

void Canvas::onEnable() {
    // A fresh number at every enable puts a canvas that is switched off and on again after its
    // equals.
    seq_ = nextSeq++;
    auto& v = canvases();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    RenderModule::addDrawable(this);
}

void Canvas::onDisable() {
    std::erase(canvases(), this);
    RenderModule::removeDrawable(this);
}

float Canvas::effectiveScaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Asked for every point drawn or tested: worked out again only when what it depends on
    // changes.
    const int sw = Screen::width(), sh = Screen::height();
    // Render mode, scale mode and scaleFactor needn't be in the key, because the cases that depend
    // on them have returned above.
    ScaleKey key{sw, sh, referenceResolution, matchWidthOrHeight};
    if (scale_.valid && scale_.key == key) return scale_.value;
    // Blending on a log scale treats "twice as wide" and "half as tall" alike.
    float w = std::log2(static_cast<float>(sw) / referenceResolution.x);
    float h = std::log2(static_cast<float>(sh) / referenceResolution.y);
    // With a match of 0.5, a screen twice the reference width and half its height gives logs 1 and
    // -1, which blend to 0, a factor of 1. A plain average of 2 and 0.5 would give 1.25.
    scale_ = {key, std::exp2(lerpf(w, h, clamp01(matchWidthOrHeight))), true};
    return scale_.value;
}

Vec2 Canvas::size() const {
    if (renderMode == RenderMode::WorldSpace) {
        auto* rt = getComponent<RectTransform>();
        return rt ? rt->sizeDelta : Vec2{100, 100};
    }
    // At match 0 the width stays at the reference and the height varies: 1080 x 2400 pixels
    // against 540 x 960 gives factor 2 and a size of 540 x 1200.
    float s = effectiveScaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
    // Brings the list of canvases above up to date; their enabled flags are then read live.
    refreshNodes();
    for (const Canvas* c : above_)
        if (c->enabled()) return false;
    return true;
}

UiLayout Canvas::rootLayout() const {
    return rootLayout(getComponent<RectTransform>());
}

UiLayout Canvas::rootLayout(const RectTransform* rt) const {
    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    Vec2 s = renderMode == RenderMode::WorldSpace ? (rt ? rt->sizeDelta : Vec2{100, 100}) : size();
    UiLayout l;
    // The rectangle is measured from the pivot. For 540 x 960 with a central pivot it starts at
    // (-270, -480), and the translation by (270, 480) below brings that corner to (0, 0).
    l.rect = {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    // Screen canvases put their lower-left corner at the screen's; a world canvas's own space
    // is its object's local space.
    if (renderMode != RenderMode::WorldSpace)
        l.toCanvas = Affine2::translate({pivot.x * s.x, pivot.y * s.y});
    return l;
}

const Camera& Canvas::camera() const {
    // Returned when there is neither an own nor a main camera, so the reference stays valid.
    static Camera fallback;
    if (Camera* c = worldCamera.get()) return *c;
    if (Camera* c = Camera::main()) return *c;
    return fallback;
}

Vec2 Canvas::canvasToScreen(Vec2 p) const {
    if (renderMode == RenderMode::WorldSpace)
        return camera().worldToScreenPoint(canvasToWorld(p)).xy();
    return p * effectiveScaleFactor();
}

Vec3 Canvas::canvasToWorld(Vec2 p) const {
    if (renderMode == RenderMode::WorldSpace)
        return transform().worldMatrix().transformPoint({p.x, p.y, 0});
    return Vec3(canvasToScreen(p));
}

Vec2 Canvas::canvasToDraw(Vec2 p, const Camera& cam) const {
    if (renderMode == RenderMode::WorldSpace) return cam.worldToDrawPoint(canvasToWorld(p));
    Vec2 s = canvasToScreen(p);
    // Draw coordinates count y downwards from the top, screen coordinates upwards from the bottom.
    return {s.x, static_cast<float>(Screen::height()) - s.y};
}

int Canvas::drawLayer() const {
    if (renderMode != RenderMode::ScreenSpaceOverlay) return DrawLayer::World;
    return overScreenOverlays ? DrawLayer::OverOverlays : DrawLayer::Canvas;
}

float Canvas::drawDepth() const {
    if (renderMode == RenderMode::ScreenSpaceCamera) return camera().eye().z + planeDistance;
    if (renderMode == RenderMode::WorldSpace) return transform().position().z;
    return 0;
}

int Canvas::interfaceRank() const {
    // The same order the canvases are drawn in: camera and world canvases with the world (by
    // sortingOrder, the farther first), overlays after them. The order is total, so the rank is
    // how many root canvases come before this one.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->drawLayer() != b->drawLayer()) return a->drawLayer() < b->drawLayer();
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        if (a->drawDepth() != b->drawDepth()) return a->drawDepth() > b->drawDepth();
        // Sequence numbers differ between enabled canvases, so this last step settles every tie.
        return a->seq_ < b->seq_;
    };
    const auto& all = canvases();
    if (!isActiveAndEnabled() || !isRootCanvas() ||
        std::find(all.begin(), all.end(), this) == all.end())
        return 0;
    int rank = 0;
    for (const Canvas* c : all)
        if (c != this && c->isActiveAndEnabled() && c->isRootCanvas() && before(c, this)) ++rank;
    return rank;
}

int Canvas::elementIndex(const GameObject* g) const {
    int index = 0;
    return countTo(gameObject(), g, index) ? index : -1;
}

float Canvas::pointerOrder(const GameObject* g, int bonus) const {
    // Exact in a float: rank < 256, index < 32768.
    int rank = std::min(interfaceRank(), 255);
    // An element that isn't found (-1) counts as index 0. The largest index and bonus make 32767 *
    // 2 + 1 = 65535, just short of the next rank's step; rank 2, index 5, bonus 1 gives 131083.
    int index = std::clamp(elementIndex(g), 0, 32767);
    return static_cast<float>(rank * 65536 + index * 2 + bonus);
}

void Canvas::refreshNodes() const {
    // The lists hold raw pointers, so they rely on this version changing whenever an object or a
    // listed component comes or goes.
    if (nodesVersion_ == World::structureVersion()) return;
    nodesVersion_ = World::structureVersion();
    nodes_.clear();
    groups_.clear();
    masks_.clear();
    graphics_.clear();
    above_.clear();
    for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) above_.push_back(c);
    auto add = [this](auto& self, GameObject* g) -> void {
        // Kept as an index, since adding the children can reallocate the vector and would
        // invalidate a reference.
        size_t at = nodes_.size();
        Node n{g, g->getComponent<RectTransform>(), 0, 0, 0, 0, 0, 0, 0};
        // Each object's components are appended before its children are entered, so they form one
        // unbroken run per list.
        n.groupsBegin = static_cast<uint32_t>(groups_.size());
        for (auto* c : g->getComponents<CanvasGroup>()) groups_.push_back(c);
        n.groupsEnd = static_cast<uint32_t>(groups_.size());
        n.masksBegin = static_cast<uint32_t>(masks_.size());
        for (auto* c : g->getComponents<Mask>()) masks_.push_back(c);
        n.masksEnd = static_cast<uint32_t>(masks_.size());
        n.graphicsBegin = static_cast<uint32_t>(graphics_.size());
        for (auto* c : g->getComponents<Graphic>()) graphics_.push_back(c);
        n.graphicsEnd = static_cast<uint32_t>(graphics_.size());
        nodes_.push_back(n);
        for (GameObject* c : g->transform.children()) self(self, c);
        // Lets a walk jump over a subtree: with top 0, A 1, A1 2 and B 3, A's end is 3, which is
        // B.
        nodes_[at].end = static_cast<uint32_t>(nodes_.size());
    };
    add(add, gameObject());
}

void Canvas::visit(size_t index, const Camera& cam, const UiLayout& layout, WalkState st,
                   DrawList& list) const {
    // `st` is a copy, so alpha and clip changed here reach this object's descendants but not its
    // siblings. A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 if it ignores its parents.
    const Node& n = nodes_[index];
    for (uint32_t i = n.groupsBegin; i < n.groupsEnd; ++i)
        if (const CanvasGroup* group = groups_[i]; group->enabled())
            st.alpha = (group->ignoreParentGroups ? 1.0f : st.alpha) * group->alpha;
    const Mask* mask = nullptr;
    for (uint32_t i = n.masksBegin; i < n.masksEnd; ++i)
        if (masks_[i]->enabled()) mask = masks_[i];

    // Filled before the mask narrows the clip, so a mask's own graphics are cut by the masks above
    // it and not by itself.
    GraphicContext ctx;
    ctx.canvas = this;
    ctx.camera = &cam;
    ctx.layout = layout;
    ctx.groupAlpha = st.alpha;
    ctx.clipped = st.clipped;
    ctx.clip = st.clip;
    if (!mask || mask->showMaskGraphic)
        for (uint32_t i = n.graphicsBegin; i < n.graphicsEnd; ++i)
            if (Graphic* gr = graphics_[i]; gr->enabled()) gr->populate(list, ctx);

    if (mask) {
        const Rect& r = layout.rect;
        Rect box = boundsOf({ctx.toDraw({r.x, r.y}), ctx.toDraw({r.x, r.y + r.h}),
                             ctx.toDraw({r.x + r.w, r.y + r.h}), ctx.toDraw({r.x + r.w, r.y})});
        // Nested masks can shrink the visible area but never widen it.
        st.clip = st.clipped ? intersect(st.clip, box) : box;
        st.clipped = true;
    }
    // Drawing never changes the tree, so the children are walked directly.
    for (size_t c = index + 1; c < n.end; c = nodes_[c].end) {
        const Node& child = nodes_[c];
        if (child.object->activeSelf() && !child.object->isDestroyed())
            visit(c, cam, RectTransform::place(child.object, child.rect, layout), st, list);
    }
}

void Canvas::draw(DrawList& list, const Camera& cam) {
    // A canvas below an enabled one is drawn in that one's walk, since its objects are among the
    // upper canvas's nodes; drawing here too would show them twice.
    if (!isRootCanvas()) return;
    refreshNodes();
    const Camera& seen =
        renderMode == RenderMode::WorldSpace && worldCamera ? *worldCamera.get() : cam;
    visit(0, seen, rootLayout(nodes_[0].rect), WalkState{}, list);
}

}  // namespace cubby
