/*
 * Starts the first child's animation on a press and plays its effect and sound, using the
 * references that start() looked up.
 */
#include "character/MainRoomAnimations.h"

#include "catalogue/SoundSwitch.h"

namespace cubby {

CUBBY_COMPONENT(MainRoomAnimations) {
    using M = MainRoomAnimations;
    b.field("child", &M::child);
    b.field("childAnimator", &M::childAnimator);
    b.field("sound", &M::sound);
    b.field("ParticleVFX", &M::ParticleVFX);
}

void MainRoomAnimations::start() {
    // Position decides: another object placed before the animated child would be taken in its
    // stead.
    GameObject* first = gameObject()->child(0);
    child = first;
    childAnimator = first ? first->getComponent<Animator>() : nullptr;
    sound = first ? first->getComponent<AudioSource>() : nullptr;
    if (!childAnimator)
        Log::line("MainRoomAnimations on \"" + gameObject()->path() +
                  "\": its first child has no Animator with \"isAnimating\" and \"Animate\"; "
                  "the toy does not move.");
}

void MainRoomAnimations::onPointerDown() {
    Animator* machine = childAnimator.get();
    // Without a state machine the press ends here, so neither effect nor sound plays.
    if (!machine || machine->GetBool("isAnimating")) return;
    machine->SetTrigger("Animate");
    // Raised at once, so a second press is refused even before the clip reports its start.
    machine->SetBool("isAnimating", true);
    if (ParticleSystem* fx = ParticleVFX.get()) fx->play();
    if (AudioSource* s = sound.get(); s && SoundSwitch::isOn()) s->Play();
}

}  // namespace cubby
