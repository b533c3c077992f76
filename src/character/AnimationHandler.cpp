/*
 * Registers the pet controller's fields and operations by name and runs the cycle of a
 * performance. An entry point such as Dance calls RevertToIdle to clear what was going on, then
 * PlayAnim to start the new state, then playSound; the order matters because RevertToIdle stops
 * the sound and plays Idle. PlayAnim sets suspendActions, which holds the idle timer, and
 * schedules the RevertToIdle that clears it. A slap leaves both the flag and the pending return
 * alone and ends through RemoveSlap and setSlapFlagFalse. While nothing is suspended, update
 * counts towards an idle action, which goes through PlayAnim too.
 */
#include "character/AnimationHandler.h"

#include <iterator>

#include "catalogue/SoundSwitch.h"
#include "character/DetectActions.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/time.h"
#include "room/RoomContext.h"
#include "startup/ScreenFader.h"

namespace cubby {

// The operation strings are the ones invoke and cancelInvoke are given further down, so a rename
// here has to be made at those calls as well; the compiler can't catch a mismatch.
CUBBY_COMPONENT(AnimationHandler) {
    using A = AnimationHandler;
    b.field("myCharacter", &A::myCharacter);
    b.field("myCharacterDetectActions", &A::myCharacterDetectActions);
    b.field("rock", &A::rock);
    b.field("screenFader", &A::screenFader);
    b.field("audioPlayingSource", &A::audioPlayingSource);
    // The two holds are inherited, so a member pointer to them would have the base class's type
    // rather than A's; a lambda returning a reference avoids that.
    b.fieldRef("suspendActions", [](A& a) -> bool& { return a.suspendActions; });
    b.fieldRef("isPlayingSlapAnim", [](A& a) -> bool& { return a.isPlayingSlapAnim; });
    // A static reference has no member pointer, and the instance is ignored because one flag
    // serves all controllers.
    b.fieldRef("coinsPanelActive", [](A&) -> bool& { return A::coinsPanelActive; });
    b.field("sinceLastInteraction", &A::sinceLastInteraction);
    b.field("actionTimeout", &A::actionTimeout);
    b.field("consecutiveHitCount", &A::consecutiveHitCount);
    b.field("isInLoo", &A::isInLoo);
    b.field("isBrushOn", &A::isBrushOn);
    b.field("isShowerOn", &A::isShowerOn);
    b.field("isSoapOnBody", &A::isSoapOnBody);
    b.field("toothBrush", &A::toothBrush);
    b.field("toiletDoor", &A::toiletDoor);
    b.field("flushWater", &A::flushWater);
    b.field("showerCanvas", &A::showerCanvas);
    b.field("brushButton", &A::brushButton);
    b.field("showerButton", &A::showerButton);
    b.field("brushOnSprite", &A::brushOnSprite);
    b.field("brushOffSprite", &A::brushOffSprite);
    b.field("showerOnSprite", &A::showerOnSprite);
    b.field("showerOffSprite", &A::showerOffSprite);
    b.field("danceButton", &A::danceButton);
    // The index is copied into the lambda, so the accessor doesn't depend on the loop variable
    // later on.
    for (const Instrument& in : Instruments::all())
        b.fieldRef(in.controllerButton,
                   [i = in.index()](A& a) -> Ref<GameObject>& { return a.instrumentButtons[i]; });
    b.field("blinkingStars", &A::blinkingStars);
    b.field("sleepParticles", &A::sleepParticles);
    b.field("clock", &A::clock);
    b.field("football", &A::football);
    b.field("walkButton", &A::walkButton);
    b.field("runButton", &A::runButton);
    b.field("walkOn", &A::walkOn);
    b.field("walkOff", &A::walkOff);
    b.field("runOn", &A::runOn);
    b.field("runOff", &A::runOff);
    b.field("treadmill", &A::treadmill);
    b.field("runSpeed", &A::runSpeed);
    b.field("trampoline", &A::trampoline);
    b.field("jumpButton", &A::jumpButton);
    b.field("TrampPressed", &A::TrampPressed);
    b.field("TrampNormal", &A::TrampNormal);
    b.field("countOfJump", &A::countOfJump);
    b.field("isJumping", &A::isJumping);
    b.field("trampolineActive", &A::trampolineActive);
    b.field("characterPosInPlayground", &A::characterPosInPlayground);
    b.staticField("_instance", &A::_instance);

    b.op("RevertToIdle", &A::RevertToIdle);
    b.op("StopRecording", &A::StopRecording);
    b.op("TvStopit", &A::TvStopit);
    b.op("RemoveSlap", &A::RemoveSlap);
    b.op("setSlapFlagFalse", &A::setSlapFlagFalse);
    b.op("Dance", &A::Dance);
    b.op("FeetJump", &A::FeetJump);
    b.op("Fart", &A::Fart);
    b.op("FartParticles", &A::FartParticles);
    b.op("Loo", &A::Loo);
    b.op("NowLoo", &A::NowLoo);
    b.op("GeneralPosFromLoo", &A::GeneralPosFromLoo);
    b.op("helpFadeOutFunction", &A::helpFadeOutFunction);
    b.op("helpFadeInFunction", &A::helpFadeInFunction);
    b.op("toggleBrushButton", &A::toggleBrushButton);
    b.op("Brush", &A::Brush);
    b.op("toggleShowerButton", &A::toggleShowerButton);
    b.op("hideRegularObjectsBathroom", &A::hideRegularObjectsBathroom);
    b.op("showRegularObjectsBathroom", &A::showRegularObjectsBathroom);
    b.op("findRefForAnimationButtonsInBathroom", &A::findRefForAnimationButtonsInBathroom);
    b.op("HideUnnecessaryButtons", &A::HideUnnecessaryButtons);
    b.op("ShowUnnecessaryButtons", &A::ShowUnnecessaryButtons);
    b.op("turnOnBlinkingStars", &A::turnOnBlinkingStars);
    b.op("turnOffBlinkingStars", &A::turnOffBlinkingStars);
    b.op("BedroomPosition", &A::BedroomPosition);
    b.op("Walk", &A::Walk);
    b.op("Run", &A::Run);
    b.op("RemoveTreadmill", &A::RemoveTreadmill);
    b.op("Trampoline", &A::Trampoline);
    b.op("playJumpAnim", &A::playJumpAnim);
    b.op("RemoveTrampoline", &A::RemoveTrampoline);
    b.op("BringBackCharacterToNormalAfterJump", &A::BringBackCharacterToNormalAfterJump);
    b.op("TrampolineFallWatch", &A::TrampolineFallWatch);
    // This lambda keeps a reference to the table row itself, so the instrument table has to
    // outlive the registration.
    for (const Instrument& in : Instruments::all()) b.opCall(in.op, [&in](A& a) { a.perform(in); });
}

// Lifecycle --------------------------------------------------------------------------------------

AnimationHandler* AnimationHandler::of(const RoomContext& room) {
    if (AnimationHandler* c = room.controller.get()) return c;
    if (GameObject* g = GameObject::find("AnimationHandler"); g && !g->isDestroyed())
        if (auto* c = g->getComponent<AnimationHandler>()) return c;
    // Can be null, for instance before a controller has woken, so callers need to check the
    // result.
    return _instance.get();
}

void AnimationHandler::awake() {
    _instance = this;
    RoomHolds::setPet(Ref<AnimationHandler>(this));
    isBrushOn = isInLoo = isShowerOn = suspendActions = false;
    // The TV flag doesn't belong to this instance and would otherwise carry over from the room
    // before.
    RoomHolds::tvOn = false;
    if (!audioPlayingSource) audioPlayingSource = getComponent<AudioSource>();
}

void AnimationHandler::start() {
    const Room room = RoomContext::room();
    if (room == Room::BathRoom) {
        toothBrush = GameObject::find("ToothBrush");
        // The brush's visibility doubles as the "brushing" state: left visible, it would make
        // Dance, FeetJump and Fart refuse, and the first Brush would put it away instead of
        // starting.
        RoomContext::show(toothBrush, false);
        toiletDoor = GameObject::find("ToiletDoor");
        flushWater = GameObject::find("Flush");
        showerCanvas = GameObject::find("ShowerCanvas");
        RoomContext::show(showerCanvas, false);
        if (GameObject* bar = GameObject::find("RoomSpecificButtons")) {
            brushButton = bar->findChild("Button - Brush");
            showerButton = bar->findChild("Button - Shower");
        }
    }
    // Where the pet only sleeps and wakes (the bedroom) the controller starts suspended.
    if (RoomContext::petSleepsHere()) StopRecording();
    screenFader = GameObject::find("ScreenFader");
    if (!audioPlayingSource)
        Log::line("AnimationHandler on \"" + gameObject()->path() +
                  "\" has no AudioSource to play the pet's sounds; add one beside it.");
}

void AnimationHandler::onDestroy() {
    // The next room's controller may already have woken and taken the static reference; only the
    // current holder may clear it.
    if (_instance.get() == this) _instance.reset();
    // The jump series tunes the world's gravity; the next room starts with it as it was.
    if (gravityChanged_) Physics::gravity = gravityBefore_;
}

// The idle timer: the pet looks around when nobody has touched it for actionTimeout seconds;
// every other time it yawns or stretches instead, so that a quiet room does not repeat itself.
void AnimationHandler::update() {
    // During a suspension the count is frozen, not cleared; PlayAnim and a press are what set it
    // back to zero.
    if (!suspendActions) sinceLastInteraction += Time::deltaTime();
    if (sinceLastInteraction >= actionTimeout) {
        playIdleAction();
        sinceLastInteraction = 0;
    }
    // Runs after the timeout check, so a press in the very frame the limit is reached resets the
    // count but doesn't prevent that idle action.
    if (Input::getMouseButtonDown(0)) sinceLastInteraction = 0;
    if (myCharacter) TrampolineFallWatch();
}

void AnimationHandler::playIdleAction() {
    // The counter picks entries 0, 1, 2, 3, 0 and so on: LookAround, Yawn, LookAround, Stretch. It
    // advances even when the rig lacks the clip and the fallback plays, so the turn isn't retried.
    // Unsigned wrap-around is harmless, as the range divides evenly by the four entries.
    const std::string name = kIdleActions[idleActions_++ % std::size(kIdleActions)];
    Animation* clips = clipPlayer();
    const AnimationState* state = clips ? clips->findState(name) : nullptr;
    if (name == "LookAround" || !state || !state->clip) {  // a rig without it looks around
        DetectActions* da = myCharacterDetectActions.get();
        // Without a lookAroundAnim clip the length is 0, so the return to rest is scheduled with
        // no delay.
        PlayAnim("LookAround", da && da->lookAroundAnim ? da->lookAroundAnim->length : 0, 1);
        return;
    }
    PlayAnim(name, state->length(), 1);
}

bool AnimationHandler::playingIdleAction() const {
    for (const char* name : kIdleActions)
        if (isPlaying(name)) return true;
    return false;
}

// Helpers ----------------------------------------------------------------------------------------

Animation* AnimationHandler::clipPlayer() const {
    GameObject* pet = myCharacter.get();
    // With no pet the search yields null, which is why each user of the clip player tests it
    // first.
    return clipPlayer_.get(
        pet, [pet] { return pet ? pet->getComponentInChildren<Animation>(true) : nullptr; });
}

bool AnimationHandler::isPlaying(const std::string& state) const {
    Animation* a = clipPlayer();
    return a && a->IsPlaying(state);
}

void AnimationHandler::playSound(InGameSoundManager::Slot slot, int loop) {
    if (!SoundSwitch::isOn()) return;
    AudioSource* player = audioPlayingSource.get();
    if (!player) return;
    // The clip is replaced even when the slot has nothing to offer; the check below then keeps the
    // player from starting.
    player->clip = InGameSoundManager::current(slot);
    if (loop >= 0) player->loop = loop != 0;
    if (player->clip) player->Play();
}

void AnimationHandler::stopSound() {
    if (AudioSource* player = audioPlayingSource.get()) {
        // Clearing the loop flag here matters to later calls of playSound without a loop argument,
        // such as the fart, which would otherwise inherit the looping of a dance.
        player->loop = false;
        player->Stop();
    }
}

void AnimationHandler::callVoiceLoop(const char* op) {
    GameObject* pet = myCharacter.get();
    if (!pet) return;
    // The voice loop sits above the pet's controller, so it is reached by its registered name.
    if (Component* voice = pet->getComponent("VoiceRecognitionRepeating")) {
        voice->callOperation(op);
    } else if (!reportedNoVoiceLoop_) {
        // Logged once per controller, since PlayAnim comes through here on each performance and
        // would fill the log.
        reportedNoVoiceLoop_ = true;
        Log::line("AnimationHandler: the pet \"" + pet->path() +
                  "\" has no VoiceRecognitionRepeating, so Cubby does not listen; add it to the "
                  "Character template.");
    }
}

// The fade runs as a routine of this controller, so it belongs to the toilet sequence.
void AnimationHandler::startFade(const char* routine) {
    GameObject* g = screenFader.get();
    ScreenFader* fader = g ? g->getComponent<ScreenFader>() : nullptr;
    if (!fader) return;
    // Compares the text, not the pointers; a name other than "FadeOut" fades in.
    if (std::string_view(routine) == "FadeOut")
        startRoutine(fader->FadeOut(), "FadeOut");
    else
        startRoutine(fader->FadeIn(), "FadeIn");
}

void AnimationHandler::setPetScale(Vec3 s) {
    if (GameObject* pet = myCharacter.get()) pet->transform.localScale = s;
}

// The return to rest puts the pet back at its room's place; not in the bedroom, where it only
// sleeps and wakes, and not under the shower.
void AnimationHandler::placeForRoom() {
    GameObject* pet = myCharacter.get();
    DetectActions* da = myCharacterDetectActions.get();
    const RoomRow* row = RoomContext::row();
    if (!pet || !da || !row || row->petSleeps) return;
    // toggleShowerButton has put the pet at its shower position, and a performance ending
    // meanwhile must not pull it out.
    if (row->id == Room::BathRoom && isShowerOn) return;
    const PetPlace& p = da->place(row->id);
    pet->transform.setPosition(p.position);
    pet->transform.localEulerAngles = p.rotation;
}

bool AnimationHandler::toothBrushShown() const {
    return RoomContext::shown(toothBrush);
}

// Entry points -----------------------------------------------------------------------------------

void AnimationHandler::PlayAnim(const std::string& anim, float animLength, float animSpeed) {
    // animLength is the delay before the return and isn't adjusted for animSpeed: a 2 second clip
    // at speed 0.5 needs a length of 4 to play through. This method starts no sound and puts no
    // instrument away, so callers run RevertToIdle beforehand.
    sinceLastInteraction = 0;
    DetectActions* da = myCharacterDetectActions.get();
    if (da) da->StopStar();

    // Whatever the gym or the playground had going ends first.
    stopGymRoutine();
    stopPlaygroundRoutine();
    if (treadmill) RemoveTreadmill();
    if (trampolineActive) {
        RemoveTrampoline();
        BringBackCharacterToNormalAfterJump();
    }

    if (Animation* a = clipPlayer()) {
        a->Play(anim);
        a->state(anim).speed = animSpeed;
    }

    GameObject* towel = da ? da->myTowel.get() : nullptr;
    // A case-sensitive substring test, so a state with "Slap" anywhere in its name takes this
    // path.
    if (anim.find("Slap") != std::string::npos) {
        // A slap leaves the pending return and the suspension of a running performance alone.
        if (towel) towel->setActive(false);
        isPlayingSlapAnim = true;
        callVoiceLoop("StopIt");
        invoke("RemoveSlap", animLength);
        return;
    }
    // A return left over from the previous clip would cut this one short: if it were due in 1
    // second, a 5 second clip would end after 1.
    cancelInvoke("RevertToIdle");
    cancelInvoke("RemoveSlap");
    if (towel) towel->setActive(anim.find("Towel") != std::string::npos);
    // Has to come before the invoke below, because StopRecording cancels pending RevertToIdle
    // calls and would remove the one just scheduled, leaving the pet suspended.
    StopRecording();
    isPlayingSlapAnim = false;
    invoke("RevertToIdle", animLength);
}

// Does more than quiet the voice loop: it suspends the pet and drops any pending return. The
// suspension then lasts until something calls RevertToIdle, so a caller wanting a timed end must
// schedule it afterwards, as PlayAnim and Loo do. The bedroom start and Brush schedule none.
void AnimationHandler::StopRecording() {
    suspendActions = true;
    cancelInvoke("RevertToIdle");
    cancelInvoke("RemoveSlap");
    callVoiceLoop("StopIt");
}

// Unlike StopRecording, this leaves suspendActions and the scheduled returns untouched.
void AnimationHandler::TvStopit() {
    callVoiceLoop("StopIt");
}

// Serves both as the timed end of a performance and as the reset that entry points call directly
// before starting a new one.
void AnimationHandler::RevertToIdle() {
    placeForRoom();
    DetectActions* da = myCharacterDetectActions.get();
    if (da && da->isInvoking("ShowStars")) da->cancelInvoke("ShowStars");
    stopSound();

    // Put away the instrument whose state still plays, first match only.
    if (da) {
        // Must run before Idle is played below, since the instrument is recognised by the state
        // that is still playing.
        for (InstrumentId id : Instruments::putAwayOrder()) {
            const Instrument& in = Instruments::of(id);
            if (!isPlaying(stateOf(in))) continue;
            da->Hide(in);
            if (AudioSource* player = audioPlayingSource.get()) player->Stop();
            break;
        }
    }

    markPlaying(nullptr);

    // During a toilet visit the pose and scale stay as they are; GeneralPosFromLoo restores them
    // 0.8 seconds later, together with the buttons.
    if (isInLoo) {
        if (myCharacter) invoke("GeneralPosFromLoo", 0.8f);
    } else {
        if (Animation* a = clipPlayer()) a->Play("Idle");
        setPetScale(Vec3::one());
    }
    // Lifted in the toilet case too; for the remaining 0.8 seconds isInLoo is what makes Dance,
    // FeetJump, Fart and Brush refuse.
    suspendActions = false;

    if (da && da->myTowel) da->myTowel->setActive(false);
    RoomContext::show(toothBrush, false);
    if (treadmill) RemoveTreadmill();
    RoomContext::show(rock, true);
}

void AnimationHandler::RemoveSlap() {
    if (Animation* a = clipPlayer()) a->Play("Idle");
    // While the TV is on the voice loop stays stopped after a slap.
    if (!RoomHolds::tvOn) callVoiceLoop("SubsequentRecord");
    // The flag outlasts the animation by a tenth of a second. suspendActions isn't touched, so a
    // performance's own pending RevertToIdle still clears it.
    invoke("setSlapFlagFalse", 0.1f);
    stopSound();
}

void AnimationHandler::setSlapFlagFalse() {
    isPlayingSlapAnim = false;
}

void AnimationHandler::Dance() {
    // The stop check comes before the refusals below, so an open panel can't keep a second press
    // from ending the dance.
    if (isPlaying("Dance")) {
        RevertToIdle();
        return;
    }
    if (isInLoo || RoomHolds::panelOpen() || toothBrushShown()) return;
    RevertToIdle();
    DetectActions* da = myCharacterDetectActions.get();
    PlayAnim("Dance", da ? da->musicDanceLenght : 0, 1);
    // Looped, so the music lasts as long as the dance, whatever the clip's length; stopSound in
    // RevertToIdle ends it.
    playSound(&InGameSoundManager::dance, 1);
}

void AnimationHandler::FeetJump() {
    if (isPlaying("FeetJump")) {
        RevertToIdle();
        return;
    }
    if (isInLoo || RoomHolds::panelOpen() || toothBrushShown()) return;
    RevertToIdle();
    // The jump has a fixed length of one second instead of one taken from a clip.
    PlayAnim("FeetJump", 1, 1);
    playSound(&InGameSoundManager::feetJump, 1);
}

void AnimationHandler::Fart() {
    // A second press is ignored here, where Dance and FeetJump would stop.
    if (isPlaying("Fart") || isInLoo || RoomHolds::panelOpen() || toothBrushShown()) return;
    RevertToIdle();
    DetectActions* da = myCharacterDetectActions.get();
    if (da) da->StopStar();
    stopSound();
    float length = da && da->fartAnim ? da->fartAnim->length : 0;
    PlayAnim("Fart", length, 1);
    cancelInvoke("FartParticles");
    // The cloud and sound come a quarter of the way in: 0.5 seconds into a 2 second clip.
    invoke("FartParticles", 0.25f * length);
}

void AnimationHandler::FartParticles() {
    // Another performance may have replaced the state during the delay, and then neither sound nor
    // cloud belongs to it.
    if (!isPlaying("Fart")) return;
    playSound(&InGameSoundManager::fart);
    GameObject* pet = myCharacter.get();
    if (!pet) return;
    GameObject* cloud = instantiate("FartParticles");
    if (!cloud) return;
    cloud->transform.setPosition(pet->transform.position() + Vec3{1.1f, 2.92f, 1.0f});
    if (auto* fx = cloud->getComponentInChildren<ParticleSystem>()) fx->play();
    destroy(cloud, 1.0f);
}

// Bedroom ----------------------------------------------------------------------------------------

static void enableSpritesUnder(GameObject* root, bool on) {
    if (!root) return;
    // Switches the renderers only, so the objects keep their active state.
    for (SpriteRenderer* s : root->getComponentsInChildren<SpriteRenderer>(true)) s->setEnabled(on);
}

void AnimationHandler::turnOnBlinkingStars() {
    enableSpritesUnder(blinkingStars.get(), true);
}

void AnimationHandler::turnOffBlinkingStars() {
    enableSpritesUnder(blinkingStars.get(), false);
}

void AnimationHandler::BedroomPosition() {
    // Moves nothing: its one effect is to stop the main camera's music when the sound switch is
    // off.
    if (SoundSwitch::isOn()) return;
    if (Camera* cam = Camera::main())
        if (auto* music = cam->getComponent<AudioSource>()) music->Stop();
}

}  // namespace cubby
