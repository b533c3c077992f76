/*
 * Receives the events placed in a toy's clips and passes them to the components on the same
 * object. The "isAnimating" flag it writes is the one MainRoomAnimations tests before it accepts a
 * press.
 */
#include "character/MainRoomAnimationsParameters.h"

#include "catalogue/SoundSwitch.h"
#include "character/SpriteAnimator.h"
#include "platform/audio.h"

namespace cubby {

CUBBY_COMPONENT(MainRoomAnimationsParameters) {
    using M = MainRoomAnimationsParameters;
    b.field("animator", &M::animator);
    b.op("AnimationStarted", &M::AnimationStarted);
    b.op("AnimationEnded", &M::AnimationEnded);
    b.op("StartSpiteAnimation", &M::StartSpiteAnimation);
    b.op("StopSpriteAnimation", &M::StopSpriteAnimation);
    b.op("PlayOneShotAudio", &M::PlayOneShotAudio);
}

namespace {
// A disabled sprite animator counts as none, so the clip events leave it alone.
SpriteAnimator* enabledAnimator(const Component& c) {
    SpriteAnimator* s = c.getComponent<SpriteAnimator>();
    return s && s->enabled() ? s : nullptr;
}
}  // namespace

void MainRoomAnimationsParameters::start() {
    animator = getComponent<Animator>();
}

void MainRoomAnimationsParameters::AnimationStarted() {
    // A press has already raised the flag; setting it here also covers a clip that was started
    // some other way.
    if (Animator* a = animator.get()) a->SetBool("isAnimating", true);
}

void MainRoomAnimationsParameters::AnimationEnded() {
    // Lowering the flag lets the toy be pressed again, so a clip that lacks this event would leave
    // the toy refusing presses.
    if (Animator* a = animator.get()) a->SetBool("isAnimating", false);
    if (SpriteAnimator* s = enabledAnimator(*this)) s->Stop();
}

void MainRoomAnimationsParameters::StartSpiteAnimation() {
    if (SpriteAnimator* s = enabledAnimator(*this)) s->Play(0);
}

void MainRoomAnimationsParameters::StopSpriteAnimation() {
    if (SpriteAnimator* s = enabledAnimator(*this)) s->Stop();
}

// The game's sound switch holds here too: a child who turned the sound off hears no toy.
void MainRoomAnimationsParameters::PlayOneShotAudio() {
    if (!SoundSwitch::isOn()) return;
    if (AudioSource* s = getComponent<AudioSource>()) s->Play();
}

}  // namespace cubby
