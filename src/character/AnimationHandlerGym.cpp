// The controller's gym and playground performances: walking and running on the treadmill (four
// running speeds, one more each press of the run button), and the jump series on the
// trampoline, which the physics world bounces and the per-frame fall watch counts. Five falls
// end a series: the trampoline goes, the pet drops back to the grass and rests.
//
// The series is the same on every run: the physics world steps at a fixed rate of game time, the
// launch and every bounce give the pet the same velocity and push, and the fall watch reads the
// pet's velocity after the steps, so the same presses give the same bounces.
#include <cmath>

#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "character/MyColliders.h"
#include "character/SpriteAnimator.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "room/RoomContext.h"

namespace cubby {

namespace {

/// The four running speeds and the run button's fill at each.
constexpr float kRunSpeeds[] = {1.0f, 1.3f, 1.6f, 1.9f};
constexpr float kRunFills[] = {0.25f, 0.5f, 0.75f, 1.0f};
constexpr int kRunLevels = 4;

/// The running level of a speed (the nearest of the four).
int runLevel(float speed) {
    int best = 0;
    for (int i = 1; i < kRunLevels; ++i)
        if (std::abs(speed - kRunSpeeds[i]) < std::abs(speed - kRunSpeeds[best])) best = i;
    return best;
}

/// Where the treadmill stands while in use; away it moves to x = 7.
constexpr Vec3 kTreadmillInUse{0, -0.5f, 0};
constexpr float kTreadmillAwayX = 7;
constexpr float kTrampolineInUseX = 0.2f;
constexpr float kTrampolineAwayX = 8;
/// Frames a second of the treadmill's belt at speed 1.
constexpr float kBeltWalkFps = 6;
constexpr float kBeltRunFps = 8;
/// The falls of one jump series.
constexpr int kFallsPerSeries = 5;

void moveX(const Ref<GameObject>& g, float x) {
    if (!g) return;
    Vec3 p = g->transform.position();
    p.x = x;
    g->transform.setPosition(p);
}

}  // namespace

// Helpers ----------------------------------------------------------------------------------------

Rigidbody* AnimationHandler::petBody() const {
    GameObject* pet = myCharacter.get();
    return petBody_.get(pet, [pet] { return pet ? pet->getComponent<Rigidbody>() : nullptr; });
}

void AnimationHandler::setBodyCollider(bool on) {
    GameObject* pet = myCharacter.get();
    MyColliders* set = pet ? pet->getComponentInChildren<MyColliders>(true) : nullptr;
    if (set && set->body) set->body->setEnabled(on);
}

void AnimationHandler::setButtonFill(GameObject* button, float amount) {
    if (!button) return;
    if (auto* image = button->getComponent<Image>()) image->fillAmount = amount;
}

void AnimationHandler::stopGymRoutine() {
    if (gymRoutine) stopRoutine(gymRoutine);
    gymRoutine = {};
}

void AnimationHandler::stopPlaygroundRoutine() {
    if (playgroundRoutine) stopRoutine(playgroundRoutine);
    playgroundRoutine = {};
}

// The treadmill's belt (its picture animation) runs under Cubby's feet, faster as he runs
// faster; put away, it stands still.
void AnimationHandler::rollBelt(float fps) {
    GameObject* t = treadmill.get();
    auto* belt = t ? t->getComponent<SpriteAnimator>() : nullptr;
    if (!belt || belt->animList.empty()) return;
    if (fps <= 0) {
        if (belt->isPlaying()) belt->Stop();
        return;
    }
    belt->animList[0].fps = std::max(1, static_cast<int>(std::lround(fps)));
    belt->Play(0);
}

void AnimationHandler::launchPet() {
    Rigidbody* rb = petBody();
    if (!rb) return;
    rb->velocity = {0, 1, 0};
    rb->AddForce({0, 600, 0});
}

// The gym ----------------------------------------------------------------------------------------

void AnimationHandler::Walk() {
    if (AreAnyInstrumentPlaying()) RevertToIdle();
    if (isPlaying("Walk")) {
        RevertToIdle();  // puts the treadmill away
        return;
    }
    if (RoomHolds::popupPanelActive) return;
    runSpeed = 1;
    RoomContext::show(rock, false);
    GymAnim("Walk", 11, 1);
    setButtonPicture(walkButton.get(), walkOff);
    setButtonPicture(runButton.get(), runOn);
}

void AnimationHandler::Run() {
    if (AreAnyInstrumentPlaying()) RevertToIdle();
    if (RoomHolds::panelOpen()) return;
    setButtonPicture(runButton.get(), runOff);
    RoomContext::show(rock, false);
    if (isPlaying("Run")) {
        int level = runLevel(runSpeed);
        if (level == kRunLevels - 1) {
            // The press after the fastest speed stops the run.
            runSpeed = 1;
            RevertToIdle();
            return;
        }
        runSpeed = kRunSpeeds[level + 1];
        setButtonFill(runButton.get(), kRunFills[level + 1]);
    } else {
        runSpeed = kRunSpeeds[0];
        setButtonFill(runButton.get(), kRunFills[0]);
    }
    if (DetectActions* da = myCharacterDetectActions.get()) da->StopStar();
    GymAnim("Run", 15, runSpeed);
    setButtonPicture(walkButton.get(), walkOn);
}

void AnimationHandler::GymAnim(const std::string& anim, float animLength, float animSpeed) {
    float wait;
    bool fresh;
    if (isPlaying("Walk") || isPlaying("Run")) {
        // A change of exercise or speed: at once, no new cheer, the gym music goes on.
        wait = 0.001f;
        fresh = false;
    } else if (!isPlaying("Success")) {
        // Cubby cheers before he starts.
        if (Animation* a = clipPlayer()) {
            a->state("Success").speed = 1.5f;
            a->Play("Success");
        }
        playSound(&InGameSoundManager::yippee, 0);
        wait = 1;
        fresh = true;
        if (treadmill) treadmill->transform.setPosition(kTreadmillInUse);
    } else {
        // A press while the cheer still runs: the exercise pressed last starts when the cheer
        // ends, as the first one would have.
        wait = std::max(0.001f, static_cast<float>(gymStartAt_ - Time::time()));
        fresh = true;
    }
    if (DetectActions* da = myCharacterDetectActions.get()) da->StopStar();
    stopGymRoutine();
    gymStartAt_ = Time::time() + wait;
    gymRoutine = startRoutine(gymStart(anim, wait, animLength, animSpeed, fresh), "GymRoutine");
    StopRecording();
}

Routine AnimationHandler::gymStart(std::string anim, float wait, float animLength, float animSpeed,
                                   bool fresh) {
    co_await seconds(wait);
    if (Animation* a = clipPlayer()) {
        a->Play(anim);
        a->state(anim).speed = animSpeed;
    }
    cancelInvoke("RevertToIdle");
    cancelInvoke("RemoveSlap");
    invoke("RevertToIdle", animLength);
    rollBelt(animSpeed * (anim == "Run" ? kBeltRunFps : kBeltWalkFps));
    if (fresh && SoundSwitch::isOn()) {
        if (AudioSource* player = audioPlayingSource.get()) player->Stop();
        playSound(&InGameSoundManager::gym, 1);
    }
    gymRoutine = {};
}

void AnimationHandler::RemoveTreadmill() {
    stopGymRoutine();
    rollBelt(0);
    moveX(treadmill, kTreadmillAwayX);
    setButtonPicture(walkButton.get(), walkOn);
    setButtonPicture(runButton.get(), runOn);
}

// The playground
// -----------------------------------------------------------------------------------

void AnimationHandler::Trampoline() {
    if (AreAnyInstrumentPlaying()) RevertToIdle();
    if (trampolineActive) {
        RemoveTrampoline();
        BringBackCharacterToNormalAfterJump();
        return;
    }
    if (RoomHolds::panelOpen()) return;
    setButtonPicture(jumpButton.get(), TrampPressed);
    DetectActions* da = myCharacterDetectActions.get();
    if (da) {
        setPetScale(da->myScaleInPlayroom);
        da->StopStar();
    }
    RoomContext::show(danceButton, false);
    HideUnnecessaryButtons();
    RoomContext::show(football, false);
    countOfJump = 0;
    RoomContext::show(rock, false);
    moveX(trampoline, kTrampolineInUseX);

    stopPlaygroundRoutine();
    stopSound();
    playgroundRoutine = startRoutine(playgroundLaunch(), "PlaygroundRoutine");
    StopRecording();
    trampolineActive = true;
}

Routine AnimationHandler::playgroundLaunch() {
    co_await seconds(0.05f);
    setBodyCollider(true);
    if (Rigidbody* rb = petBody())
        rb->constraints = RigidbodyConstraints::FreezePositionX |
                          RigidbodyConstraints::FreezePositionZ |
                          RigidbodyConstraints::FreezeRotation;
    isJumping = true;
    launchPet();
    playSound(&InGameSoundManager::jump);
    playJumpAnim();
    invoke("RevertToIdle", 11);
    playgroundRoutine = {};
}

void AnimationHandler::playJumpAnim() {
    if (!gravityChanged_) {
        gravityChanged_ = true;
        gravityBefore_ = Physics::gravity;
    }
    Physics::gravity = {0, -9.81f, 0};
    if (Animation* a = clipPlayer()) {
        a->state("Jump").speed = 1;
        a->Play("Jump");
    }
    cancelInvoke("RevertToIdle");
    cancelInvoke("RemoveSlap");
    if (GameObject* t = trampoline.get())
        if (auto* bed = t->getComponent<Animation>()) {
            bed->state("TrampolineFarm").speed = 0.8f;
            bed->Play();
        }
}

void AnimationHandler::TrampolineFallWatch() {
    GameObject* pet = myCharacter.get();
    Rigidbody* rb = petBody();
    if (!pet || !rb) return;
    if (rb->velocity.y < 0 && isJumping) {
        // The top of a rise: Cubby falls.
        Physics::gravity = {0, -10, 0};
        if (Animation* a = clipPlayer()) {
            a->state("Fall").speed = 1;
            a->Play("Fall");
        }
        isJumping = false;
        ++countOfJump;
        if (countOfJump >= kFallsPerSeries) RemoveTrampoline();
    } else if (countOfJump >= kFallsPerSeries &&
               pet->transform.position().y < characterPosInPlayground.y + 0.5f) {
        BringBackCharacterToNormalAfterJump();
    }
}

void AnimationHandler::RemoveTrampoline() {
    if (!trampoline) return;
    setButtonPicture(jumpButton.get(), TrampNormal);
    stopPlaygroundRoutine();
    moveX(trampoline, kTrampolineAwayX);
    RoomContext::show(football, true);
}

void AnimationHandler::BringBackCharacterToNormalAfterJump() {
    countOfJump = 0;
    // A series cut short in a rise leaves nothing half-set for the next one.
    isJumping = false;
    setBodyCollider(false);
    if (Rigidbody* rb = petBody()) {
        rb->constraints = RigidbodyConstraints::FreezeAll;
        rb->velocity = {};
    }
    if (GameObject* pet = myCharacter.get()) {
        pet->transform.setPosition(characterPosInPlayground);
        pet->transform.localScale = Vec3::one();
    }
    RoomContext::show(danceButton, true);
    ShowUnnecessaryButtons();
    trampolineActive = false;
    RevertToIdle();
}

}  // namespace cubby
