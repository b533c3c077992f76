// The controller's bathroom sequences (the toilet visit, tooth brushing, the shower) and the
// room's button bar.
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "character/PetRoom.h"
#include "engine/ui/Image.h"
#include "shop/RoomUIManager.h"

namespace cubby {

namespace {

// The offered instrument buttons, in the order the bar is searched and brought back.
struct BarEntry {
    Ref<GameObject> AnimationHandler::*button;
    bool RoomUIManager::*offered;
    const char* name;
};

const BarEntry kBarInFindOrder[] = {
    {&AnimationHandler::violinButton, &RoomUIManager::DoIHaveViolin, "Button - Animation Violin"},
    {&AnimationHandler::drumsbutton, &RoomUIManager::DoIHaveDrums, "Button - Animation Drums"},
    {&AnimationHandler::synthesizerButton, &RoomUIManager::DoIHaveSynthesizer,
     "Button - Animation Synthesizer"},
    {&AnimationHandler::guitarButton, &RoomUIManager::DoIHaveGuitar, "Button - Animation Guitar"},
    {&AnimationHandler::trumpetButton, &RoomUIManager::DoIHaveTrumpet,
     "Button - Animation Trumpet"},
    {&AnimationHandler::whistleButton, &RoomUIManager::DoIHaveWhistle,
     "Button - Animation Whistle"},
    {&AnimationHandler::harpButton, &RoomUIManager::DoIHaveHarp, "Button - Animation Harp"},
    {&AnimationHandler::pianoButton, &RoomUIManager::DoIHavePiano, "Button - Animation Piano"},
    {&AnimationHandler::saxophoneButton, &RoomUIManager::DoIHaveSaxophone,
     "Button - Animation Saxophone"},
    {&AnimationHandler::xylophoneButton, &RoomUIManager::DoIHaveXylophone,
     "Button - Animation Xylophone"},
    {&AnimationHandler::mixerButton, &RoomUIManager::DoIHaveMixer, "Button - Animation Mixer"},
    {&AnimationHandler::balaphoneButton, &RoomUIManager::DoIHaveBalaphone,
     "Button - Animation Balaphone"},
    {&AnimationHandler::singButton, &RoomUIManager::DoISing, "Button - Animation Sing"},
    {&AnimationHandler::fluteButton, &RoomUIManager::DoIHaveFlute, "Button - Animation Flute"},
};

// Hiding and showing for a performance goes drums first.
const int kHideOrder[] = {1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

bool offered(const BarEntry& e) {
    RoomUIManager* room = RoomUIManager::instance.get();
    return room && room->*e.offered;
}

}  // namespace

void AnimationHandler::findRefForAnimationButtonsInBathroom() {
    GameObject* canvas = GameObject::find("EpicBasicButtonCanvas(Clone)");
    GameObject* bar = canvas ? canvas->findChild("Charachter Animations") : nullptr;
    if (!bar) return;
    danceButton = bar->findChild("Button - Animation 1");
    for (const BarEntry& e : kBarInFindOrder)
        if (offered(e)) this->*e.button = bar->findChild(e.name);
}

void AnimationHandler::showButtons(bool shown, bool lavatoryOrder) {
    for (int i = 0; i < 14; ++i) {
        const BarEntry& e = kBarInFindOrder[lavatoryOrder ? i : kHideOrder[i]];
        if (offered(e)) PetRoom::show(this->*e.button, shown);
    }
}

void AnimationHandler::HideUnnecessaryButtons() {
    showButtons(false, false);
}

void AnimationHandler::ShowUnnecessaryButtons() {
    showButtons(true, false);
}

bool AnimationHandler::AreAnyInstrumentPlaying() const {
    static const char* const states[] = {
        "PlaySynthesizer", "PlayViolin",    "PlayGuitar", "PlayDrums",     "PlayTrumpet",
        "PlayWhistle",     "PlayHarp",      "PlayPiano",  "PlaySaxophone", "PlayXylophone",
        "PlayMixer",       "PlayBalaphone", "Sing",       "PlayFlute",
    };
    Animation* a = clipPlayer();
    if (!a) return false;
    for (const char* s : states)
        if (a->IsPlaying(s)) return true;
    return false;
}

void AnimationHandler::hideRegularObjectsBathroom() {
    PetRoom::show(toiletDoor, false);
    PetRoom::show(flushWater, false);
}

void AnimationHandler::showRegularObjectsBathroom() {
    PetRoom::show(toiletDoor, true);
    PetRoom::show(flushWater, true);
}

// The toilet ------------------------------------------------------------------------------------
// t = 0 Loo (fade to black), 0.5 NowLoo (on the toilet, fade to clear), 9 fade to black,
// 10 RevertToIdle (schedules the way back), 10.8 GeneralPosFromLoo (door shut, flush, clear).

void AnimationHandler::Loo() {
    if (DetectActions* da = myCharacterDetectActions.get()) da->StopStar();
    RevertToIdle();
    isInLoo = true;
    cancelInvoke("RemoveSlap");
    StopRecording();
    invoke("RevertToIdle", 10);

    PetRoom::show(danceButton, false);
    HideUnnecessaryButtons();
    PetRoom::show(brushButton, false);
    PetRoom::show(showerButton, false);
    PetRoom::show(flushWater, false);

    startFade("FadeOut");
    invoke("NowLoo", 0.5f);
}

void AnimationHandler::NowLoo() {
    playSound(&InGameSoundManager::loo);
    if (Animation* a = clipPlayer()) {
        a->state("Loo").speed = 0.3f;
        a->Play("Loo");
    }
    PetRoom::show(rock, false);
    DetectActions* da = myCharacterDetectActions.get();
    if (GameObject* pet = myCharacter.get(); pet && da) {
        pet->transform.setPosition(da->myPoitionInLoo);
        pet->transform.localScale = da->myScaleInLoo;
    }
    if (da && da->myTowel) da->myTowel->setActive(false);
    startFade("FadeIn");
    invoke("helpFadeOutFunction", 8.5f);
}

void AnimationHandler::GeneralPosFromLoo() {
    DetectActions* da = myCharacterDetectActions.get();
    if (GameObject* pet = myCharacter.get(); pet && da) {
        pet->transform.setPosition(da->myPosInBathRoom);
        pet->transform.localScale = Vec3::one();
    }
    if (GameObject* door = GameObject::find("ToiletDoor")) {
        Vec3 p = door->transform.position();
        door->transform.setPosition({4.17f, p.y, p.z});
    }
    if (Animation* a = clipPlayer()) a->Play("Idle");
    callVoiceLoop("SubsequentRecord");
    playSound(&InGameSoundManager::flush);

    PetRoom::show(danceButton, true);
    showButtons(true, true);
    PetRoom::show(brushButton, true);
    PetRoom::show(showerButton, true);
    PetRoom::show(flushWater, true);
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
    setButtonPicture(brushButton.get(), was ? brushOnSprite : brushOffSprite);
    Brush();
}

void AnimationHandler::Brush() {
    if (AreAnyInstrumentPlaying()) RevertToIdle();
    if (isInLoo || isSoapOnBody || PetRoom::panelOpen()) return;
    stopSound();
    if (toothBrushShown()) {
        RevertToIdle();
    } else {
        PetRoom::show(toothBrush, true);
        if (Animation* a = clipPlayer()) {
            a->state("Brushing").speed = 0.2f;
            a->Play("Brushing");
        }
        StopRecording();
        DetectActions* da = myCharacterDetectActions.get();
        if (da && da->myTowel) da->myTowel->setActive(false);
    }
    if (DetectActions* da = myCharacterDetectActions.get()) da->StopStar();
}

void AnimationHandler::toggleShowerButton() {
    if (isSoapOnBody) return;
    if (AreAnyInstrumentPlaying()) RevertToIdle();
    isShowerOn = !isShowerOn;
    DetectActions* da = myCharacterDetectActions.get();
    GameObject* pet = myCharacter.get();
    if (!isShowerOn) {
        setButtonPicture(showerButton.get(), showerOnSprite);
        PetRoom::show(showerCanvas, false);
        if (pet && da) pet->transform.setPosition(da->myPosInBathRoom);
        showRegularObjectsBathroom();
        ShowUnnecessaryButtons();
        PetRoom::show(danceButton, true);
    } else {
        setButtonPicture(showerButton.get(), showerOffSprite);
        PetRoom::show(showerCanvas, true);
        if (pet && da) pet->transform.setPosition(da->myPosInShower);
        hideRegularObjectsBathroom();
        HideUnnecessaryButtons();
        PetRoom::show(danceButton, false);
    }
}

}  // namespace cubby
