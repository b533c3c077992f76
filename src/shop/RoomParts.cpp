#include "shop/RoomParts.h"

#include "care/SleepEnergy.h"
#include "catalogue/SoundSwitch.h"
#include "engine/render/ParticleSystem.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "shop/SceneLink.h"

namespace cubby {

Component* RoomParts::controller() {
    if (Component* c = SceneLink::on(GameObject::find("AnimationHandler"), "AnimationHandler"))
        return c;
    return SceneLink::find("AnimationHandler");
}

Component* RoomParts::touch(GameObject* pet) {
    if (Component* c = SceneLink::on(pet, "DetectActions")) return c;
    return SceneLink::find("DetectActions");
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

bool RoomParts::wakeInBed(GameObject* pet, Component* controller, Component* touch) {
    Animation* clips = pet ? pet->getComponentInChildren<Animation>() : nullptr;
    if (!clips || !clips->IsPlaying("Sleep")) return false;
    clips->Play("Idle");
    if (auto pos = SceneLink::getVec3(touch, "myPosAwakeInBed")) pet->transform.setPosition(*pos);
    if (auto rot = SceneLink::getVec3(touch, "myRotAwakeInBed"))
        pet->transform.localEulerAngles = *rot;
    if (GameObject* zzz = SceneLink::getObject(controller, "sleepParticles")) {
        if (auto* p = zzz->getComponent<ParticleSystem>()) p->Stop();
        zzz->setActive(false);
    }
    if (GameObject* player = SceneLink::getObject(controller, "audioPlayingSource"))
        if (auto* s = player->getComponent<AudioSource>()) s->Stop();
    return true;
}

}  // namespace cubby
