/*
 * Turns a press into the object's own sound, followed by either a toy's answer or the night
 * light's. onPointerDown picks the branch from the fields content has set, and a press while a
 * panel is open does nothing at all. The flush hold is one static flag shared by all instances,
 * raised with the sound and lowered by the delayed MakeItFalse.
 */
#include "character/ExtraInteractions.h"

#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "room/RoomContext.h"

namespace cubby {

CUBBY_COMPONENT(ExtraInteractions) {
    using E = ExtraInteractions;
    b.field("isObjectClickable", &E::isObjectClickable);
    b.field("myParticles", &E::myParticles);
    b.field("myParticles2", &E::myParticles2);
    b.field("myToy", &E::myToy);
    b.field("roomLight", &E::roomLight);
    b.field("myStar", &E::myStar);
    b.staticField("stopSoundRecordingDueToFlush", &E::stopSoundRecordingDueToFlush);
    b.op("MakeItFalse", &E::MakeItFalse);
}

void ExtraInteractions::onPointerDown() {
    if (RoomHolds::panelOpen()) return;

    if (AudioSource* own = getComponent<AudioSource>(); own && SoundSwitch::isOn()) {
        own->Play();
        // Inside the sound check on purpose: with the switch off no flush is heard, so no hold is
        // raised.
        if (gameObject()->name == "Flush") {
            // Each press holds for its own 2 s: an earlier press's end must not cut it short.
            stopSoundRecordingDueToFlush = true;
            cancelInvoke("MakeItFalse");
            invoke("MakeItFalse", 2);
        }
    }
    if (isObjectClickable)
        toyPress();
    else if (roomLight)
        nightLightPress();
}

void ExtraInteractions::toyPress() {
    // Without a toy only the first effect answers, and a burst still playing is not restarted.
    if (!myToy) {
        if (ParticleSystem* fx = myParticles.get(); fx && !fx->isPlaying()) fx->play();
        return;
    }
    auto* machine = myToy->getComponent<Animator>();
    // Tested before the sound and particles, so a press in mid-jump changes nothing.
    if (!machine || machine->GetBool("isJumping")) return;
    if (auto* sound = myToy->getComponent<AudioSource>(); sound && SoundSwitch::isOn())
        sound->Play();
    if (ParticleSystem* fx = myParticles.get()) fx->play();
    if (ParticleSystem* fx = myParticles2.get()) fx->play();
    machine->SetTrigger("Jump");
    machine->SetBool("isJumping", true);
}

void ExtraInteractions::nightLightPress() {
    AnimationHandler* ah = AnimationHandler::_instance.get();
    RoomContext* room = RoomContext::current();
    DetectActions* touch = room ? DetectActions::of(*room) : DetectActions::instance.get();
    // The result is ignored: the night light is used up even when the pet is already awake.
    if (ah && touch) touch->wakeInBed(*ah, 7);  // the night light wakes him for a while
    // Only a light at exactly 0 is raised; one at 0.2 keeps its level.
    if (Light* light = roomLight.get(); light && light->intensity == 0) light->intensity = 0.5f;
    World::get().destroy(gameObject());
    if (GameObject* star = myStar.get()) {
        star->setActive(true);
        if (auto* chime = star->getComponent<AudioSource>(); chime && SoundSwitch::isOn())
            chime->Play();
    }
}

void ExtraInteractions::MakeItFalse() {
    stopSoundRecordingDueToFlush = false;
}

}  // namespace cubby
