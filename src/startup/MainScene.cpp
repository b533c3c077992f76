/*
 * Sets up the title scene and answers its buttons. The sound state lives in three places that
 * change together: the stored SoundSwitch key, isTogglePressed with the button's look, and the
 * music source. On start the stored key decides the other two, and ToggleSoundButton flips all
 * three. The rate and exit panels keep each other out through panelShown, while ExitPanel ties its
 * back-key layer to being enabled. LocalNotification is independent of the rest and does its work
 * once, at its own start.
 */
#include "startup/MainScene.h"

#include "ads/AdvertisementsManager.h"
#include "ads/InfoPanel.h"
#include "catalogue/Scenes.h"
#include "catalogue/SoundSwitch.h"
#include "catalogue/Wallet.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/notification.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "room/DayPresent.h"

namespace cubby {

CUBBY_COMPONENT(MainScene) {
    b.field("rateMePanel", &MainScene::rateMePanel);
    b.field("exitPanel", &MainScene::exitPanel);
    b.field("toggleSoundButton", &MainScene::toggleSoundButton);
    b.field("isTogglePressed", &MainScene::isTogglePressed);
    b.field("togglePressed", &MainScene::togglePressed);
    b.field("toggleNotPressed", &MainScene::toggleNotPressed);
    b.staticField("_instance", &MainScene::_instance);
    b.op("Play", &MainScene::Play);
    b.op("ToggleSoundButton", &MainScene::ToggleSoundButton);
    b.op("showRatePanel", &MainScene::showRatePanel);
    b.op("showExitPanel", &MainScene::showExitPanel);
    b.op("showInfoPanel", &MainScene::showInfoPanel);
    b.op("OnButtonChose_Model", &MainScene::OnButtonChose_Model);
}

CUBBY_COMPONENT(ExitPanel) {
    b.op("ExitOk", &ExitPanel::ExitOk);
    b.op("Cancel", &ExitPanel::Cancel);
}

CUBBY_COMPONENT(LocalNotification) {
    b.field("gameName", &LocalNotification::gameName);
    b.field("descriptionText", &LocalNotification::descriptionText);
}

AudioSource* MainScene::music() const {
    return getComponent<AudioSource>();
}

// A missing button or image loses only the picture; the callers still update the stored switch and
// the music.
void MainScene::setToggleLook(const std::shared_ptr<Sprite>& look) {
    Button* b = toggleSoundButton.get();
    if (!b) return;
    if (Image* img = b->getComponent<Image>()) img->overrideSprite = look;
}

void MainScene::start() {
    _instance = Ref<MainScene>(this);
    AudioListener::setVolume(1);
    Screen::setOrientation(ScreenOrientation::Portrait);
    Wallet::open(kFirstLaunchCoins, "the first launch");
    // A visit of the house begins here: the first room may bring the day's present.
    DayPresent::visitBegins();
    // A missing key is written as 1 before it is read, so a first launch takes the branch with
    // sound. A stored value other than 1, say 2, takes the other branch and is rewritten as 0.
    if (!PlayerPrefs::HasKey(SoundSwitch::KEY)) PlayerPrefs::SetInt(SoundSwitch::KEY, 1);
    if (PlayerPrefs::GetInt(SoundSwitch::KEY) == 1) {
        if (AudioSource* m = music()) m->Play();
        isTogglePressed = false;
        setToggleLook(toggleNotPressed);
        PlayerPrefs::SetInt(SoundSwitch::KEY, 1);
    } else {
        isTogglePressed = true;
        setToggleLook(togglePressed);
        PlayerPrefs::SetInt(SoundSwitch::KEY, 0);
        if (AudioSource* m = music()) m->Stop();
    }
}

// Tests the panel's own active flag, not its parents', so a panel under an inactive parent still
// counts as shown. An empty reference counts as not shown.
bool MainScene::panelShown(const Ref<GameObject>& p) const {
    GameObject* g = p.get();
    return g && g->activeSelf();
}

void MainScene::awake() {
    backRule_.set(
        this, [this] { showExitPanel(); }, "the title opens the exit panel");
}

void MainScene::Play() {
    SceneManager::get().loadScene(Scenes::MAIN_ROOM);
}

void MainScene::ToggleSoundButton() {
    // The state before the tap picks the branch. Pressed means sound off, so tapping a pressed
    // button stores 1 and starts the music, and tapping an unpressed one stores 0 and stops it.
    const bool wasPressed = isTogglePressed;
    isTogglePressed = !isTogglePressed;
    if (wasPressed) {
        setToggleLook(toggleNotPressed);
        PlayerPrefs::SetInt(SoundSwitch::KEY, 1);
        if (AudioSource* m = music()) m->Play();
    } else {
        setToggleLook(togglePressed);
        PlayerPrefs::SetInt(SoundSwitch::KEY, 0);
        if (AudioSource* m = music()) m->Stop();
    }
}

void MainScene::showRatePanel() {
    // Does nothing while either panel is up, so the two never stack from here, and a repeated tap
    // has no effect.
    if (panelShown(rateMePanel) || panelShown(exitPanel)) return;
    if (GameObject* p = rateMePanel.get()) p->setActive(true);
}

void MainScene::showExitPanel() {
    // The back rule set in awake comes through here as well as the button, so both obey the same
    // guard.
    if (panelShown(rateMePanel) || panelShown(exitPanel)) return;
    if (GameObject* p = exitPanel.get()) p->setActive(true);
}

void MainScene::showInfoPanel() {
    // The banner is optional: without an advert manager the pop-up still opens.
    if (AdvertisementsManager* ads = AdvertisementsManager::instance.get()) ads->ShowAdMobBanner();
    if (!instantiate("PopupCanvasInfo"))
        Log::line(
            "The title scene cannot show the information pop-up: the template "
            "\"PopupCanvasInfo\" is missing.");
}

void MainScene::OnButtonChose_Model() {
    // The name must be taken before the load replaces the active scene. MiniGames::returnScene
    // later reads this key to choose where its close button leads.
    PlayerPrefs::SetString(Scenes::PREVIOUS_LOADED_LEVEL, SceneManager::get().activeSceneName());
    PlayerPrefs::Save();
    SceneManager::get().loadScene(Scenes::TEXTURE_SCENE);
}

void ExitPanel::ExitOk() {
    PlayerPrefs::SetInt(SoundSwitch::KEY, 1);
    Application::quit();
}

void ExitPanel::onEnable() {
    backLayer_.open(
        this, [this] { Cancel(); }, "the exit panel");
}

void ExitPanel::onDisable() {
    backLayer_.close();
}

void ExitPanel::Cancel() {
    // Deactivating the object runs onDisable, which gives the back key up, so the layer needs no
    // closing here.
    gameObject()->setActive(false);
}

void LocalNotification::start() {
    Screen::setSleepTimeout(Screen::kNeverSleep);
    Screen::setOrientation(ScreenOrientation::Portrait);
    try {
        AndroidJavaObject receiver(LocalNotifications::kReceiverClass);
        AndroidJavaClass receiverClass(LocalNotifications::kReceiverClass);
        // Both fields are turned into words at this moment, so the notification carries the
        // language in force when the scene starts.
        receiverClass.callStatic("setNotification",
                                 {Language::text(gameName), Language::text(descriptionText)});
    } catch (const AndroidException& e) {
        Log::line(std::string("The local notification could not be set: ") + e.what());
    }
}

}  // namespace cubby
