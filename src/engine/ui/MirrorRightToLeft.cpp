#include "engine/ui/MirrorRightToLeft.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Language.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cubby {

CUBBY_COMPONENT(MirrorRightToLeft) {
    b.field("arrows", &MirrorRightToLeft::arrows);
    b.field("keep", &MirrorRightToLeft::keep);
}

namespace {

TextAlign mirroredAlign(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
            return TextAlign::UpperRight;
        case TextAlign::UpperRight:
            return TextAlign::UpperLeft;
        case TextAlign::MiddleLeft:
            return TextAlign::MiddleRight;
        case TextAlign::MiddleRight:
            return TextAlign::MiddleLeft;
        case TextAlign::LowerLeft:
            return TextAlign::LowerRight;
        case TextAlign::LowerRight:
            return TextAlign::LowerLeft;
        default:
            return a;
    }
}

bool kept(const GameObject* g, const std::vector<Ref<GameObject>>& keep) {
    for (const Ref<GameObject>& k : keep)
        if (k.get() == g) return true;
    return false;
}

void mirrorBelow(GameObject* parent, const std::vector<Ref<GameObject>>& keep) {
    if (kept(parent, keep)) return;
    for (GameObject* g : parent->transform.children()) {
        if (auto* rt = g->getComponent<RectTransform>()) {
            float minX = rt->anchorMin.x;
            rt->anchorMin.x = 1 - rt->anchorMax.x;
            rt->anchorMax.x = 1 - minX;
            rt->pivot.x = 1 - rt->pivot.x;
            rt->anchoredPosition.x = -rt->anchoredPosition.x;
        }
        if (auto* text = g->getComponent<Text>()) text->alignment = mirroredAlign(text->alignment);
        mirrorBelow(g, keep);
    }
}

// An arrow is turned round about its own middle: a scale of -1 turns it about its pivot, so an
// arrow pinned by a corner (a pivot at its edge) would swing a whole width off its place.
void turnRound(GameObject* g) {
    float& scale = g->transform.localScale.x;
    scale = -scale;
    if (auto* rt = g->getComponent<RectTransform>()) {
        const float shift = (1 - 2 * rt->pivot.x) * rt->rect().w * std::abs(scale);
        rt->anchoredPosition.x += scale < 0 ? shift : -shift;
    }
}

}  // namespace

void MirrorRightToLeft::start() {
    follow();
}

void MirrorRightToLeft::update() {
    if (seen_ != Language::generation()) follow();
}

void MirrorRightToLeft::follow() {
    seen_ = Language::generation();
    if (Language::rightToLeft() != mirrored_) flip();
}

void MirrorRightToLeft::flip() {
    // Mirroring twice gives back what content wrote, so going back is the same step.
    mirrored_ = !mirrored_;
    mirrorBelow(gameObject(), keep);
    for (const Ref<GameObject>& a : arrows)
        if (GameObject* g = a.get()) turnRound(g);
}

}  // namespace cubby
