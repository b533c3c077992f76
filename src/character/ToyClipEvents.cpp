/*
 * Routes the events named in a clip to components on the same object. The state machine is looked
 * up once at the start and kept, while the sprite animator and the audio source are looked up at
 * each event. A handler whose component is absent does nothing, so a toy may carry only the parts
 * its clips use.
 */
#include "character/ToyClipEvents.h"

#include "catalogue/SoundSwitch.h"
#include "character/SpriteAnimator.h"
#include "platform/audio.h"

namespace cubby {

CUBBY_COMPONENT(ToyClipEvents) {
    using T = ToyClipEvents;
    b.field("animator", &T::animator);
    b.op("AnimationStarted", &T::AnimationStarted);
    b.op("AnimationEnded", &T::AnimationEnded);
    b.op("StartSpiteAnimation", &T::StartSpiteAnimation);
    b.op("StopSpriteAnimation", &T::StopSpriteAnimation);
    b.op("PlayOneShotAudio", &T::PlayOneShotAudio);
}

// Null means "leave it alone" to both sprite operations. With the flag off, a disabled animator is
// returned too.
SpriteAnimator* ToyClipEvents::sprites() const {
    SpriteAnimator* s = getComponent<SpriteAnimator>();
    return s && (s->enabled() || !onlyAnEnabledSpriteAnimator) ? s : nullptr;
}

void ToyClipEvents::start() {
    // This replaces whatever the bound field held from content.
    animator = getComponent<Animator>();
}

void ToyClipEvents::AnimationStarted() {
    if (Animator* a = animator.get()) a->SetBool("isAnimating", true);
}

void ToyClipEvents::AnimationEnded() {
    if (Animator* a = animator.get()) a->SetBool("isAnimating", false);
    afterTheEnd();
}

void ToyClipEvents::StartSpiteAnimation() {
    if (SpriteAnimator* s = sprites()) s->Play(0);
}

void ToyClipEvents::StopSpriteAnimation() {
    if (SpriteAnimator* s = sprites()) s->Stop();
}

// The game's sound switch holds here too: a child who turned the sound off hears no toy.
void ToyClipEvents::PlayOneShotAudio() {
    if (!SoundSwitch::isOn()) return;
    if (AudioSource* s = getComponent<AudioSource>()) s->Play();
}

}  // namespace cubby
