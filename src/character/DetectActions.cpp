#include "character/DetectActions.h"

#include <cmath>

#include "catalogue/Scenes.h"
#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "character/ObjectMotion.h"
#include "character/PetRoom.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "shop/RoomUIManager.h"

namespace cubby {

CUBBY_COMPONENT(DetectActions) {
    using D = DetectActions;
    b.field("layerMask", &D::layerMask);
    b.field("initialPos", &D::initialPos);
    b.field("finalPos", &D::finalPos);
    b.field("isDragging", &D::isDragging);
    b.field("starParticles", &D::starParticles);
    b.field("uiManager", &D::uiManager);
    b.field("onceFlushGlow", &D::onceFlushGlow);
    b.field("hitAnim", &D::hitAnim);
    b.field("hitFall", &D::hitFall);
    b.field("tickleAnim", &D::tickleAnim);
    b.field("feetJumpAnim", &D::feetJumpAnim);
    b.field("slapAnimLeft", &D::slapAnimLeft);
    b.field("slapAnimRight", &D::slapAnimRight);
    b.field("lookAroundAnim", &D::lookAroundAnim);
    b.field("fartAnim", &D::fartAnim);
    b.field("playViolin", &D::playViolin);
    b.field("myTowel", &D::myTowel);
    b.field("myPosInMainRoom", &D::myPosInMainRoom);
    b.field("myRotInMainRoom", &D::myRotInMainRoom);
    b.field("myScaleInMainRoom", &D::myScaleInMainRoom);
    b.field("myPosInBathRoom", &D::myPosInBathRoom);
    b.field("myRotInBathRoom", &D::myRotInBathRoom);
    b.field("myPoitionInLoo", &D::myPoitionInLoo);
    b.field("myScaleInLoo", &D::myScaleInLoo);
    b.field("myPosInShower", &D::myPosInShower);
    b.field("myPosAwakeInBed", &D::myPosAwakeInBed);
    b.field("myRotAwakeInBed", &D::myRotAwakeInBed);
    b.field("myScaleInBed", &D::myScaleInBed);
    b.field("myPosInPlayground", &D::myPosInPlayground);
    b.field("myRotInPlayground", &D::myRotInPlayground);
    b.field("myScaleInPlayroom", &D::myScaleInPlayroom);
    b.field("myPosInGym", &D::myPosInGym);
    b.field("myRotInGym", &D::myRotInGym);
    b.field("myScaleInGym", &D::myScaleInGym);
    b.field("starParticlesPositionInMainRoom", &D::starParticlesPositionInMainRoom);
    b.field("starParticlesPositionInBathRoom", &D::starParticlesPositionInBathRoom);
    b.field("starParticlesPositionInShower", &D::starParticlesPositionInShower);
    b.field("starParticlesPositionInPlayground", &D::starParticlesPositionInPlayground);
    b.field("starParticlesPositionInGym", &D::starParticlesPositionInGym);
    b.field("musicViolinLenght", &D::musicViolinLenght);
    b.field("musicDrumsLenght", &D::musicDrumsLenght);
    b.field("musicSynthesizerLenght", &D::musicSynthesizerLenght);
    b.field("musicGuitarLenght", &D::musicGuitarLenght);
    b.field("musicTrumpetLenght", &D::musicTrumpetLenght);
    b.field("musicWhistleLenght", &D::musicWhistleLenght);
    b.field("musicHarpLenght", &D::musicHarpLenght);
    b.field("musicPianoLenght", &D::musicPianoLenght);
    b.field("musicSaxophoneLenght", &D::musicSaxophoneLenght);
    b.field("musicXylophoneLenght", &D::musicXylophoneLenght);
    b.field("musicMixerLenght", &D::musicMixerLenght);
    b.field("musicBalaphoneLenght", &D::musicBalaphoneLenght);
    b.field("musicFluteLenght", &D::musicFluteLenght);
    b.field("musicSingLenght", &D::musicSingLenght);
    b.field("musicDanceLenght", &D::musicDanceLenght);
    b.field("violin", &D::violin);
    b.field("gudalo", &D::gudalo);
    b.field("drums", &D::drums);
    b.field("synthesizer", &D::synthesizer);
    b.field("guitar", &D::guitar);
    b.field("guitarAmp", &D::guitarAmp);
    b.field("trumpet", &D::trumpet);
    b.field("whistle", &D::whistle);
    b.field("harp", &D::harp);
    b.field("piano", &D::piano);
    b.field("saxophone", &D::saxophone);
    b.field("xylophone", &D::xylophone);
    b.field("mixer", &D::mixer);
    b.field("flute", &D::flute);
    b.field("balaphone", &D::balaphone);
    b.field("drumSticks", &D::drumSticks);
    b.field("xylophoneSticks", &D::xylophoneSticks);
    b.field("balaphoneSticks", &D::balaphoneSticks);
    b.staticField("instance", &D::instance);

    b.op("StopStar", &D::StopStar);
    b.op("ShowStars", &D::ShowStars);
    b.op("MakeItSleep", &D::MakeItSleep);
    b.op("CallMakeItSleep", &D::CallMakeItSleep);
    b.op("CancelSleepInvoke", &D::CancelSleepInvoke);
    b.op("SpawnViolin", &D::SpawnViolin);
    b.op("SpawnDrums", &D::SpawnDrums);
    b.op("SpawnSynthesizer", &D::SpawnSynthesizer);
    b.op("SpawnGuitar", &D::SpawnGuitar);
    b.op("SpawnTrumpet", &D::SpawnTrumpet);
    b.op("SpawnWhistle", &D::SpawnWhistle);
    b.op("SpawnHarp", &D::SpawnHarp);
    b.op("SpawnPiano", &D::SpawnPiano);
    b.op("SpawnSaxophone", &D::SpawnSaxophone);
    b.op("SpawnXylophone", &D::SpawnXylophone);
    b.op("SpawnMixer", &D::SpawnMixer);
    b.op("SpawnBalaphone", &D::SpawnBalaphone);
    b.op("SpawnFlute", &D::SpawnFlute);
    b.op("HideViolin", &D::HideViolin);
    b.op("HideDrums", &D::HideDrums);
    b.op("HideSynthesizer", &D::HideSynthesizer);
    b.op("HideGuitar", &D::HideGuitar);
    b.op("HideTrumpet", &D::HideTrumpet);
    b.op("HideWhistle", &D::HideWhistle);
    b.op("HideHarp", &D::HideHarp);
    b.op("HidePiano", &D::HidePiano);
    b.op("HideSaxophone", &D::HideSaxophone);
    b.op("HideXylophone", &D::HideXylophone);
    b.op("HideMixer", &D::HideMixer);
    b.op("HideBalaphone", &D::HideBalaphone);
    b.op("HideFlute", &D::HideFlute);
}

// Lifecycle --------------------------------------------------------------------------------------

void DetectActions::awake() {
    instance = this;
    findInstrumentProps();
}

void DetectActions::start() {
    instance = this;
    if (auto* a = gameObject()->getComponentInChildren<Animation>(true))
        a->state("Idle").speed = 0.5f;
    placeForRoom();
    layerMask = 256;
    if (GameObject* boss = GameObject::find("RoomBossObject"))
        uiManager = boss->getComponent<RoomUIManager>();
    onceFlushGlow = false;
}

void DetectActions::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void DetectActions::placeForRoom() {
    const std::string room = PetRoom::name();
    Transform& t = transform();
    if (room == Scenes::MAIN_ROOM) {
        t.setPosition(myPosInMainRoom);
        t.localEulerAngles = myRotInMainRoom;
        t.localScale = myScaleInMainRoom;
    } else if (room == Scenes::BATH_ROOM) {
        t.setPosition(myPosInBathRoom);
        t.localEulerAngles = myRotInBathRoom;
    } else if (room == Scenes::BED_ROOM) {
        t.setPosition(myPosAwakeInBed);
        t.localEulerAngles = myRotAwakeInBed;
        t.localScale = myScaleInBed;
    } else if (room == Scenes::PLAYGROUND_ROOM) {
        t.setPosition(myPosInPlayground);
        t.localEulerAngles = myRotInPlayground;
        if (AnimationHandler* ah = AnimationHandler::_instance.get())
            ah->characterPosInPlayground = myPosInPlayground;
    } else if (room == Scenes::GYM_ROOM) {
        t.setPosition(myPosInGym);
        t.localEulerAngles = myRotInGym;
        t.localScale = myScaleInGym;
    }
}

// The touch step ---------------------------------------------------------------------------------

void DetectActions::update() {
    AnimationHandler* ah = AnimationHandler::_instance.get();
    if (!ah) return;
    if (ObjectMotion::bathroomObjectsDragged) return;
    if (ah->isSoapOnBody || ah->coinsPanelActive || PetRoom::panelOpen()) return;
    // A press on a button, a card or a pop-up's dim layer belongs to the interface, from its
    // press to its release.
    if (Input::pointerTakenByInterface()) return;

    const Vec2 pointer = Input::mousePosition();
    const bool pressed = Input::getMouseButtonDown(0);
    const bool inBedroom = PetRoom::is(Scenes::BED_ROOM);

    if (pressed && (!ah->suspendActions || inBedroom)) {
        GameObject* hit = rayHit(pointer);
        if (!hit)
            initialPos = pointer;
        else
            bodyTap(hit->name, *ah);
    }

    if (pressed) {
        isDragging = true;
        initialPos = finalPos = pointer;
        if (GameObject* hit = rayHit(pointer)) propPress(hit, *ah);
    } else if (Input::getMouseButtonUp(0)) {
        isDragging = false;
        return;
    }

    if (isDragging) slapStep(*ah);
}

bool DetectActions::react(const std::shared_ptr<AnimationClip>& clip, AnimationHandler& ah) {
    if (!clip) {
        if (!reportedMissingClip_)
            Log::line("DetectActions on \"" + gameObject()->path() +
                      "\" is missing a reaction clip; set every clip field in the Character "
                      "template.");
        reportedMissingClip_ = true;
        return false;
    }
    ah.PlayAnim(clip->name, clip->length, 1);
    return true;
}

void DetectActions::bodyTap(const std::string& zone, AnimationHandler& ah) {
    const bool inBedroom = PetRoom::is(Scenes::BED_ROOM);
    if (zone == "Head") {
        if (inBedroom) {
            if (ah.isPlaying("Sleep")) wakeInBed(ah);
            return;
        }
        ah.consecutiveHitCount += 1;
        bool reacted;
        if (ah.consecutiveHitCount > 2) {
            reacted = react(hitFall, ah);
            if (reacted) invoke("ShowStars", hitFall->length / 2.5f);
            ah.consecutiveHitCount = 0;
        } else {
            reacted = react(hitAnim, ah);
        }
        if (reacted) ah.playSound(&InGameSoundManager::punch);
    } else if (zone == "Tummy") {
        if (react(tickleAnim, ah)) ah.playSound(&InGameSoundManager::tickling);
    } else if (zone == "Feet") {
        if (react(feetJumpAnim, ah)) ah.playSound(&InGameSoundManager::feetJump);
    }
}

void DetectActions::wakeInBed(AnimationHandler& ah) {
    if (Animation* a = ah.clipPlayer()) a->Play("Idle");
    if (ParticleSystem* zzz = ah.sleepParticles.get()) {
        zzz->stop();
        zzz->gameObject()->setActive(false);
    }
    transform().setPosition(myPosAwakeInBed);
    transform().localEulerAngles = myRotAwakeInBed;
    invoke("MakeItSleep", 3);
    if (AudioSource* player = ah.audioPlayingSource.get()) player->Stop();
}

void DetectActions::propPress(GameObject* prop, AnimationHandler& ah) {
    const std::string& name = prop->name;
    if (name == "Football") {
        auto* ball = prop->getComponent<Animation>();
        if (ball && !ball->IsPlaying("FootballAnimation")) {
            ball->Play();
            if (SoundSwitch::isOn())
                if (auto* sound = prop->getComponent<AudioSource>()) sound->Play();
        }
    } else if (name == "Flush") {
        if (!onceFlushGlow) {
            onceFlushGlow = true;
            if (GameObject* glow = prop->findChild("FlushGlow")) glow->setActive(false);
        }
        if (!ah.AreAnyInstrumentPlaying() && !ah.isPlaying("Dance"))
            ah.playSound(&InGameSoundManager::flush);
    } else if (name == "Clock") {
        clockPress(prop);
    }
}

void DetectActions::slapStep(AnimationHandler& ah) {
    const Vec2 pointer = Input::mousePosition();
    finalPos = pointer;
    GameObject* hit = rayHit(pointer);
    if (!hit) return;
    const float dx = finalPos.x - initialPos.x, dy = finalPos.y - initialPos.y;
    if (std::sqrt(dx * dx + dy * dy) <= 5) return;
    if (ah.suspendActions || ah.isPlayingSlapAnim) return;
    bool slapped = false;
    if (hit->name == "LeftCheek")
        slapped = react(slapAnimLeft, ah);
    else if (hit->name == "RightCheek")
        slapped = react(slapAnimRight, ah);
    if (!slapped) return;
    initialPos = {0, 0};
    ah.playSound(&InGameSoundManager::slap);
}

// The bedroom clock rings on a press and wakes the room by switching the light; a press while
// it rings only silences it.
void DetectActions::clockPress(GameObject* clock) {
    auto* machine = clock->getComponent<Animator>();
    auto* sound = clock->getComponent<AudioSource>();
    if (!machine && !reportedClock_) {
        reportedClock_ = true;
        Log::line("The clock \"" + clock->path() +
                  "\" has no Animator with the bool \"isRinging\", the trigger \"Ring\" and the "
                  "state \"Default\"; every press rings it.");
    }
    if (machine && machine->GetBool("isRinging")) {
        if (sound && SoundSwitch::isOn()) sound->Stop();
        machine->SetBool("isRinging", false);
        machine->Play("Default");
        return;
    }
    if (sound && SoundSwitch::isOn()) sound->Play();
    if (machine) {
        machine->SetTrigger("Ring");
        machine->SetBool("isRinging", true);
    }
    if (RoomUIManager* room = uiManager.get()) room->LightOnOff();
}

GameObject* DetectActions::rayHit(Vec2 screen) const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    // A stroke that crosses a button does not reach the pet through it.
    if (Input::isPointerOverInterface()) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(cam->screenPointToRay(screen), hit, 100, layerMask)) return nullptr;
    return hit.gameObject;
}

// Stars and sleep --------------------------------------------------------------------------------

void DetectActions::StopStar() {
    if (ParticleSystem* stars = starParticles.get()) stars->stop();
}

Vec3 DetectActions::starPosition() const {
    const std::string room = PetRoom::name();
    if (room == Scenes::MAIN_ROOM) return starParticlesPositionInMainRoom;
    if (room == Scenes::BATH_ROOM) {
        AnimationHandler* ah = AnimationHandler::_instance.get();
        return ah && ah->isShowerOn ? starParticlesPositionInShower
                                    : starParticlesPositionInBathRoom;
    }
    if (room == Scenes::PLAYGROUND_ROOM) return starParticlesPositionInPlayground;
    if (room == Scenes::GYM_ROOM) return starParticlesPositionInGym;
    return {-0.1f, -0.7f, 0};
}

void DetectActions::ShowStars() {
    if (!starParticles) {
        if (GameObject* fx = instantiate("Headstars"))
            starParticles = fx->getComponentInChildren<ParticleSystem>(true);
        if (!starParticles) return;
    }
    GameObject* holder = starParticles->gameObject();
    while (holder->parent()) holder = holder->parent();
    holder->transform.setPosition(starPosition());
    starParticles->play();
    if (AnimationHandler* ah = AnimationHandler::_instance.get())
        ah->playSound(&InGameSoundManager::headhit);
}

void DetectActions::MakeItSleep() {
    AnimationHandler* ah = AnimationHandler::_instance.get();
    if (!ah) return;
    if (Animation* a = ah->clipPlayer()) {
        a->Play("Sleep");
        a->state("Sleep").speed = 0.4f;
    }
    ah->BedroomPosition();
    if (ParticleSystem* zzz = ah->sleepParticles.get()) {
        zzz->gameObject()->setActive(true);
        zzz->play();
    }
    if (RoomUIManager* room = uiManager.get()) {
        if (GameObject* lamp = room->roomLight.get())
            if (auto* light = lamp->getComponent<Light>()) light->intensity = 0;
        room->ChangeLightSprites();
    }
    ah->playSound(&InGameSoundManager::snoring, 1);
}

void DetectActions::CallMakeItSleep() {
    invoke("MakeItSleep", 7);
}

void DetectActions::CancelSleepInvoke() {
    if (isInvoking("MakeItSleep")) cancelInvoke("MakeItSleep");
}

}  // namespace cubby
