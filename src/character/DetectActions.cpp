/*
 * Turns presses and strokes on the pet and on a few room props into clips, sounds and timed calls.
 * Each frame the touch step casts a ray from the pointer: a press goes to the body zones and the
 * props, a held stroke to the cheeks, and a matching zone plays its clip through the
 * AnimationHandler. The stroke's start, its current end and the dragging flag carry a gesture from
 * frame to frame. The same component puts the pet in its place in the current room, shows the
 * dizzy stars and moves him between waking and sleep. The ray needs the layer mask that start()
 * sets.
 */
#include "character/DetectActions.h"

#include <cmath>

#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "character/MyColliders.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

// Binds field and operation names to members. The rooms and instruments bring their own names from
// their tables, so a new row there needs no new line here unless it has a new kind of field.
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
    // The pet's place in each room, by the names its row of the room table gives.
    for (const RoomRow& row : Rooms::all()) {
        const Room r = row.id;
        // The accessor captures the room id by value and looks the place up in whichever object it
        // is given, so one registration serves every instance.
        b.fieldRef(row.place.position, [r](D& d) -> Vec3& { return d.place(r).position; });
        b.fieldRef(row.place.rotation, [r](D& d) -> Vec3& { return d.place(r).rotation; });
        // A row that names no scale gets no scale field, and placeForRoom then leaves the pet's
        // scale as it is.
        if (row.place.scale)
            b.fieldRef(row.place.scale, [r](D& d) -> Vec3& { return d.place(r).scale; });
        // A row without a star place gets no field either; starPosition falls back to a fixed
        // point for it.
        if (row.place.stars)
            b.fieldRef(row.place.stars, [r](D& d) -> Vec3& { return d.place(r).stars; });
    }
    b.field("myPoitionInLoo", &D::myPoitionInLoo);
    b.field("myScaleInLoo", &D::myScaleInLoo);
    b.field("myPosInShower", &D::myPosInShower);
    b.field("starParticlesPositionInShower", &D::starParticlesPositionInShower);
    b.field("myScaleInPlayroom", &D::myScaleInPlayroom);
    // The performances' lengths, props and sticks, named by the instrument table.
    for (const Instrument& in : Instruments::all()) {
        const size_t i = in.index();
        b.fieldRef(in.lengthField, [i](D& d) -> float& { return d.instruments[i].length; });
    }
    b.field("musicDanceLenght", &D::musicDanceLenght);
    for (const Instrument& in : Instruments::all())
        for (size_t k = 0; k < 2; ++k)
            if (in.propFields[k])
                b.fieldRef(in.propFields[k], [i = in.index(), k](D& d) -> Ref<GameObject>& {
                    return d.instruments[i].props[k];
                });
    for (const Instrument& in : Instruments::all())
        if (in.hasSticks())
            b.fieldRef(in.sticksField, [i = in.index()](D& d) -> std::vector<Ref<GameObject>>& {
                return d.instruments[i].sticks;
            });
    b.staticField("instance", &D::instance);

    b.op("StopStar", &D::StopStar);
    b.op("ShowStars", &D::ShowStars);
    b.op("MakeItSleep", &D::MakeItSleep);
    b.op("CallMakeItSleep", &D::CallMakeItSleep);
    b.op("CancelSleepInvoke", &D::CancelSleepInvoke);
    // These operations hold a reference to the instrument row itself, not its index, so the
    // table's rows must outlive the registration.
    for (const Instrument& in : Instruments::all())
        if (in.hasProps()) b.opCall(in.spawnOp(), [&in](D& d) { d.Spawn(in); });
    for (const Instrument& in : Instruments::all())
        if (in.hasProps()) b.opCall(in.hideOp(), [&in](D& d) { d.Hide(in); });
}

// Lifecycle --------------------------------------------------------------------------------------

void DetectActions::awake() {
    instance = this;
    findInstrumentProps();
}

void DetectActions::start() {
    instance = this;
    // Idle runs at half speed: a clip of 2 s takes 4 s.
    if (auto* a = gameObject()->getComponentInChildren<Animation>(true))
        a->state("Idle").speed = 0.5f;
    placeForRoom();
    // Replaces any value the field was given before. 256 has only bit 8 set, so rayHit's cast is
    // limited to that one layer, and a zone or prop outside it gets no touch.
    layerMask = 256;
    if (GameObject* boss = GameObject::find("RoomBossObject"))
        uiManager = boss->getComponent("RoomUIManager");
    onceFlushGlow = false;
}

// Prefers the component on the room's own pet; a missing or destroyed pet, or one without the
// component, falls back to the last registered instance, which may be null.
DetectActions* DetectActions::of(const RoomContext& room) {
    if (GameObject* p = room.pet.get(); p && !p->isDestroyed())
        if (auto* t = p->getComponent<DetectActions>()) return t;
    return instance.get();
}

void DetectActions::onDestroy() {
    // Clears the pointer only if it is still this object's, so a successor that registered itself
    // first stays reachable.
    if (instance.get() == this) instance.reset();
}

void DetectActions::placeForRoom() {
    const RoomRow* row = RoomContext::row();
    if (!row) return;
    const PetPlace& p = place(row->id);
    Transform& t = transform();
    t.setPosition(p.position);
    t.localEulerAngles = p.rotation;
    if (row->place.scale) t.localScale = p.scale;
    // The controller measures the end of a jump series against this position and sets the pet back
    // on it, so it must follow the place used here.
    if (row->id == Room::PlayGround)
        if (AnimationHandler* ah = AnimationHandler::_instance.get())
            ah->characterPosInPlayground = p.position;
}

// The touch step ---------------------------------------------------------------------------------

void DetectActions::update() {
    AnimationHandler* ah = AnimationHandler::_instance.get();
    if (!ah) return;
    if (RoomHolds::toolDragged) return;
    if (ah->isSoapOnBody || RoomHolds::panelOpen()) return;
    // A press on a button, a card or a pop-up's dim layer belongs to the interface, from its
    // press to its release.
    if (Input::pointerTakenByInterface()) return;

    const Vec2 pointer = Input::mousePosition();
    const bool pressed = Input::getMouseButtonDown(0);
    // While actions are suspended, body taps are dropped, except where the pet sleeps: there a tap
    // on the head must still get through to wake him.
    if (pressed && (!ah->suspendActions || RoomContext::petSleepsHere())) {
        GameObject* hit = rayHit(pointer);
        if (!hit)
            initialPos = pointer;
        else
            bodyTap(hit->name, *ah);
    }

    // This part runs even when the tap above was suspended, so props still answer. Start and end
    // are set to the same point, which makes the stroke zero long, and slapStep below does nothing
    // on the press frame itself.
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

// Returns false when the clip is not set, so callers leave out the sound and stars that go with
// it. The log line is written once per component, since a stroke can ask again on every frame.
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
    if (zone == "Head") {
        if (RoomContext::petSleepsHere()) {
            wakeInBed(ah, 3);  // a tap on his head wakes him for a moment
            return;
        }
        ah.consecutiveHitCount += 1;
        bool reacted;
        // Taps one and two play the flinch; the third raises the count to 3, plays the fall and
        // sets the count back to 0, even if the fall clip is missing. The stars come partway
        // through the fall: with a clip of 2.5 s, after 1 s.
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

// Acts only while the Sleep clip is playing and returns false otherwise. A positive delay books
// MakeItSleep again after that many seconds; zero or less books nothing, so he stays up until
// something else sends him to sleep.
bool DetectActions::wakeInBed(AnimationHandler& ah, float sleepAgainAfter) {
    Animation* clips = ah.clipPlayer();
    if (!clips || !clips->IsPlaying("Sleep")) return false;
    clips->Play("Idle");
    if (ParticleSystem* zzz = ah.sleepParticles.get()) {
        zzz->stop();
        zzz->gameObject()->setActive(false);
    }
    // MakeItSleep moves him through BedroomPosition, so waking has to restore the room's position
    // and rotation. The scale is not touched.
    const PetPlace& bed = place(Room::BedRoom);
    transform().setPosition(bed.position);
    transform().localEulerAngles = bed.rotation;
    if (sleepAgainAfter > 0) invoke("MakeItSleep", sleepAgainAfter);
    if (AudioSource* player = ah.audioPlayingSource.get()) player->Stop();
    return true;
}

void DetectActions::propPress(GameObject* prop, AnimationHandler& ah) {
    const std::string& name = prop->name;
    if (name == "Football") {
        auto* ball = prop->getComponent<Animation>();
        // A press while the ball still moves is ignored, so neither its animation nor its sound
        // starts over.
        if (ball && !ball->IsPlaying("FootballAnimation")) {
            ball->Play();
            if (SoundSwitch::isOn())
                if (auto* sound = prop->getComponent<AudioSource>()) sound->Play();
        }
    } else if (name == "Flush") {
        // The glow goes out on the first press and the flag keeps it from being looked up again
        // until start() clears it.
        if (!onceFlushGlow) {
            onceFlushGlow = true;
            if (GameObject* glow = prop->findChild("FlushGlow")) glow->setActive(false);
        }
        // The flush stays silent during an instrument or a dance, so that it does not cut into the
        // performance's sound.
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
    // The stroke must be longer than 5 screen units. From (100, 100) to (103, 104) is exactly 5
    // and does not count; to (104, 104) is about 5.7 and does.
    if (std::sqrt(dx * dx + dy * dy) <= 5) return;
    if (ah.suspendActions || ah.isPlayingSlapAnim) return;
    bool slapped = false;
    if (hit->name == "LeftCheek")
        slapped = react(slapAnimLeft, ah);
    else if (hit->name == "RightCheek")
        slapped = react(slapAnimRight, ah);
    if (!slapped) return;
    // Moves the stroke's start to the screen origin, so a finger that stays down nearly anywhere
    // else already passes the length test. From then on the two flags checked above are what hold
    // back another slap in the same drag.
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
    // The Animator's bool is what remembers the ringing between presses. Without an Animator this
    // branch is not entered, so every press also asks for the light to be switched.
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
    if (RoomContext* room = RoomContext::current(); room && room->switchLight) room->switchLight();
}

// Returns null without a main camera, over the interface, or when nothing on the mask lies within
// 100 units; callers treat all three as a miss.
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

GameObject* DetectActions::headZone() const {
    const auto* zones = gameObject()->getComponentInChildren<MyColliders>(true);
    const Collider* head = zones ? zones->head.get() : nullptr;
    return head ? head->gameObject() : nullptr;
}

// Gives the fixed fallback outside a known room or for a row with no star place. In the bathroom a
// running shower has its own place, and otherwise the row's place is used.
Vec3 DetectActions::starPosition() const {
    const RoomRow* row = RoomContext::row();
    if (!row || !row->place.stars) return {-0.1f, -0.7f, 0};
    if (row->id == Room::BathRoom) {
        AnimationHandler* ah = AnimationHandler::_instance.get();
        if (ah && ah->isShowerOn) return starParticlesPositionInShower;
    }
    return place(row->id).stars;
}

void DetectActions::ShowStars() {
    // The effect is created on first need and kept for later shows.
    if (!starParticles) {
        if (GameObject* fx = instantiate("Headstars"))
            starParticles = fx->getComponentInChildren<ParticleSystem>(true);
        if (!starParticles) return;
    }
    // Climbs to the outermost object of the effect, but stops below the head, where an earlier
    // show left it. Without that stop the second show would climb through the head to the top of
    // the pet and detach him instead of the stars.
    GameObject* holder = starParticles->gameObject();
    while (holder->parent() && holder->parent() != headZone()) holder = holder->parent();
    // The ring starts at the room's star place and then rides on his head, so it stays around
    // it while he sits dizzy on the floor and when he hops back up.
    holder->transform.setParent(nullptr);
    holder->transform.setPosition(starPosition());
    if (GameObject* head = headZone()) holder->transform.setParent(&head->transform);
    starParticles->play();
    if (AnimationHandler* ah = AnimationHandler::_instance.get())
        ah->playSound(&InGameSoundManager::headhit);
}

// Reached directly or through the timers of CallMakeItSleep and wakeInBed. Without a clip player
// the clip is skipped, but the bed position, the particles, the dark room and the snoring still
// follow.
void DetectActions::MakeItSleep() {
    AnimationHandler* ah = AnimationHandler::_instance.get();
    if (!ah) return;
    if (Animation* a = ah->clipPlayer()) {
        a->Play("Sleep");
        a->state("Sleep").speed = 0.4f;
    }
    ah->BedroomPosition();
    if (ParticleSystem* zzz = ah->sleepParticles.get()) {
        // wakeInBed switches this object off, so it has to be active again before the particles
        // play.
        zzz->gameObject()->setActive(true);
        zzz->play();
    }
    if (RoomContext* room = RoomContext::current(); room && room->darkenRoom) room->darkenRoom();
    ah->playSound(&InGameSoundManager::snoring, 1);
}

void DetectActions::CallMakeItSleep() {
    invoke("MakeItSleep", 7);
}

// Timers are matched by name, so this also cancels the return to sleep that wakeInBed booked.
void DetectActions::CancelSleepInvoke() {
    if (isInvoking("MakeItSleep")) cancelInvoke("MakeItSleep");
}

}  // namespace cubby
