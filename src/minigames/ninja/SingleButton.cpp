/*
 * Serves many buttons with one component: the object's name picks the action in act(), which is
 * reached by a release over the collider or through its registered name. update() works out each
 * frame whether a release counts, and the press and release callbacks only change the tint. The
 * sound and music choices live in static MenuScene flags; in the title scene, start() looks up the
 * on and off pictures, which are then redrawn from those flags.
 */
#include "minigames/ninja/SingleButton.h"

#include "minigames/ninja/GameScene.h"
#include "minigames/ninja/Levels.h"
#include "minigames/ninja/MenuScene.h"
#include "minigames/ninja/NinjaMode.h"
#include "minigames/ninja/NinjaStage.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "platform/store.h"
#include "platform/time.h"

namespace cubby {

CUBBY_COMPONENT(SingleButton) {
    b.field("colorPushed", &SingleButton::colorPushed);
    b.field("originalColor", &SingleButton::originalColor);
    b.field("btnSoundOn", &SingleButton::btnSoundOn);
    b.field("btnSoundOff", &SingleButton::btnSoundOff);
    b.field("btnMusicOn", &SingleButton::btnMusicOn);
    b.field("btnMusicOff", &SingleButton::btnMusicOff);
    b.field("clickable", &SingleButton::clickable);
    b.field("moreAppsUrl", &SingleButton::moreAppsUrl);
    b.op("act", &SingleButton::act);
}

namespace {

// Each on/off pair draws one picture at a time, yet act() toggles only through "btn-sOn" and
// "btn-mOn". These must therefore stay live while hidden, or a sound switched off could not be
// switched on again.
bool isSwitch(const std::string& n) {
    return n == "btn-mOff" || n == "btn-mOn" || n == "btn-sOff" || n == "btn-sOn";
}

void load(const char* scene) {
    SceneManager::get().loadScene(scene);
}

}  // namespace

void SingleButton::setColor(Color c) {
    if (auto* r = getComponent<SpriteRenderer>()) r->color = c;
}

void SingleButton::showSwitches() {
    NinjaStage::showPicture(btnSoundOn.get(), MenuScene::soundOn);
    NinjaStage::showPicture(btnSoundOff.get(), !MenuScene::soundOn);
    NinjaStage::showPicture(btnMusicOn.get(), MenuScene::musicOn);
    NinjaStage::showPicture(btnMusicOff.get(), !MenuScene::musicOn);
}

void SingleButton::start() {
    // Read before any press darkens the picture, so that onPointerUp() can restore the object's
    // own tint.
    if (auto* r = getComponent<SpriteRenderer>()) originalColor = r->color;
    if (NinjaStage::loadedScene() == Levels::Menu) {
        btnSoundOn = GameObject::find("btn-sOn");
        btnSoundOff = GameObject::find("btn-sOff");
        btnMusicOn = GameObject::find("btn-mOn");
        btnMusicOff = GameObject::find("btn-mOff");
        showSwitches();
    }
}

void SingleButton::update() {
    // showPicture() leaves the collider of a hidden button on, so this flag is what makes a
    // release over it do nothing.
    clickable = isSwitch(name()) || NinjaStage::pictureShown(gameObject());
}

void SingleButton::onPointerDown() {
    setColor(colorPushed);
}

void SingleButton::onPointerUp() {
    setColor(originalColor);
}

void SingleButton::onPointerUpAsButton() {
    if (clickable) act();
}

void SingleButton::act() {
    const std::string& n = name();
    if (n == "btn-play") {
        load(Levels::Modes);
    } else if (n == "btn-replay") {
        NinjaStage::askForInterstitial();
        load(Levels::Modes);
    } else if (n == "btn-quit") {
        // the quit button's own component leaves for the hub
    } else if (n == "btn-modes-normal") {
        load(Levels::NormalMode);
    } else if (n == "btn-modes-hostage") {
        load(Levels::HostageMode);
    } else if (n == "btn-modes-timer") {
        load(Levels::TimerMode);
    } else if (n == "btn-sOn") {
        // One name works both ways: with sound on, a release sets the flag to false, hides the
        // "on" picture and draws the "off" one.
        MenuScene::soundOn = !MenuScene::soundOn;
        NinjaStage::showPicture(btnSoundOn.get(), MenuScene::soundOn);
        NinjaStage::showPicture(btnSoundOff.get(), !MenuScene::soundOn);
    } else if (n == "btn-mOn") {
        MenuScene::musicOn = !MenuScene::musicOn;
        NinjaStage::showPicture(btnMusicOn.get(), MenuScene::musicOn);
        NinjaStage::showPicture(btnMusicOff.get(), !MenuScene::musicOn);
        // The title's music follows the switch at once; the mode chooser and the modes read
        // musicOn when they start.
        if (AudioSource* m = MenuScene::musicSource.get()) {
            if (MenuScene::musicOn)
                m->Play();
            else
                m->Stop();
        }
    } else if (n == "btn-pause" && !MenuScene::paused) {
        // Pausing is accepted only while not paused, and resume and home only while paused, so a
        // repeated release leaves the pause state as it is.
        NinjaMode::setPaused(true);
    } else if (n == "btn-resume" && MenuScene::paused) {
        NinjaMode::setPaused(false);
    } else if (n == "btn-home" && MenuScene::paused) {
        NinjaStage::askForInterstitial();
        load(Levels::Menu);
    } else if (NinjaStage::loadedScene() == Levels::GameOver) {
        // Here the loaded scene decides, not the name: in the results scene a button that no
        // earlier branch took leads to the title.
        NinjaStage::askForInterstitial();
        load(Levels::Menu);
    } else if (n == "btn-info-out" && Time::timeScale() == 0) {
        // Closing the info text is accepted only while time stands still. It restarts game time,
        // hides the veil, this button and the text, and starts the normal mode's music if the
        // switch is on.
        Time::setTimeScale(1);
        NinjaStage::showPicture("bg-paused", false);
        NinjaStage::showPicture(gameObject(), false);
        if (GameObject* info = GameObject::find("TextInfo")) info->setActive(false);
        if (MenuScene::musicOn)
            if (AudioSource* m = GameScene::parts_.musicSource.get()) m->Play();
        PlayerPrefs::SetInt("FirstPlay", 0);
    } else if (n == "btn-moreApps") {
        // With no address set the button does nothing.
        if (!moreAppsUrl.empty()) GrownUpGate::openURL(moreAppsUrl);
    }
}

}  // namespace cubby
