/*
 * Switches the bedroom between lit and dark and keeps the pet, the sleep charger and the pictures
 * in step. setUp finds the scene objects and connects the button; a toggle changes the Light
 * first, then tells AnimationHandler, DetectActions and SleepEnergy, and redraws last. The light's
 * intensity is the state everything is decided from; no separate "asleep" flag is kept here.
 */
#include "care/BedroomLight.h"

#include "care/SleepEnergy.h"
#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "room/RoomContext.h"

namespace cubby {
namespace {

// Finds a child by its path below a named root object. A miss is logged and returns null, and the
// users of these objects test for null, so the room still opens with a part absent.
GameObject* under(const char* root, const char* path) {
    GameObject* r = GameObject::find(root);
    GameObject* g = r ? r->findChild(path) : nullptr;
    if (!g)
        Log::line(std::string("RoomUIManager: the bedroom has no \"") + root + "/" + path + "\".");
    return g;
}

}  // namespace

Light* BedroomLight::light() const {
    return roomLight ? roomLight->getComponent<Light>() : nullptr;
}

// Without a Light the result is 0, which ChangeLightSprites draws as dark.
float BedroomLight::intensity() const {
    const Light* l = light();
    return l ? l->intensity : 0;
}

void BedroomLight::setUp(RoomContext&, std::function<void()> onPress) {
    bedBackground = under("BackgroundCanvas", "Background");
    bedBack = under("BackgroundCanvas", "Bed/BedTop");
    bedFront = under("BedBottomCanvas", "BedBottom");
    btnLightOnOff = under("RoomSpecificCanvas", "Button - LightToggleButton");
    if (Button* b = btnLightOnOff ? btnLightOnOff->getComponent<Button>() : nullptr)
        b->onClick.addListener(std::move(onPress));
    // Reported once at set-up because LightOnOff returns silently when there is no Light.
    if (!light())
        Log::line(
            "RoomUIManager: the bedroom's roomLight has no Light; the light switch does nothing.");
    if (SoundSwitch::isOn())
        if (Camera* cam = Camera::main())
            if (AudioSource* ambient = cam->getComponent<AudioSource>()) ambient->Play();
}

void BedroomLight::LightOnOff(RoomContext& room) {
    Light* l = light();
    if (!l) return;
    AnimationHandler* controller = AnimationHandler::of(room);
    DetectActions* touch = DetectActions::of(room);
    SleepEnergy* energy = SleepEnergy::instance.get();
    // Any intensity other than exactly 0 counts as lit, so a scene light of 0.8 goes to 0 on the
    // first press and comes back as 0.5 on the second, not as 0.8.
    if (l->intensity != 0) {
        l->intensity = 0;
        if (touch) touch->MakeItSleep();
        if (controller) controller->turnOnBlinkingStars();
        if (energy) energy->ActivateEnergyCharger();
    } else {
        l->intensity = 0.5f;
        if (controller) controller->turnOffBlinkingStars();
        // Waking in bed needs both parts of the pet, while the charger and the pending sleep call
        // are stopped independently of the handler.
        if (touch && controller) touch->wakeInBed(*controller, 0);
        if (energy) energy->DeactivateEnergyCharger();
        if (touch) touch->CancelSleepInvoke();
    }
    // Must follow the change of intensity, which it reads to choose the pictures.
    ChangeLightSprites();
}

void BedroomLight::ChangeLightSprites() {
    // The two values LightOnOff sets fall on either side of this limit: 0 is drawn dark, 0.5 lit.
    const bool dark = intensity() < 0.2f;
    const float grey = 112.0f / 255.0f;
    const Color tint = dark ? Color{grey, grey, grey, 1} : Color::white();
    for (Ref<GameObject>* g : {&bedBackground, &bedBack, &bedFront})
        if (*g)
            if (Graphic* gr = (*g)->getComponent<Graphic>()) gr->color = tint;
    if (Image* img = btnLightOnOff ? btnLightOnOff->getComponent<Image>() : nullptr)
        img->overrideSprite = dark ? spriteLightOn : spriteLightOff;
}

// Changes the light and the pictures but starts neither sleep nor the charger. With the intensity
// at 0, the next press of the switch takes the waking branch.
void BedroomLight::darken() {
    if (Light* l = light()) l->intensity = 0;
    ChangeLightSprites();
}

}  // namespace cubby
