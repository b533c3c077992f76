// The title scene: the first-launch defaults and a later launch, the sound switch and its
// button, the exit panel and the back key with the rate panel and the information pop-up, the
// wardrobe's return, and the local notification.
#include "StartupFixture.h"

namespace cubby::test {
namespace {

// Opens the title scene, either through the whole splash or directly, and works its buttons and
// the back key while checking saved preferences, music, sprites and panels. The scene reads its
// preferences as it opens, so a test that needs a later launch writes them before openRoom. The
// helpers look everything up afresh at each call, and they need the title scene to be open.
class Title : public StartupFixture {
  protected:
    MainScene* title() const { return MainScene::_instance.get(); }
    AudioSource* music() const { return at("MainScene")->getComponent<AudioSource>(); }
    std::shared_ptr<Sprite> soundLook() const {
        return at("TitleCanvas/Button - Sound")->getComponent<Image>()->overrideSprite;
    }
};

TEST_F(Title, AFirstLaunchThroughTheSplashGivesAHundredCoinsAndSoundWithMusicAndPlayOpensTheRoom) {
    reachTitle();
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 100);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
    EXPECT_TRUE(music()->isPlaying());
    // The toggle counts as pressed when sound is off, so sound on goes with toggleNotPressed and a
    // false isTogglePressed.
    EXPECT_EQ(soundLook(), title()->toggleNotPressed);
    EXPECT_FALSE(title()->isTogglePressed);
    EXPECT_EQ(LocalNotifications::count(), 1);
    EXPECT_EQ(LocalNotifications::lastTitle(), "Cubby's House");
    tap(at("TitleCanvas/Button - Play"));
    stepFrames(2);
    EXPECT_EQ(scene(), "MainRoom");
    EXPECT_EQ(coinsShown(), "100");
}

TEST_F(Title, ALaterLaunchKeepsTheBalanceAndTheSwitchOff) {
    // 37 differs both from the 100 coins of a first launch and from the 0 of a missing key, so
    // granting the coins again or losing them would show.
    PlayerPrefs::SetInt(Constants::MY_COINS, 37);
    PlayerPrefs::SetInt("Sound", 0);
    openRoom("MainScene");
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 37);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 0);
    EXPECT_FALSE(music()->isPlaying());
    EXPECT_TRUE(title()->isTogglePressed);
    EXPECT_EQ(soundLook(), title()->togglePressed);
}

TEST_F(Title, TheSoundButtonFlipsTheSwitchTheMusicAndItsLook) {
    openRoom("MainScene");
    // No "Sound" value was written, so the first-launch default of 1 has the music playing before
    // the first tap.
    ASSERT_TRUE(music()->isPlaying());
    tap(at("TitleCanvas/Button - Sound"));
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 0);
    EXPECT_FALSE(music()->isPlaying());
    EXPECT_EQ(soundLook(), title()->togglePressed);
    tap(at("TitleCanvas/Button - Sound"));
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_EQ(soundLook(), title()->toggleNotPressed);
}

TEST_F(Title, TheBackKeyOpensAndClosesTheExitPanelAndLeavesOtherPanelsTheirOwnKey) {
    openRoom("MainScene");
    backKey();
    EXPECT_TRUE(shown("PanelsCanvas/ExitPanel"));
    backKey();
    EXPECT_FALSE(shown("PanelsCanvas/ExitPanel"));

    // The rate panel takes the key for itself; the exit panel stays away.
    tap(at("TitleCanvas/Button - Rate"));
    ASSERT_TRUE(shown("PanelsCanvas/RateMePanel"));
    // The Exit button is tapped while the rate panel is still up, and the tap must have no effect.
    tap(at("TitleCanvas/Button - Exit"));
    EXPECT_FALSE(shown("PanelsCanvas/ExitPanel")) << "never both panels";
    // A single press must close the rate panel without also opening the exit panel, so both are
    // checked after it.
    backKey();
    EXPECT_FALSE(shown("PanelsCanvas/RateMePanel"));
    EXPECT_FALSE(shown("PanelsCanvas/ExitPanel"));

    // So does the information pop-up.
    tap(at("TitleCanvas/Button - Info"));
    ASSERT_TRUE(InfoPanel::isInfoPanelActive);
    backKey();
    // The pop-up is a clone that is gone from the scene once closed, whereas the exit and rate
    // panels stay there and are only hidden. That is why this looks for a null object instead of
    // calling shown.
    EXPECT_EQ(at("PopupCanvasInfo(Clone)"), nullptr);
    EXPECT_FALSE(InfoPanel::isInfoPanelActive);
    EXPECT_FALSE(shown("PanelsCanvas/ExitPanel"));
}

TEST_F(Title, ExitConfirmedStoresSoundOnAndQuitsCancelOnlyHides) {
    // Starting from 0 proves that the 1 read at the end was written by the confirmed exit.
    PlayerPrefs::SetInt("Sound", 0);
    openRoom("MainScene");
    tap(at("TitleCanvas/Button - Exit"));
    tap(at("PanelsCanvas/ExitPanel/Card/Button - Cancel"));
    EXPECT_FALSE(shown("PanelsCanvas/ExitPanel"));
    EXPECT_FALSE(Application::quitRequested());
    // Cancel must leave the panel usable, so the same button opens it a second time for the
    // confirmation.
    tap(at("TitleCanvas/Button - Exit"));
    tap(at("PanelsCanvas/ExitPanel/Card/Button - OK"));
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1) << "the next launch starts with sound on";
}

TEST_F(Title, TheWardrobeButtonRemembersTheTitleSceneAndFlushes) {
    openRoom("MainScene");
    tap(at("TitleCanvas/Button - Wardrobe"));
    EXPECT_EQ(PlayerPrefs::GetString(Scenes::PREVIOUS_LOADED_LEVEL), "MainScene");
    // Writing a preference leaves the store dirty until it is saved, so a store that is not dirty
    // shows that the button also saved the scene name.
    EXPECT_FALSE(store->dirty());
}

}  // namespace
}  // namespace cubby::test
