/*
 * Keeps a pressable element's state and tint. Each update derives the state from interactability,
 * the press flag and the element under the pointer, and starts a fade only when the state has
 * changed. Enabling registers the element as a pointer target; disabling removes it and drops a
 * held press. Pointer calls arrive as press and release, and a release that completes a press
 * calls onClicked, which the derived class supplies.
 */
#include "engine/ui/Selectable.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace cubby {

std::vector<std::pair<const char*, SelectionTransition>> cubbyEnumNames(SelectionTransition) {
    return {{"None", SelectionTransition::None}, {"ColorTint", SelectionTransition::ColorTint}};
}

CUBBY_COMPONENT(Selectable) {
    b.field("interactable", &Selectable::interactable);
    b.field("transition", &Selectable::transition);
    b.field("targetGraphic", &Selectable::targetGraphic);
    b.field("normalColor", &Selectable::normalColor);
    b.field("highlightedColor", &Selectable::highlightedColor);
    b.field("pressedColor", &Selectable::pressedColor);
    b.field("disabledColor", &Selectable::disabledColor);
    b.field("colorMultiplier", &Selectable::colorMultiplier);
    b.field("fadeDuration", &Selectable::fadeDuration);
}

namespace {

/// The element the pointer is over this frame (found once a frame, for the hover tint).
const Selectable* hovered() {
    static long frame = -1;
    static Ref<Selectable> over;
    // What kind of target was hit is found again only when the target or the tree changes.
    static const PointerTarget* lastTarget = nullptr;
    static uint64_t lastVersion = 0;
    static Selectable* hitSelectable = nullptr;
    static Graphic* hitGraphic = nullptr;
    if (frame != Time::frameCount()) {
        frame = Time::frameCount();
        PointerTarget* t = Input::hitTest(Input::mousePosition());
        if (t != lastTarget || lastVersion != World::structureVersion()) {
            lastTarget = t;
            lastVersion = World::structureVersion();
            hitSelectable = dynamic_cast<Selectable*>(t);
            hitGraphic = hitSelectable ? nullptr : dynamic_cast<Graphic*>(t);
        }
        // A graphic that was hit passes the hover to its press handler, so pointing at a label can
        // highlight its button. This lookup is repeated each frame, unlike the casts above.
        over = hitSelectable ? hitSelectable : hitGraphic ? hitGraphic->pressHandler() : nullptr;
    }
    return over.get();
}

}  // namespace

bool Selectable::isInteractable() const {
    return interactable && chain().allowsInteraction();
}

Selectable::State Selectable::currentState() const {
    if (!isInteractable()) return State::Disabled;
    bool over = hovered() == this;
    // A held element the pointer has slid off falls through to Normal, though pressed_ stays set;
    // sliding back shows it as Pressed again.
    if (pressed_ && over) return State::Pressed;
    if (over) return State::Highlighted;
    return State::Normal;
}

bool Selectable::containsScreenPoint(Vec2 screen) const {
    // Tests the turned shape itself, not the screen box around it as a mask does.
    return RectTransform::quadContains(chain().screenCorners(), screen);
}

void Selectable::press() {
    // Set even when the element is not interactable; currentState and release check that
    // themselves.
    pressed_ = true;
}

void Selectable::release(bool over) {
    bool was = pressed_;
    // Cleared before onClicked runs, so a handler that asks isPressed gets false. A release
    // without an earlier press does not click.
    pressed_ = false;
    if (was && over && isActiveAndEnabled() && isInteractable()) onClicked();
}

void Selectable::awake() {
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

void Selectable::start() {
    Canvas* canvas = nullptr;
    RectTransform::layoutOf(gameObject(), &canvas);
    if (!canvas)
        Log::line("\"" + gameObject()->path() +
                  "\" is not under a Canvas, so it cannot be pressed; put it under an object with "
                  "a Canvas.");
}

void Selectable::onEnable() {
    Input::addTarget(this);
    applyState(true);
}

void Selectable::onDisable() {
    Input::removeTarget(this);
    pressed_ = false;
    // Makes the next enable apply its state anew, even if it equals the last one.
    stateApplied_ = false;
    if (Graphic* g = targetGraphic.get(); g && transition == SelectionTransition::ColorTint)
        g->CrossFadeColor(
            normalColor * Color{colorMultiplier, colorMultiplier, colorMultiplier, colorMultiplier},
            0, true, true);
}

void Selectable::update() {
    applyState(false);
}

void Selectable::applyState(bool instant) {
    State s = currentState();
    // An unchanged state returns here, so a running fade is not restarted every frame. Colours
    // edited meanwhile show at the next state change.
    if (stateApplied_ && s == applied_) return;
    bool first = !stateApplied_;
    stateApplied_ = true;
    applied_ = s;
    Graphic* g = targetGraphic.get();
    if (!g || transition != SelectionTransition::ColorTint) return;
    Color c = s == State::Disabled      ? disabledColor
              : s == State::Pressed     ? pressedColor
              : s == State::Highlighted ? highlightedColor
                                        : normalColor;
    float m = colorMultiplier;
    // The multiplier scales alpha as well: a disabled alpha of 0.5 with a multiplier of 2 gives 1.
    g->CrossFadeColor(c * Color{m, m, m, m}, instant || first ? 0 : fadeDuration, true, true);
}

bool Selectable::pointerHit(Vec2 screen, float& order) const {
    if (!isActiveAndEnabled()) return false;
    const UiChain& ch = chain();
    Canvas* canvas = nullptr;
    ch.layout(&canvas);
    // Interactability is not asked here, only whether the groups let pointer tests through.
    if (!canvas || !ch.allowsRaycasts()) return false;
    if (!containsScreenPoint(screen) || ch.clipsAway(screen)) return false;
    // `order` is written only on a hit, so callers must not read it after false.
    order = canvas->pointerOrder(gameObject(), 1);
    return true;
}

// Ignores masks, groups and the enabled state; without a canvas `screen` is left untouched.
bool Selectable::pointerCenter(Vec2& screen) const {
    Canvas* canvas = nullptr;
    RectTransform::layoutOf(gameObject(), &canvas);
    if (!canvas) return false;
    auto q = RectTransform::screenCornersOf(gameObject());
    screen = {(q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2};
    return true;
}

}  // namespace cubby
