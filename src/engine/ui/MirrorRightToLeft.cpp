#include "engine/ui/MirrorRightToLeft.h"

#include "engine/content/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Language.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cubby {

CUBBY_COMPONENT(MirrorRightToLeft) {
    b.field("arrows", &MirrorRightToLeft::arrows);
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

void mirrorBelow(GameObject* parent) {
    for (GameObject* g : parent->transform.children()) {
        if (auto* rt = g->getComponent<RectTransform>()) {
            float minX = rt->anchorMin.x;
            rt->anchorMin.x = 1 - rt->anchorMax.x;
            rt->anchorMax.x = 1 - minX;
            rt->pivot.x = 1 - rt->pivot.x;
            rt->anchoredPosition.x = -rt->anchoredPosition.x;
        }
        if (auto* text = g->getComponent<Text>()) text->alignment = mirroredAlign(text->alignment);
        mirrorBelow(g);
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
    mirrorBelow(gameObject());
    for (const Ref<GameObject>& a : arrows)
        if (GameObject* g = a.get()) g->transform.localScale.x = -g->transform.localScale.x;
}

}  // namespace cubby
