/*
 * A press starts the first child's animation, the particle effect and the sound together, unless
 * "isAnimating" is still set on the child. start() takes these parts from child 0, so the order of
 * the children matters. PlaygroundAnimationsParameters::AnimationEnded lowers the flag again and
 * reaches StopParticleVFX through the static instance.
 */
#include "character/PlaygroundAnimations.h"

#include "catalogue/SoundSwitch.h"

namespace cubby {

CUBBY_COMPONENT(PlaygroundAnimations) {
    using P = PlaygroundAnimations;
    b.field("child", &P::child);
    b.field("childAnimator", &P::childAnimator);
    b.field("sound", &P::sound);
    b.field("particleVFX", &P::particleVFX);
    b.staticField("instance", &P::instance);
    b.op("StopParticleVFX", &P::StopParticleVFX);
}

void PlaygroundAnimations::start() {
    GameObject* first = gameObject()->child(0);
    child = first;
    childAnimator = first ? first->getComponent<Animator>() : nullptr;
    sound = first ? first->getComponent<AudioSource>() : nullptr;
    instance = this;
    if (!childAnimator)
        Log::line("PlaygroundAnimations on \"" + gameObject()->path() +
                  "\": its first child has no Animator with \"isAnimating\" and \"Animate\"; "
                  "the toy does not move.");
}

void PlaygroundAnimations::onDestroy() {
    // A toy that isn't the registered one leaves the reference alone when it goes.
    if (instance.get() == this) instance.reset();
}

void PlaygroundAnimations::onPointerDown() {
    Animator* machine = childAnimator.get();
    if (!machine || machine->GetBool("isAnimating")) return;
    machine->SetTrigger("Animate");
    // Raised within the press itself, so a second press that comes before the clip's first event
    // is already turned away above.
    machine->SetBool("isAnimating", true);
    if (ParticleSystem* fx = particleVFX.get()) fx->play();
    if (AudioSource* s = sound.get(); s && SoundSwitch::isOn()) s->Play();
}

void PlaygroundAnimations::StopParticleVFX() {
    if (ParticleSystem* fx = particleVFX.get()) fx->stop();
}

}  // namespace cubby
