/*
 * Plays the fairy game's music and effects, all governed by one flag, isSoundOn. At the start the
 * flag is read from PlayerPrefs, shown on the switch and used to decide whether the music begins.
 * ToggleSound flips it, stores it and silences or restarts the sound. The play methods test the
 * flag themselves, so callers such as Nest need not ask whether sound is on.
 */
#include "minigames/fairy/FairySoundManager.h"

#include "platform/store.h"

namespace cubby {

CUBBY_COMPONENT(FairySoundManager) {
    b.field("bgMusic", &FairySoundManager::bgMusic);
    b.field("birdFly", &FairySoundManager::birdFly);
    b.field("winState", &FairySoundManager::winState);
    b.field("buttonSound", &FairySoundManager::buttonSound);
    b.field("isSoundOn", &FairySoundManager::isSoundOn);
    b.field("soundSpriteOn", &FairySoundManager::soundSpriteOn);
    b.field("soundSpriteOff", &FairySoundManager::soundSpriteOff);
    b.field("soundButton", &FairySoundManager::soundButton);
    b.op("ToggleSound", &FairySoundManager::ToggleSound);
    b.op("PLayButtonSound", &FairySoundManager::PLayButtonSound);
    b.op("PlayBirdFly", &FairySoundManager::PlayBirdFly);
    b.op("PlayBirdLand", &FairySoundManager::PlayBirdLand);
    b.op("PlayLevelComplete", &FairySoundManager::PlayLevelComplete);
    b.staticField("instance", &FairySoundManager::instance);
}

void FairySoundManager::awake() {
    instance = std::static_pointer_cast<FairySoundManager>(shared_from_this());
}

void FairySoundManager::start() {
    // With nothing stored the game starts with sound. A stored 0 is the one value that turns it
    // off; 1 or another number means on.
    isSoundOn = !PlayerPrefs::HasKey("FairySound") || PlayerPrefs::GetInt("FairySound") != 0;
    showSwitch();
    PlayBackgroundMusic();
}

void FairySoundManager::showSwitch() {
    if (Image* img = soundButton.get()) img->sprite = isSoundOn ? soundSpriteOn : soundSpriteOff;
}

void FairySoundManager::stopAll() {
    // buttonSound is not in this list, so a click that is already sounding runs to its end.
    // Unassigned sources come back null and are skipped.
    for (auto* s : {bgMusic.get(), birdFly.get(), winState.get()})
        if (s) s->Stop();
}

void FairySoundManager::PlayBackgroundMusic() {
    if (!isSoundOn) return;
    // Stops the effects as well as the music, so music started again does not play over a flying
    // or winning sound.
    stopAll();
    if (AudioSource* m = bgMusic.get()) m->Play();
}

void FairySoundManager::ToggleSound() {
    if (isSoundOn) {
        isSoundOn = false;
        showSwitch();
        PlayerPrefs::SetInt("FairySound", 0);
        stopAll();
    } else {
        // The flag has to be set before PlayBackgroundMusic is called, which returns at once while
        // it is false.
        isSoundOn = true;
        showSwitch();
        PlayerPrefs::SetInt("FairySound", 1);
        PlayBackgroundMusic();
    }
}

void FairySoundManager::PLayButtonSound() {
    if (isSoundOn)
        if (AudioSource* s = buttonSound.get()) s->Play();
}

void FairySoundManager::PlayBirdFly() {
    if (isSoundOn)
        if (AudioSource* s = birdFly.get()) s->Play();
}

// Landing has no sound of its own: it cuts short the one PlayBirdFly started. With sound off there
// is nothing to cut, as ToggleSound has already stopped it.
void FairySoundManager::PlayBirdLand() {
    if (isSoundOn)
        if (AudioSource* s = birdFly.get()) s->Stop();
}

void FairySoundManager::PlayLevelComplete() {
    if (isSoundOn)
        if (AudioSource* s = winState.get()) s->Play();
}

}  // namespace cubby
