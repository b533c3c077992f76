/*
 * Keeps a shared on/off flag and shows it on the button. The Light is read once, at start, to set
 * the flag; toggling changes the flag and picture, not the intensity.
 */
#include "care/LightManagerScript.h"

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace cubby {

CUBBY_COMPONENT(LightManagerScript) {
    b.staticField("isLightOn", &LightManagerScript::isLightOn);
    b.field("lightToggleButton", &LightManagerScript::lightToggleButton);
    b.field("lightSource", &LightManagerScript::lightSource);
    b.field("lightOnSprite", &LightManagerScript::lightOnSprite);
    b.field("lightOffSprite", &LightManagerScript::lightOffSprite);
    b.op("toggleLightSource", &LightManagerScript::toggleLightSource);
}

void LightManagerScript::start() {
    const Light* l = lightSource ? lightSource->getComponent<Light>() : nullptr;
    if (!l)
        Log::line("LightManagerScript on \"" + gameObject()->path() +
                  "\": lightSource has no Light; the switch starts off.");
    isLightOn = l && l->intensity > 0;
}

void LightManagerScript::toggleLightSource() {
    // Flipped before the button is checked, so the state changes even when there is no button to
    // repaint.
    isLightOn = !isLightOn;
    const std::shared_ptr<Sprite>& picture = isLightOn ? lightOnSprite : lightOffSprite;
    if (!lightToggleButton) return;
    // An Image is preferred; a SpriteRenderer is tried only when there is none.
    if (Image* img = lightToggleButton->getComponent<Image>())
        img->sprite = picture;
    else if (auto* sr = lightToggleButton->getComponent<SpriteRenderer>())
        sr->sprite = picture;
}

}  // namespace cubby
