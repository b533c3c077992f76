/*
 * Runs a touch-controlled show that steps a 3D text through the letters while a song plays.
 * onPointerDown() switches between StartCounter() and StopCounter(), and update() advances the
 * letter and ends the show after the last one. startCounter gates update(), while tvOn tells the
 * voice loop to hold off. StopCounter() clears both flags, stops the song, wakes the idle Animator
 * and, unless the pet's actions are suspended, restarts listening.
 */
#include "voice/TvAlphabets.h"

#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/language.h"
#include "platform/render.h"
#include "platform/store.h"
#include "voice/VoiceRecognitionRepeating.h"

namespace cubby {

CUBBY_COMPONENT(TvAlphabets) {
    using T = TvAlphabets;
    b.field("counter", &T::counter);
    b.field("myMesh", &T::myMesh);
    b.field("startCounter", &T::startCounter);
    b.field("once", &T::once);
    b.field("timer", &T::timer);
    // tvOn refers to RoomHolds::tvOn, so writing it changes the room's own hold.
    b.staticField("tvOn", &T::tvOn);
    b.op("StartCounter", &T::StartCounter);
    b.op("StopCounter", &T::StopCounter);
}

namespace {
constexpr float kLetterSeconds = 0.8f;
// Forty-eight frames of 1/60 s are 0.8 s, but their single-precision sum falls a hair short;
// without the allowance every letter would wait a 49th frame and "Z" would come 0.4 s late.
constexpr float kRoundingAllowance = 1e-5f;
constexpr int kLetters = 26;
}  // namespace

AudioSource* TvAlphabets::song() const {
    TextMesh* text = myMesh.get();
    return text ? text->gameObject()->getComponent<AudioSource>() : nullptr;
}

Animator* TvAlphabets::idleAnimation() const {
    // Only children are searched, so an Animator on the TV object itself is not considered here.
    for (GameObject* child : gameObject()->transform.children())
        if (auto* a = child->getComponentInChildren<Animator>(true)) return a;
    return nullptr;
}

void TvAlphabets::show(const std::string& text) {
    if (TextMesh* t = myMesh.get()) t->text = text;
}

void TvAlphabets::onPointerDown() {
    if (RoomHolds::panelOpen()) return;
    if (!once) {
        if (TextMesh* t = myMesh.get()) {
            t->transform().localEulerAngles = {0, 39, 0};
            t->transform().localScale = {0.73f, 0.73f, 0.73f};
        }
        once = true;
    }
    if (startCounter) {
        StopCounter();
        return;
    }
    // A touch that stops the show has already returned above, so only a starting touch clicks.
    if (SoundSwitch::isOn())
        if (auto* click = getComponent<AudioSource>()) click->Play();
    StartCounter();
}

void TvAlphabets::StartCounter() {
    tvOn = true;
    counter = 1;
    timer = 0;
    show("A");
    startCounter = true;
    if (AudioSource* s = song()) {
        // With the sound off the song still plays, at volume 0; the setting is read once per
        // start.
        s->volume = PlayerPrefs::GetInt(SoundSwitch::KEY) != 0 ? 1.0f : 0.0f;
        s->Play();
    }
    if (AnimationHandler* ah = AnimationHandler::_instance.get()) ah->TvStopit();
    if (TextMesh* t = myMesh.get()) t->transform().localEulerAngles = {0, 0, 0};
    if (Animator* idle = idleAnimation()) idle->setEnabled(false);
}

void TvAlphabets::StopCounter() {
    // Cleared before SubsequentRecord() below, since the routine that call starts asks RoomHolds
    // whether it may listen.
    tvOn = false;
    startCounter = false;
    if (AudioSource* s = song()) s->Stop();
    AnimationHandler* ah = AnimationHandler::_instance.get();
    if (ah && !ah->suspendActions) {
        GameObject* pet = ah->myCharacter.get();
        if (auto* voice = pet ? pet->getComponent<VoiceRecognitionRepeating>() : nullptr)
            voice->SubsequentRecord();
    }
    show(Language::text("tv hello"));
    if (Animator* idle = idleAnimation()) idle->setEnabled(true);
}

void TvAlphabets::update() {
    if (!startCounter) return;
    timer += Time::deltaTime();
    // At 0.3 s a frame the timer reaches 0.9 on the third frame, the letter changes and the extra
    // 0.1 s is lost.
    if (timer < kLetterSeconds - kRoundingAllowance) return;
    timer = 0;  // the remainder is dropped: letters come at least 0.8 s apart
    counter += 1;
    // The counter passes 26 about 20.8 s after the start, when "Z" has had its 0.8 s.
    if (counter > kLetters) {
        StopCounter();
        if (AudioSource* s = song()) s->Stop();
    }
    show(counter >= 1 && counter <= kLetters ? std::string(1, static_cast<char>('A' + counter - 1))
                                             : std::string());
}

}  // namespace cubby
