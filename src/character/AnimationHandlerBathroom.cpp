// The controller's bathroom sequences (the toilet visit, tooth brushing, the shower) and the
// room's button bar.
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "platform/ui.h"
#include "room/RoomContext.h"

namespace cubby {

// Needs the room interface to exist already; if the canvas or bar isn't found, the references keep
// their former values.
void AnimationHandler::findRefForAnimationButtonsInBathroom() {
    GameObject* canvas = GameObject::find("EpicBasicButtonCanvas(Clone)");
    GameObject* bar = canvas ? canvas->findChild("Charachter Animations") : nullptr;
    if (!bar) return;
    danceButton = bar->findChild("Button - Animation 1");
    for (InstrumentId id : Instruments::buttonOrder()) {
        const Instrument& in = Instruments::of(id);
        if (!RoomContext::offered(in)) continue;
        GameObject* button = bar->findChild(in.buttonName());
        instrumentButtons[in.index()] = button;
        playingMarks[in.index()] = button ? button->findChild("Playing Indicator") : nullptr;
    }
}

// The bar is hidden and shown drums first; after the toilet it comes back in the order its
// buttons were found.
void AnimationHandler::showButtons(bool shown, bool lavatoryOrder) {
    for (InstrumentId id : lavatoryOrder ? Instruments::buttonOrder() : Instruments::hideOrder()) {
        const Instrument& in = Instruments::of(id);
        if (RoomContext::offered(in)) RoomContext::show(instrumentButtons[in.index()], shown);
    }
}

// Covers the instrument buttons only. The dance button is held separately, so Loo and
// toggleShowerButton hide and show it themselves.
void AnimationHandler::HideUnnecessaryButtons() {
    showButtons(false, false);
}

void AnimationHandler::ShowUnnecessaryButtons() {
    showButtons(true, false);
}

bool AnimationHandler::AreAnyInstrumentPlaying() const {
    Animation* a = clipPlayer();
    if (!a) return false;
    for (const Instrument& in : Instruments::all())
        if (a->IsPlaying(in.state)) return true;
    return false;
}

void AnimationHandler::hideRegularObjectsBathroom() {
    RoomContext::show(toiletDoor, false);
    RoomContext::show(flushWater, false);
}

void AnimationHandler::showRegularObjectsBathroom() {
    RoomContext::show(toiletDoor, true);
    RoomContext::show(flushWater, true);
}

// The toilet ------------------------------------------------------------------------------------
// t = 0 Loo (fade to black), 0.5 NowLoo (on the toilet, fade to clear), 9 fade to black,
// 10 RevertToIdle (schedules the way back), 10.8 GeneralPosFromLoo (door shut, flush, clear).

void AnimationHandler::Loo() {
    if (DetectActions* da = myCharacterDetectActions.get()) da->StopStar();
    // Runs before isInLoo is set. With the flag already up, RevertToIdle would take its toilet
    // branch and schedule GeneralPosFromLoo 0.8 seconds from now, ending the visit as it starts.
    RevertToIdle();
    isInLoo = true;
    cancelInvoke("RemoveSlap");
    // Comes before the invoke, since it would cancel the return scheduled there.
    StopRecording();
    invoke("RevertToIdle", 10);

    RoomContext::show(danceButton, false);
    HideUnnecessaryButtons();
    RoomContext::show(brushButton, false);
    RoomContext::show(showerButton, false);
    RoomContext::show(flushWater, false);

    startFade("FadeOut");
    invoke("NowLoo", 0.5f);
}

void AnimationHandler::NowLoo() {
    playSound(&InGameSoundManager::loo);
    if (Animation* a = clipPlayer()) {
        a->state("Loo").speed = 0.3f;
        a->Play("Loo");
    }
    RoomContext::show(rock, false);
    DetectActions* da = myCharacterDetectActions.get();
    // The move and rescale happen before FadeIn starts, so the jump to the toilet isn't seen in
    // the clear.
    if (GameObject* pet = myCharacter.get(); pet && da) {
        pet->transform.setPosition(da->myPoitionInLoo);
        pet->transform.localScale = da->myScaleInLoo;
    }
    if (da && da->myTowel) da->myTowel->setActive(false);
    startFade("FadeIn");
    // Counted from this step: 0.5 + 8.5 = 9, which leaves one second of fading before RevertToIdle
    // at 10.
    invoke("helpFadeOutFunction", 8.5f);
}

void AnimationHandler::GeneralPosFromLoo() {
    DetectActions* da = myCharacterDetectActions.get();
    if (GameObject* pet = myCharacter.get(); pet && da) {
        pet->transform.setPosition(da->place(Room::BathRoom).position);
        // RevertToIdle skips the scale while isInLoo is set, so the toilet scale has to be undone
        // here.
        pet->transform.localScale = Vec3::one();
    }
    if (GameObject* door = GameObject::find("ToiletDoor")) {
        Vec3 p = door->transform.position();
        // Only x changes; the door keeps its height and depth.
        door->transform.setPosition({4.17f, p.y, p.z});
    }
    if (Animation* a = clipPlayer()) a->Play("Idle");
    callVoiceLoop("SubsequentRecord");
    // Starts after RevertToIdle has stopped the toilet sound and cleared the loop flag, so the
    // flush plays once.
    playSound(&InGameSoundManager::flush);

    RoomContext::show(danceButton, true);
    showButtons(true, true);
    RoomContext::show(brushButton, true);
    RoomContext::show(showerButton, true);
    RoomContext::show(flushWater, true);
    // Until this point Brush and the performances that test the flag refuse to start.
    isInLoo = false;
    helpFadeInFunction();
}

void AnimationHandler::helpFadeOutFunction() {
    startFade("FadeOut");
}

void AnimationHandler::helpFadeInFunction() {
    startFade("FadeIn");
}

void AnimationHandler::setButtonPicture(GameObject* button,
                                        const std::shared_ptr<Sprite>& picture) {
    if (!button) return;
    if (auto* image = button->getComponent<Image>()) image->overrideSprite = picture;
}

// Tooth brushing and the shower ----------------------------------------------------------------

void AnimationHandler::toggleBrushButton() {
    if (isSoapOnBody) return;
    bool was = isBrushOn;
    isBrushOn = !isBrushOn;
    // The off picture marks brushing in progress, as with the gym buttons: turning it on sets
    // brushOffSprite, turning it off brushOnSprite.
    setButtonPicture(brushButton.get(), was ? brushOnSprite : brushOffSprite);
    Brush();
}

// Decides by whether the brush is visible, not by isBrushOn, which only the button's toggle
// changes.
void AnimationHandler::Brush() {
    if (AreAnyInstrumentPlaying()) RevertToIdle();
    if (isInLoo || isSoapOnBody || RoomHolds::panelOpen()) return;
    stopSound();
    if (toothBrushShown()) {
        // Also hides the brush, plays Idle and lifts the suspension, so nothing more is needed to
        // stop.
        RevertToIdle();
    } else {
        RoomContext::show(toothBrush, true);
        if (Animation* a = clipPlayer()) {
            a->state("Brushing").speed = 0.2f;
            a->Play("Brushing");
        }
        // No return is scheduled, so brushing goes on until something calls RevertToIdle. At speed
        // 0.2 one pass of the clip takes five times its length.
        StopRecording();
        DetectActions* da = myCharacterDetectActions.get();
        if (da && da->myTowel) da->myTowel->setActive(false);
    }
    if (DetectActions* da = myCharacterDetectActions.get()) da->StopStar();
}

void AnimationHandler::toggleShowerButton() {
    if (isSoapOnBody) return;
    if (AreAnyInstrumentPlaying()) RevertToIdle();
    // placeForRoom reads this flag: while it is true, a return to rest leaves the pet where it
    // stands.
    isShowerOn = !isShowerOn;
    DetectActions* da = myCharacterDetectActions.get();
    GameObject* pet = myCharacter.get();
    if (!isShowerOn) {
        setButtonPicture(showerButton.get(), showerOnSprite);
        RoomContext::show(showerCanvas, false);
        // The pet is moved back here because placeForRoom skipped the bathroom while the shower
        // was on.
        if (pet && da) pet->transform.setPosition(da->place(Room::BathRoom).position);
        showRegularObjectsBathroom();
        ShowUnnecessaryButtons();
        RoomContext::show(danceButton, true);
    } else {
        setButtonPicture(showerButton.get(), showerOffSprite);
        RoomContext::show(showerCanvas, true);
        // Each step here has its opposite in the branch above; something hidden in one has to be
        // shown in the other, or it stays hidden after the shower.
        if (pet && da) pet->transform.setPosition(da->myPosInShower);
        hideRegularObjectsBathroom();
        HideUnnecessaryButtons();
        RoomContext::show(danceButton, false);
    }
}

}  // namespace cubby
