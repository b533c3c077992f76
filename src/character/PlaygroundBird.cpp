/*
 * Moves one egg between two states: hanging from the bird without gravity, or free of it under
 * physics. start() has to find the egg before ReleaseEgg or Reset can switch the state, and both
 * return early without it.
 */
#include "character/PlaygroundBird.h"

#include "catalogue/SoundSwitch.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"

namespace cubby {

CUBBY_COMPONENT(PlaygroundBird) {
    b.field("egg", &PlaygroundBird::egg);
    b.op("ReleaseEgg", &PlaygroundBird::ReleaseEgg);
    b.op("Reset", &PlaygroundBird::Reset);
}

void PlaygroundBird::start() {
    egg = gameObject()->child(0);
    if (!egg || !egg->getComponent<Rigidbody>())
        Log::line("PlaygroundBird on \"" + gameObject()->path() +
                  "\": its first child should be the egg with a Rigidbody; the bird keeps it.");
}

void PlaygroundBird::onPointerDown() {
    // An object with another name ignores presses, so renaming the bird would stop its flight.
    if (gameObject()->name != "Bird") return;
    if (Animator* machine = getComponent<Animator>()) machine->SetTrigger("Fly");
    if (AudioSource* s = getComponent<AudioSource>(); s && SoundSwitch::isOn()) s->Play();
}

void PlaygroundBird::ReleaseEgg() {
    GameObject* e = egg.get();
    Rigidbody* body = e ? e->getComponent<Rigidbody>() : nullptr;
    if (!body) return;
    body->useGravity = true;
    body->AddForce({-250, 0, 0});
    e->transform.setParent(nullptr, true);
}

void PlaygroundBird::Reset() {
    GameObject* e = egg.get();
    if (!e) return;
    if (Rigidbody* body = e->getComponent<Rigidbody>()) {
        // Speed and spin left from the fall would otherwise carry the egg away from its hold.
        body->velocity = {};
        body->angularVelocity = {};
        body->useGravity = false;
    }
    // The parent comes first because kEggHold is measured in the bird's space; localPosition of an
    // unparented egg would be a world place.
    e->transform.setParent(&transform(), false);
    e->transform.localPosition = kEggHold;
}

}  // namespace cubby
