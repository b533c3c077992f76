/*
 * Moves the alpha of a sprite or UI graphic with the base class's timing, keeping the working
 * colour in `materialColor`.
 */
#include "effects/FadeInScript.h"

#include "platform/render.h"
#include "platform/ui.h"

namespace cubby {

CUBBY_COMPONENT(FadeInScript) {
    b.base<TimedTransition>();
    b.field("materialColor", &FadeInScript::materialColor);
}

void FadeInScript::start() {
    applyDefaults();
    if (auto* s = getComponent<SpriteRenderer>())
        materialColor = s->color;
    else if (auto* g = getComponent<Graphic>())
        materialColor = g->color;
    // applyDefaults has already turned an unset 0 into 1, so an unset type keeps the picture's own
    // alpha.
    if (FadeType != 1) materialColor.a = 0;
    apply();
}

void FadeInScript::apply() {
    if (auto* s = getComponent<SpriteRenderer>()) s->color = materialColor;
    if (auto* g = getComponent<Graphic>()) g->color = materialColor;
}

void FadeInScript::update() {
    if (!step(materialColor.a, false)) return;
    apply();
}

}  // namespace cubby
