/*
 * Holds the switch's value and keeps its picture in step with it. The setters store isOn and hand
 * over to showGraphic(), which starts the fade and notes the value shown; update() compares that
 * note with isOn, so a direct write changes the picture on the next update but runs no listener.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/Registry.h"
#include "engine/ui/Graphic.h"

namespace cubby {

std::vector<std::pair<const char*, ToggleTransition>> cubbyEnumNames(ToggleTransition) {
    return {{"None", ToggleTransition::None}, {"Fade", ToggleTransition::Fade}};
}

CUBBY_COMPONENT(Toggle) {
    b.base<Selectable>();
    b.field("isOn", &Toggle::isOn);
    b.field("toggleTransition", &Toggle::toggleTransition);
    b.field("graphic", &Toggle::graphic);
    b.field("onValueChanged", &Toggle::onValueChanged);
    b.op("setIsOn", &Toggle::setIsOn);
}

void Toggle::setIsOn(bool on) {
    // This also ends the loop when a listener sets the toggle to the value it was just given.
    if (on == isOn) return;
    isOn = on;
    showGraphic(false);
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn = on;
    showGraphic(false);
}

void Toggle::awake() {
    Selectable::awake();
    onValueChanged.owner = "The toggle \"" + gameObject()->path() + "\"";
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showGraphic(true);
}

void Toggle::update() {
    Selectable::update();
    // Code may write isOn directly; the picture follows.
    if (!shownValid_ || shown_ != isOn) showGraphic(false);
}

void Toggle::showGraphic(bool instant) {
    // Noted before the null check, so a toggle without a graphic is not sent here again by every
    // update.
    shown_ = isOn;
    shownValid_ = true;
    Graphic* g = graphic.get();
    if (!g) return;
    float d = instant || toggleTransition == ToggleTransition::None ? 0.0f : 0.1f;
    g->CrossFadeAlpha(isOn ? 1.0f : 0.0f, d, true);
}

}  // namespace cubby
