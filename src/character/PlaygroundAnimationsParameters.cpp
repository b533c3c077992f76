/*
 * Turns calls made by name into actions on components of the same object, each skipped when the
 * component is absent. AnimationStarted and AnimationEnded bracket the "isAnimating" flag that
 * PlaygroundAnimations::onPointerDown tests, so a clip that doesn't call the end leaves its toy
 * deaf to further presses.
 */
#include "character/PlaygroundAnimationsParameters.h"

#include "catalogue/SoundSwitch.h"
#include "character/PlaygroundAnimations.h"
#include "character/SpriteAnimator.h"
#include "platform/audio.h"

namespace cubby {

CUBBY_COMPONENT(PlaygroundAnimationsParameters) {
    using P = PlaygroundAnimationsParameters;
    b.field("animator", &P::animator);
    b.op("AnimationStarted", &P::AnimationStarted);
    b.op("AnimationEnded", &P::AnimationEnded);
    b.op("StartSpiteAnimation", &P::StartSpiteAnimation);
    b.op("StopSpriteAnimation", &P::StopSpriteAnimation);
    b.op("PlayOneShotAudio", &P::PlayOneShotAudio);
}

void PlaygroundAnimationsParameters::start() {
    animator = getComponent<Animator>();
}

void PlaygroundAnimationsParameters::AnimationStarted() {
    if (Animator* a = animator.get()) a->SetBool("isAnimating", true);
}

void PlaygroundAnimationsParameters::AnimationEnded() {
    if (Animator* a = animator.get()) a->SetBool("isAnimating", false);
    // The instance is empty before a toy has started and after the registered one is destroyed;
    // then just the flag is lowered.
    if (PlaygroundAnimations* toy = PlaygroundAnimations::instance.get()) toy->StopParticleVFX();
}

void PlaygroundAnimationsParameters::StartSpiteAnimation() {
    if (SpriteAnimator* s = getComponent<SpriteAnimator>()) s->Play(0);
}

void PlaygroundAnimationsParameters::StopSpriteAnimation() {
    // Stop, unlike Pause, also sets the frame to 0, so the next start begins with the first
    // picture.
    if (SpriteAnimator* s = getComponent<SpriteAnimator>()) s->Stop();
}

// The game's sound switch holds here too: a child who turned the sound off hears no toy.
void PlaygroundAnimationsParameters::PlayOneShotAudio() {
    if (!SoundSwitch::isOn()) return;
    if (AudioSource* s = getComponent<AudioSource>()) s->Play();
}

}  // namespace cubby
