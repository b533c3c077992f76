/*
 * Turns named clip events into actions on the object that carries this component. The macro
 * registers each handler under a string; a handler looks up the Animator, SpriteAnimator or
 * AudioSource it needs when the event arrives, and skips that step if there is none. The
 * bonus-coin events reach further: SleepEnergy's instance supplies the text and the collect
 * button, Wallet takes the coins, and the current RoomContext is asked to switch the light once
 * the coin is done.
 */
#include "care/AnimationEventTriggerScript.h"

#include "care/SleepEnergy.h"
#include "catalogue/SoundSwitch.h"
#include "catalogue/Wallet.h"
#include "character/SpriteAnimator.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "room/RoomContext.h"

namespace cubby {

// The strings are the names under which fields and events are registered. A C++ method can be
// renamed freely, but changing its string also means changing whatever refers to it.
CUBBY_COMPONENT(AnimationEventTriggerScript) {
    using A = AnimationEventTriggerScript;
    b.field("glow", &A::glow);
    b.op("jumpingAnimationStarted", &A::jumpingAnimationStarted);
    b.op("jumpingAnimationEnded", &A::jumpingAnimationEnded);
    b.op("flyInAnimationEnded", &A::flyInAnimationEnded);
    b.op("ringingAnimationEnded", &A::ringingAnimationEnded);
    b.op("wavingAnimationEnded", &A::wavingAnimationEnded);
    b.op("SpriteAnimatorEntrance", &A::SpriteAnimatorEntrance);
    b.op("SpriteAnimatorExit", &A::SpriteAnimatorExit);
    b.op("SpriteAnimatorStopAnimations", &A::SpriteAnimatorStopAnimations);
    b.op("SpriteAnimatorPlayAnimation", &A::SpriteAnimatorPlayAnimation);
    b.op("Object3EndindAnimation", &A::Object3EndindAnimation);
    b.op("BonusCoin", &A::BonusCoin);
    b.op("BonusCoinEnded", &A::BonusCoinEnded);
    b.op("ActivateBonusCollectButton", &A::ActivateBonusCollectButton);
    b.op("DeactivateBonusCollectButton", &A::DeactivateBonusCollectButton);
}

// A hidden object's state machine stands still where it was; shown again (the next night's
// bonus coin), it starts from its first state and its parameters' defaults.
void AnimationEventTriggerScript::onEnable() {
    if (Animator* a = getComponent<Animator>()) a->Rebind();
}

// Looks the Animator up on each call instead of keeping a pointer, so there is no cached pointer
// to go stale.
void AnimationEventTriggerScript::setBool(const char* name, bool value) {
    if (Animator* a = getComponent<Animator>()) a->SetBool(name, value);
}

SpriteAnimator* AnimationEventTriggerScript::sprites() {
    return getComponent<SpriteAnimator>();
}

// The one bool raised in this class. It stays true until jumpingAnimationEnded clears it, so a
// jump clip needs both events.
void AnimationEventTriggerScript::jumpingAnimationStarted() {
    setBool("isJumping", true);
}
void AnimationEventTriggerScript::jumpingAnimationEnded() {
    setBool("isJumping", false);
}
// This event and the ringing and waving ones just clear their bools; they are raised outside this
// class.
void AnimationEventTriggerScript::flyInAnimationEnded() {
    setBool("isFlying", false);
}
void AnimationEventTriggerScript::ringingAnimationEnded() {
    setBool("isRinging", false);
}
void AnimationEventTriggerScript::wavingAnimationEnded() {
    setBool("isWave", false);
}

void AnimationEventTriggerScript::SpriteAnimatorEntrance() {
    if (GameObject* g = glow.get()) g->setActive(false);
    if (SoundSwitch::isOn())
        if (AudioSource* s = getComponent<AudioSource>()) {
            // Clears any loop setting on the source, so the sound plays once per entrance.
            s->loop = false;
            s->Play();
        }
    // Outside the sound test, so the entrance is animated with the sound switched off too.
    // Animation 0 is the entrance and 1 the exit.
    if (SpriteAnimator* s = sprites()) s->Play(0);
}

void AnimationEventTriggerScript::SpriteAnimatorExit() {
    if (SpriteAnimator* s = sprites()) s->Play(1);
}

void AnimationEventTriggerScript::SpriteAnimatorStopAnimations() {
    if (SpriteAnimator* s = sprites()) s->Stop();
}

// The index uses the same numbering as the entrance (0) and the exit (1).
void AnimationEventTriggerScript::SpriteAnimatorPlayAnimation(int i) {
    if (SpriteAnimator* s = sprites()) s->Play(i);
}

// Fires a trigger, so unlike the jump bool it has no matching event here to clear it.
void AnimationEventTriggerScript::Object3EndindAnimation() {
    if (Animator* a = getComponent<Animator>()) a->SetTrigger("Interact");
}

// The sleep bonus: the text, the coin's flight, five coins saved at once (an absent balance
// counts as 0) and the counter showing them.
void AnimationEventTriggerScript::BonusCoin() {
    if (SleepEnergy* energy = SleepEnergy::instance.get())
        if (GameObject* text = energy->bonusText.get()) text->setActive(true);
    // The credit below does not depend on this Animator or on the text. Each call pays again: a
    // balance of 12 becomes 17, and a second event would make it 22, so the clip must send this
    // once per collected bonus.
    if (Animator* a = getComponent<Animator>()) a->SetTrigger("AddBonusCoins");
    // The room's coin counter hears the credit.
    Wallet::credit(kBonusCoins, "the sleep bonus");
}

void AnimationEventTriggerScript::BonusCoinEnded() {
    // Hiding the object ends this showing of the coin; onEnable rewinds its state machine when it
    // is next shown.
    gameObject()->setActive(false);
    if (RoomContext* room = RoomContext::current(); room && room->switchLight) room->switchLight();
}

// Without a SleepEnergy instance or its button, as in a room that has neither, the call does
// nothing.
void AnimationEventTriggerScript::collectButton(bool pressable) {
    SleepEnergy* energy = SleepEnergy::instance.get();
    if (Button* b = energy ? energy->button_CollectCoins.get() : nullptr)
        b->interactable = pressable;
}

void AnimationEventTriggerScript::ActivateBonusCollectButton() {
    collectButton(true);
}

void AnimationEventTriggerScript::DeactivateBonusCollectButton() {
    collectButton(false);
}

}  // namespace cubby
