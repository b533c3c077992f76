/*
 * Moves a bathroom tool with the finger and runs what each kind does on the way. An accepted press
 * sets canMove, held_ and the shared bathroomObjectsDragged; drags and the release are ignored
 * without them, and endHold takes the hold back. Each step first puts the tool under the finger,
 * then BrushingConstraints pulls the brush and the door back onto their line, so that order
 * matters. The release starts the glide home for the kinds that return, and for the shower it also
 * decides whether the wash is finished.
 */
#include "care/ObjectMotion.h"

#include <cmath>

#include "care/CharacterSoap.h"
#include "care/PaintBrush.h"
#include "care/Paste.h"
#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/screen.h"
#include "room/RoomContext.h"

namespace cubby {

CUBBY_COMPONENT(ObjectMotion) {
    using O = ObjectMotion;
    b.field("isBrush", &O::isBrush);
    b.field("isDoor", &O::isDoor);
    b.field("isShower", &O::isShower);
    b.field("isScrub", &O::isScrub);
    b.field("myOriginalPos", &O::myOriginalPos);
    b.field("minX", &O::minX);
    b.field("maxX", &O::maxX);
    b.field("canMove", &O::canMove);
    b.field("showerGlow", &O::showerGlow);
    b.field("onceShowerGlow", &O::onceShowerGlow);
    b.field("toothpasteParticles", &O::toothpasteParticles);
    b.field("startedBrushing", &O::startedBrushing);
    b.field("waterDroplets", &O::waterDroplets);
    b.field("starsAfterWash", &O::starsAfterWash);
    b.field("noOfTimesCleaned", &O::noOfTimesCleaned);
    b.field("brushPositionInBathRoom", &O::brushPositionInBathRoom);
    b.field("brushPositionInShower", &O::brushPositionInShower);
    b.field("rinseMinX", &O::rinseMinX);
    b.field("rinseMaxX", &O::rinseMaxX);
    b.field("rinseReach", &O::rinseReach);
    b.staticField("bathroomObjectsDragged", &O::bathroomObjectsDragged);
    b.op("BrushingConstraints", &O::BrushingConstraints);
    b.op("MoveToPosition", &O::MoveToPosition);
}

namespace {
// The name under which the glide is started and stopped. Both calls must use the same one, or a
// new press could not stop a running glide and the two would fight over the position.
constexpr const char* kGlide = "MoveToPosition";
constexpr float kHeldFloor = 0.7f;     // of the screen height, while pressing and dragging
constexpr float kReleaseFloor = 0.8f;  // at release
// World units: how close counts as arrived, for the glide and for a door standing at minX.
constexpr float kNear = 0.1f;

// May return null, so the callers test it before use.
AnimationHandler* controller() {
    return AnimationHandler::_instance.get();
}
}  // namespace

void ObjectMotion::start() {
    myOriginalPos = transform().position();
    onceShowerGlow = false;
}

void ObjectMotion::onDisable() {
    endHold();
}

// The shared flag is lowered only by the tool that holds it: disabling an idle tool must not end
// the hold of another one.
void ObjectMotion::endHold() {
    if (held_) bathroomObjectsDragged = false;
    held_ = false;
}

// While the pet is on the toilet (or the coins panel holds the room) the tools stand still.
bool ObjectMotion::blocked() const {
    AnimationHandler* ah = controller();
    return (ah && ah->isInLoo) || RoomHolds::coinsPanelActive;
}

// Press --------------------------------------------------------------------------------------

void ObjectMotion::onPointerDown() {
    // An open panel is checked only here. One that opens during a drag does not stop the drag,
    // while blocked() does, since the drag and the release ask it again.
    if (blocked() || RoomHolds::panelOpen()) return;
    AnimationHandler* ah = controller();
    // While isBrushOn is set, every tool except the object named "ToothBrush" refuses the press.
    // The test goes by object name, not by isBrush, so renaming the object changes the rule.
    canMove = gameObject()->name == "ToothBrush" || !(ah && ah->isBrushOn);
    if (!canMove) return;

    if (!onceShowerGlow) {
        onceShowerGlow = true;
        if (gameObject()->name == "Shower" && showerGlow)
            if (auto* glow = showerGlow->getComponent<SpriteRenderer>()) glow->setEnabled(false);
    }
    // A tool caught while it glides back is in the hand again.
    stopRoutine(kGlide);
    held_ = true;
    bathroomObjectsDragged = true;
    placeAtFinger(kHeldFloor);

    if (isBrush || isDoor) {
        playOwnSound();
        // startedBrushing notes that this hold started the foam, and the release stops the foam
        // only when it is set.
        if (isBrush && toothpasteParticles && !toothpasteParticles->isEmitting()) {
            startedBrushing = true;
            toothpasteParticles->play();
        }
        // placeAtFinger has just moved the tool freely, so it is brought back to its line within
        // the same call. A press already left of minX can open the door here, without any drag.
        BrushingConstraints();
    } else if (isShower) {
        if (ah) ah->RevertToIdle();
        playOwnSound();
        setWater(true);
    } else if (isScrub) {
        if (ah) ah->RevertToIdle();
        playOwnSound();
    }
}

// Drag ---------------------------------------------------------------------------------------

void ObjectMotion::onPointerDrag() {
    if (!held_ || !canMove || blocked()) return;
    placeAtFinger(kHeldFloor);
    if (isBrush || isDoor) BrushingConstraints();
    if (isScrub) setStateMachine(false);
    if (isShower) {
        setStateMachine(false);
        rinse();
    }
}

// One spot at most a frame: every nearby visible spot met adds to the counter, and the spot met
// on a full counter goes (with the sprites drawn on it) and can be soaped again.
void ObjectMotion::rinse() {
    // Only x is compared, so a spot far above or below the shower still counts. With rinseReach 3
    // and the shower at x = 10, a spot at 7.5 is near and one at exactly 7 or 13 is not.
    float x = transform().position().x;
    if (!(x > rinseMinX && x < rinseMaxX)) return;
    CharacterSoap* soap = CharacterSoap::_instance.get();
    if (!soap) return;
    for (const Ref<SpriteRenderer>& ref : soap->mySoap) {
        SpriteRenderer* spot = ref.get();
        if (!spot || std::fabs(spot->transform().position().x - x) >= rinseReach) continue;
        // Hidden spots are passed over before the counter, so they never use up a step.
        if (!CharacterSoap::shown(spot)) continue;
        // The counter lives on between frames and holds. From 0 with five visible spots near, the
        // first two raise it to 2, the third is removed and resets it, and the last two wait for a
        // later call.
        if (noOfTimesCleaned == 2) {
            noOfTimesCleaned = 0;
            for (SpriteRenderer* s :
                 spot->gameObject()->getComponentsInChildren<SpriteRenderer>(true))
                s->setEnabled(false);
            // PaintBrush needs this collider to meet the patch again. Without it the rinsed spot
            // could not be soaped a second time.
            if (auto* paste = spot->gameObject()->getComponent<Paste>(); paste && paste->myCollider)
                paste->myCollider->setEnabled(true);
            return;
        }
        ++noOfTimesCleaned;
    }
}

// Release ------------------------------------------------------------------------------------

void ObjectMotion::onPointerUp() {
    // A release that may not act still has to end the hold, or bathroomObjectsDragged would stay
    // raised with no finger down.
    if (!held_ || !canMove || blocked()) {
        endHold();
        return;
    }
    placeAtFinger(kReleaseFloor);
    // The brush stays where it was let go, inside its limits; the glide home is started only in
    // the other branch.
    if (isBrush) {
        BrushingConstraints();
        if (startedBrushing) {
            startedBrushing = false;
            if (toothpasteParticles) toothpasteParticles->stop();
        }
        stopOwnSound();
    } else {
        if (isDoor) BrushingConstraints();
        // An opened door stays open for the visit (without a controller: where it was opened);
        // everything else goes home.
        AnimationHandler* ah = controller();
        bool stays =
            isDoor && (ah ? ah->isInLoo : std::fabs(transform().position().x - minX) <= kNear);
        if (!stays) startRoutine(MoveToPosition(), kGlide);
        if (isDoor) stopOwnSound();
        // The scrub's Animator comes back at once, before the glide is over, whereas the shower's
        // waits for the end of MoveToPosition.
        if (isScrub) {
            stopOwnSound();
            setStateMachine(true);
        }
        if (isShower) {
            setWater(false);
            // With no CharacterSoap the wash counts as finished too, and so does a release over a
            // pet that had no soap at all.
            CharacterSoap* soap = CharacterSoap::_instance.get();
            if (soap && soap->anyShown())
                stopOwnSound();
            else
                finishWash();
        }
    }
    endHold();
}

// Stops the sponge's foam, shows the stars for 3 seconds and clears isSoapOnBody. Clearing it
// matters to the door, which BrushingConstraints will not open while it is set. Each part is
// skipped on its own when its object is absent.
void ObjectMotion::finishWash() {
    GameObject* sponge = GameObject::find("Sponge");
    if (!sponge) sponge = RoomContext::findAnywhere("Sponge");
    if (PaintBrush* brush = sponge ? sponge->getComponent<PaintBrush>() : nullptr)
        if (ParticleSystem* fx = brush->foam()) fx->stop();
    if (!starsAfterWash.empty())
        if (GameObject* stars = instantiate(starsAfterWash)) destroy(stars, 3.0f);
    if (AnimationHandler* ah = controller()) ah->isSoapOnBody = false;
    stopOwnSound();
}

// Placement ----------------------------------------------------------------------------------

void ObjectMotion::placeAtFinger(float showerFloor) {
    Camera* cam = Camera::main();
    if (!cam) return;
    // The tool's own screen depth is handed back to screenToWorldPoint, so following the finger
    // does not change its distance from the camera.
    Vec3 depth = cam->worldToScreenPoint(transform().position());
    Vec2 f = Input::mousePosition();
    // Keeps the shower head high on the screen however low the finger goes. On a screen 1000
    // pixels high, a finger at y = 300 holds it at 700 during a drag and at 800 on release.
    if (isShower) f.y = std::max(f.y, showerFloor * static_cast<float>(Screen::height()));
    transform().setPosition(cam->screenToWorldPoint({f.x, f.y, depth.z}));
}

void ObjectMotion::BrushingConstraints() {
    Vec3 p = transform().position();
    p = {p.x, myOriginalPos.y, myOriginalPos.z};
    transform().setPosition(p);
    AnimationHandler* ah = controller();
    // Must be tested before the clamp below, after which x can no longer be less than minX. With
    // soap on the pet the door just stops at minX.
    if (isDoor && ah && !ah->isSoapOnBody && !ah->isInLoo && p.x < minX) {
        if (GameObject* door = GameObject::find("ToiletDoor"))
            if (GameObject* glow = door->findChild("ToiletDoorGlow")) glow->setActive(false);
        ah->Loo();
        // The shared flag drops as soon as the visit starts, although held_ stays set until the
        // hold ends.
        bathroomObjectsDragged = false;
        p.x = minX;
        transform().setPosition(p);
    }
    // std::clamp needs minX <= maxX. With both left at 0 the tool is pinned to x = 0.
    p.x = std::clamp(p.x, minX, maxX);
    transform().setPosition(p);
}

// Reads myOriginalPos anew on each pass, so a rest place changed during the glide is followed. A
// tool 3 units away needs about 0.2 s, and the loop ends within kNear of the place, not
// necessarily on it.
Routine ObjectMotion::MoveToPosition() {
    while (Vec3::distance(transform().position(), myOriginalPos) > kNear) {
        transform().setPosition(Vec3::moveTowards(transform().position(), myOriginalPos,
                                                  kReturnSpeed * Time::deltaTime()));
        co_await nextFrame();
    }
    // Reached only when the glide runs to its end. A shower caught on the way keeps its Animator
    // off until a later glide finishes.
    if (isShower) setStateMachine(true);
}

// The tool's own sound, state machine and water ------------------------------------------------

void ObjectMotion::playOwnSound() {
    if (!SoundSwitch::isOn()) return;
    if (auto* s = getComponent<AudioSource>()) s->Play();
}

void ObjectMotion::stopOwnSound() {
    if (auto* s = getComponent<AudioSource>()) s->Stop();
}

void ObjectMotion::setStateMachine(bool on) {
    if (auto* m = getComponent<Animator>()) m->setEnabled(on);
}

void ObjectMotion::setWater(bool on) {
    GameObject* w = waterDroplets.get();
    if (!w) return;
    for (ParticleSystem* fx : w->getComponentsInChildren<ParticleSystem>(true)) {
        if (on)
            fx->play();
        else
            fx->stop();
    }
    // A stream drawn under the drops runs with them.
    for (SpriteRenderer* s : w->getComponentsInChildren<SpriteRenderer>(true)) s->setEnabled(on);
}

}  // namespace cubby
