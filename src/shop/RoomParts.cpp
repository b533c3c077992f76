/*
 * Finds the room's shared pieces at the moment of each call and keeps no pointers, so a scene
 * change leaves nothing stale here. The finders return null for a missing piece, and the actions
 * built on such pieces test for that before using them.
 */
#include "shop/RoomParts.h"

#include "care/SleepEnergy.h"
#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "engine/render/ParticleSystem.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "shop/SceneLink.h"

namespace cubby {

AnimationHandler* RoomParts::controller() {
    if (GameObject* g = GameObject::find("AnimationHandler"); g && !g->isDestroyed())
        if (auto* c = g->getComponent<AnimationHandler>()) return c;
    // The cast gives null both when nothing is found and when the component is of another type.
    return dynamic_cast<AnimationHandler*>(SceneLink::find("AnimationHandler"));
}

DetectActions* RoomParts::touch(GameObject* pet) {
    if (pet && !pet->isDestroyed())
        if (auto* c = pet->getComponent<DetectActions>()) return c;
    return dynamic_cast<DetectActions*>(SceneLink::find("DetectActions"));
}

bool RoomParts::soundOn() {
    return SoundSwitch::isOn();
}

AudioSource* RoomParts::cameraAudio() {
    Camera* cam = Camera::main();
    return cam ? cam->getComponent<AudioSource>() : nullptr;
}

void RoomParts::activateCharger() {
    if (SleepEnergy* e = SleepEnergy::instance.get()) e->ActivateEnergyCharger();
}

void RoomParts::deactivateCharger() {
    if (SleepEnergy* e = SleepEnergy::instance.get()) e->DeactivateEnergyCharger();
}

bool RoomParts::wakeInBed(GameObject* pet, AnimationHandler* controller, DetectActions* touch) {
    Animation* clips = pet ? pet->getComponentInChildren<Animation>() : nullptr;
    // The playing clip is the only record of sleep used here. Since "Idle" replaces it below, a
    // second call returns false and does not move the pet again.
    if (!clips || !clips->IsPlaying("Sleep")) return false;
    clips->Play("Idle");
    // The bed pose is stored on the touch component; without it the pet still wakes, but where it
    // lies.
    if (touch) {
        pet->transform.setPosition(touch->myPosAwakeInBed);
        pet->transform.localEulerAngles = touch->myRotAwakeInBed;
    }
    if (controller) {
        if (ParticleSystem* zzz = controller->sleepParticles.get()) {
            zzz->Stop();
            zzz->gameObject()->setActive(false);
        }
        if (AudioSource* player = controller->audioPlayingSource.get()) player->Stop();
    }
    return true;
}

}  // namespace cubby
