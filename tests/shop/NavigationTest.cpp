// Moving between the real rooms: every room change goes through the fader, the paid rooms are
// offered before they open, the panel guard holds the room buttons and the back key while a
// pop-up is up, and the hub and the free-coins scene remember where they were opened from.
#include "RoomFixture.h"
#include "character/AnimationHandler.h"
#include "engine/render/ScreenOverlay.h"
#include "startup/ScreenFader.h"

namespace cubby::test {
namespace {

class Navigation : public RoomFixture {
  protected:
    ScreenFader* fader() const {
        GameObject* g = GameObject::find("ScreenFader");
        return g ? g->getComponent<ScreenFader>() : nullptr;
    }
    /// Frames until the active scene changes (at most `limit`), or -1.
    int framesUntilSceneChanges(int limit) {
        const std::string from = scene();
        for (int i = 1; i <= limit; ++i) {
            stepFrames(1);
            if (scene() != from) {
                stepFrames(1);  // the new room sets itself up before its first frame
                return i;
            }
        }
        return -1;
    }
};

TEST_F(Navigation, EveryRoomOpensWithItsFaderAtSpeedTwoFadingToClear) {
    for (const char* r :
         {"MainRoom", "BathRoom", "BedRoom", "Gym", "PlayGround", "FreeCoinsScene"}) {
        openRoom(r, 1);
        ASSERT_NE(fader(), nullptr) << r;
        EXPECT_EQ(fader()->fadeSpeed, 2) << r;
        EXPECT_TRUE(fader()->fadeToClearFlag) << r;
        EXPECT_TRUE(fader()->overlay()->enabled()) << r << " opens black";
        stepFrames(100);
        EXPECT_FALSE(fader()->overlay()->enabled()) << r << " is clear after 1.7 s";
    }
}

TEST_F(Navigation, ARoomButtonFadesToBlackAndLoadsTheRoomOneSecondLater) {
    openRoom("MainRoom", 120);
    tap(roomButton("Bathroom"));  // two frames: the press and the release that clicks
    EXPECT_TRUE(fader()->fadeToBlackFlag);
    EXPECT_TRUE(fader()->overlay()->enabled());
    const int frames = framesUntilSceneChanges(120);
    EXPECT_EQ(scene(), "BathRoom");
    EXPECT_NEAR(frames, 60, 2) << "the load comes 1 s after the click";
}

TEST_F(Navigation, TheRoomYouAreInLoadsAgain) {
    openRoom("BedRoom", 120);
    Ref<RoomUIManager> before = room();
    tap(roomButton("Bedroom"));
    waitSeconds(1.1f);
    EXPECT_EQ(scene(), "BedRoom");
    EXPECT_FALSE(before) << "a new room manager, a new set-up";
    EXPECT_NE(room(), nullptr);
}

TEST_F(Navigation, ThePaidRoomsAreOfferedAndOpenOnTheNextPressAfterBuying) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 1000);
    openRoom("MainRoom", 120);
    tap(roomButton("Gym"));
    EXPECT_EQ(popupText(), "Do you want to buy the Gym for 1000 coins?");
    EXPECT_FALSE(fader()->fadeToBlackFlag);
    tap(popupButton("OK"));
    EXPECT_EQ(popupText(), "Room Purchased Successfully..!");
    // The answer holds the room as the question did: the gym opens once it is closed.
    EXPECT_TRUE(PopupPanel::isPopupPanelActive);
    tap(roomButton("Gym"));
    EXPECT_FALSE(fader()->fadeToBlackFlag) << "the answer's dim layer took the press";
    tap(popupButton("OK"));
    EXPECT_FALSE(PopupPanel::isPopupPanelActive);
    tap(roomButton("Gym"));
    EXPECT_GT(framesUntilSceneChanges(90), 0);
    EXPECT_EQ(scene(), "Gym");
    EXPECT_FALSE(room()->gymLock->activeSelf());
    // An owned playground opens straight away too.
    PlayerPrefs::SetInt(Scenes::PLAYGROUND_ROOM, 1);
    stepFrames(100);
    tap(roomButton("Playground"));
    EXPECT_EQ(popupCount(), 0);
    framesUntilSceneChanges(90);
    EXPECT_EQ(scene(), "PlayGround");
}

TEST_F(Navigation, UnderAPopupRoomButtonsAndTheBackKeyDoNothing) {
    openRoom("MainRoom", 120);
    tap(roomButton("Playground"));
    ASSERT_TRUE(PopupPanel::isPopupPanelActive);
    for (const char* b : {"Main", "Bathroom", "Bedroom", "Gym", "Playground"}) tap(roomButton(b));
    tap(ui("BackButton/Button - Back"));
    EXPECT_FALSE(fader()->fadeToBlackFlag);
    EXPECT_EQ(popupCount(), 1) << "the paid rooms asked nothing more";
    Log::takeNew();
    waitSeconds(1.5f);
    EXPECT_EQ(scene(), "MainRoom") << "back did not leave for the title scene";
    // The back key closes the pop-up instead, and only then works for the room.
    backKey();
    EXPECT_EQ(popupCount(), 0);
    EXPECT_FALSE(PopupPanel::isPopupPanelActive);
    EXPECT_EQ(scene(), "MainRoom");
    backKey();
    waitSeconds(1.2f);
    EXPECT_EQ(scene(), "MainScene") << "the second press leads back to the title scene";
}

TEST_F(Navigation, UnderAPopupTheCoinsOperationStillOpensTheFreeCoinsScene) {
    openRoom("BathRoom", 120);
    tap(roomButton("Gym"));
    ASSERT_TRUE(PopupPanel::isPopupPanelActive);
    // A finger cannot reach the coins button through the pop-up's dim layer ...
    tap(ui("OtherButtons/Button - Coins"));
    EXPECT_EQ(scene(), "BathRoom");
    // ... but the operation itself does not look at the panel guard.
    room()->showCoinsPanel();
    stepFrames(1);
    EXPECT_EQ(scene(), "FreeCoinsScene") << "at once, without the fader";
    EXPECT_EQ(RoomUIManager::previousLoadedLevel, "BathRoom");
    EXPECT_FALSE(PopupPanel::isPopupPanelActive) << "the pop-up ended with its room";
    EXPECT_TRUE(CoinsPanel::isCoinsPanelActive);
    EXPECT_FALSE(PlayerPrefs::HasKey(Scenes::PREVIOUS_LOADED_LEVEL)) << "nothing is stored";
}

TEST_F(Navigation, UnderAPopupTheMiniGamesOperationStillOpensTheHubAndRemembersTheRoom) {
    openRoom("BathRoom", 120);
    tap(roomButton("Playground"));
    tap(ui("Charachter Animations/Button - MiniGames"));
    stepFrames(1);
    EXPECT_EQ(scene(), "BathRoom") << "the dim layer took the press";
    room()->showMiniGames();
    stepFrames(1);
    EXPECT_EQ(RoomUIManager::previousLoadedLevel, "BathRoom");
    EXPECT_EQ(PlayerPrefs::GetString(Scenes::PREVIOUS_LOADED_LEVEL), "BathRoom");
    EXPECT_FALSE(store->dirty()) << "the hub's return is flushed at once";
    EXPECT_EQ(scene(), "MiniGamesScene");
    EXPECT_FALSE(PopupPanel::isPopupPanelActive) << "the pop-up ended with its room";
}

TEST_F(Navigation, TheFreeCoinsSceneGoesBackToTheRoomItCameFrom) {
    PlayerPrefs::SetInt(Scenes::GYM_ROOM, 1);
    openRoom("Gym", 120);
    tap(ui("OtherButtons/Button - Coins"));
    ASSERT_EQ(scene(), "FreeCoinsScene");
    stepFrames(5);  // the room loads in the background, held back
    EXPECT_EQ(scene(), "FreeCoinsScene");
    tap(at("CoinsCanvas/Button - Back"));
    EXPECT_EQ(scene(), "Gym");
    EXPECT_FALSE(CoinsPanel::isCoinsPanelActive);
    stepFrames(1);
    ASSERT_NE(room(), nullptr);
    EXPECT_FALSE(room()->gymLock->activeSelf());
}

TEST_F(Navigation, WithNoRoomInMindTheFreeCoinsSceneGoesBackToTheMainRoom) {
    openRoom("FreeCoinsScene", 5);
    tap(at("CoinsCanvas/Button - Back"));
    EXPECT_EQ(scene(), "MainRoom");
}

TEST_F(Navigation, TheFreeCoinsSceneOpensTheHubToComeBackToItself) {
    openRoom("FreeCoinsScene", 5);
    tap(at("CoinsCanvas/CoinsPanel/FreeCoinsPage/Button - MiniGames"));
    EXPECT_EQ(PlayerPrefs::GetString(Scenes::PREVIOUS_LOADED_LEVEL), "FreeCoinsScene");
    EXPECT_FALSE(store->dirty());
}

TEST_F(Navigation, ARoomChangeFreesThePetForTheNextRoom) {
    openRoom("BedRoom", 120);
    AnimationHandler* controller = AnimationHandler::_instance.get();
    ASSERT_NE(controller, nullptr) << "the bedroom has its pet controller";
    EXPECT_TRUE(controller->suspendActions) << "the bedroom starts suspended";
    tap(roomButton("Main"));
    EXPECT_FALSE(controller->suspendActions);
}

}  // namespace
}  // namespace cubby::test
