// The back key, one rule on every screen: whatever is open on top (a pop-up, a card, a panel,
// the grown-up gate, an advert) closes first and nothing under it hears the key; with nothing
// open the screen goes back where it came from. One row per screen and per panel, each on a
// fresh game: open the scene, bring the panel up, press back once, look where it landed.
#include <functional>
#include <set>

#include "StartupFixture.h"
#include "minigames/fairy/FairyGameManager.h"
#include "minigames/jumper/GameManager.h"
#include "minigames/ninja/NinjaMode.h"
#include "platform/input.h"
#include "platform/time.h"
#include "shop/SceneLink.h"

namespace cubby::test {
namespace {

class BackKeyOn;
using Step = std::function<void(BackKeyOn&)>;

struct Row {
    const char* scene;  // the scene opened first
    const char* on;     // what is on top when back is pressed
    Step open;          // brings it up (may be empty)
    Step landed;        // checks where the press landed
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.scene << " with " << r.on;
}

class BackKeyOn : public StartupFixture, public ::testing::WithParamInterface<Row> {
  public:
    using RoomFixture::at;
    using RoomFixture::openRoom;
    using RoomFixture::popupButton;
    using RoomFixture::popupCount;
    using RoomFixture::roomButton;
    using RoomFixture::scene;
    using RoomFixture::tap;
    using RoomFixture::waitSeconds;
    using StartupFixture::openSplash;
    using StartupFixture::shown;

    /// From the splash (opened by the row) to the title, the start-up advert still up over it.
    /// The start-up advert over the splash (the title comes once it has closed).
    void splashUnderAdvert() {
        ASSERT_GT(framesUntilShown("SplashCanvas/NextButton", 7 * 60), 0);
        tap(at("SplashCanvas/NextButton"));
        waitSeconds(0.3f);
        ASSERT_EQ(scene(), "Splash");
        ASSERT_NE(HouseAds::showing(), nullptr);
    }
    void waitForAdvertCross() {
        for (int i = 0; i < 60 * 10 && !shown("HouseAdvert(Clone)/Button - Close"); ++i)
            stepFrames(1);
        ASSERT_TRUE(shown("HouseAdvert(Clone)/Button - Close"));
    }
    void openGate(const std::string& button) {
        tap(at(button));
        ASSERT_NE(GrownUpGate::panel(), nullptr) << button << " asks for the gate";
    }
};

// Expectations -------------------------------------------------------------------------------

Step landsOn(const char* scene, float after = 0.3f) {
    return [scene, after](BackKeyOn& t) {
        t.waitSeconds(after);
        EXPECT_EQ(t.scene(), scene);
        EXPECT_FALSE(Application::quitRequested());
    };
}
Step staysWith(const char* scene, std::function<bool()> still) {
    return [scene, still](BackKeyOn& t) {
        t.waitSeconds(0.3f);
        EXPECT_EQ(t.scene(), scene) << "the screen under it did not go back";
        EXPECT_TRUE(still());
        EXPECT_FALSE(Application::quitRequested());
    };
}
bool shownAt(const char* path) {
    return BackKeyOn::shown(path);
}
bool hiddenAt(const char* path) {
    return !BackKeyOn::shown(path);
}
bool noGate() {
    return GrownUpGate::panel() == nullptr;
}

// The table ----------------------------------------------------------------------------------

const Row kRows[] = {
    // The splash: the phone's first screen; its permission dialog and panel.
    {"Splash", "nothing", nullptr,
     [](BackKeyOn& t) {
         t.waitSeconds(0.1f);
         EXPECT_TRUE(Application::quitRequested()) << "back on the first screen leaves the app";
     }},
    {"Splash", "the permission dialog",
     [](BackKeyOn& t) {
         Services::settings().permissions = PermissionMode::Ask;
         AndroidPermissions::applyStartingState();
         t.openSplash();
         ASSERT_NE(AndroidPermissions::dialog(), nullptr);
     },
     staysWith("Splash",
               [] {
                   return AndroidPermissions::dialog() == nullptr &&
                          shownAt("SplashCanvas/PanelPermissions") &&
                          !AudioSystem::microphone().permission();
               })},
    {"Splash", "the permission panel",
     [](BackKeyOn& t) {
         Services::settings().permissions = PermissionMode::Refuse;
         t.openSplash();
         t.waitSeconds(0.6f);
         ASSERT_TRUE(shownAt("SplashCanvas/PanelPermissions"));
     },
     [](BackKeyOn& t) {
         const int before = AndroidBridge::settingsPagesOpened();
         t.waitSeconds(0.5f);
         EXPECT_EQ(AndroidBridge::settingsPagesOpened(), before + 1) << "as its OK does";
         EXPECT_EQ(t.scene(), "Splash");
         EXPECT_FALSE(Application::quitRequested());
     }},

    // The title and its panels.
    {"MainScene", "nothing", nullptr,
     staysWith("MainScene", [] { return shownAt("PanelsCanvas/ExitPanel"); })},
    {"MainScene", "the exit panel", [](BackKeyOn& t) { t.tap(t.at("TitleCanvas/Button - Exit")); },
     staysWith("MainScene", [] { return hiddenAt("PanelsCanvas/ExitPanel"); })},
    {"MainScene", "the rate panel", [](BackKeyOn& t) { t.tap(t.at("TitleCanvas/Button - Rate")); },
     staysWith("MainScene",
               [] {
                   return hiddenAt("PanelsCanvas/RateMePanel") &&
                          hiddenAt("PanelsCanvas/ExitPanel");
               })},
    {"MainScene", "the information pop-up",
     [](BackKeyOn& t) { t.tap(t.at("TitleCanvas/Button - Info")); },
     staysWith("MainScene",
               [] {
                   return BackKeyOn::at("PopupCanvasInfo(Clone)") == nullptr &&
                          hiddenAt("PanelsCanvas/ExitPanel");
               })},
    {"MainScene", "the grown-up gate over the rate panel",
     [](BackKeyOn& t) {
         t.tap(t.at("TitleCanvas/Button - Rate"));
         t.openGate("PanelsCanvas/RateMePanel/Card/Button - Rate");
     },
     staysWith("MainScene",
               [] {
                   return noGate() && shownAt("PanelsCanvas/RateMePanel") &&
                          hiddenAt("PanelsCanvas/ExitPanel");
               })},
    {"Splash", "an advert before its close cross shows",
     [](BackKeyOn& t) { t.splashUnderAdvert(); },
     staysWith("Splash", [] { return HouseAds::showing() != nullptr; })},
    // The key closes the advert only; the title then comes in and shows no exit panel.
    {"Splash", "an advert with its close cross",
     [](BackKeyOn& t) {
         t.splashUnderAdvert();
         t.waitForAdvertCross();
     },
     staysWith("MainScene",
               [] { return !HouseAds::showing() && hiddenAt("PanelsCanvas/ExitPanel"); })},

    // The rooms go back to the title; a pop-up over them closes first.
    {"MainRoom", "nothing", nullptr, landsOn("MainScene")},
    {"BathRoom", "nothing", nullptr, landsOn("MainScene")},
    {"BedRoom", "nothing", nullptr, landsOn("MainScene")},
    {"Gym", "nothing", nullptr, landsOn("MainScene")},
    {"PlayGround", "nothing", nullptr, landsOn("MainScene")},
    {"MainRoom", "a purchase question", [](BackKeyOn& t) { t.tap(BackKeyOn::roomButton("Gym")); },
     staysWith("MainRoom", [] { return BackKeyOn::popupCount() == 0; })},
    {"MainRoom", "a purchase's answer",
     [](BackKeyOn& t) {
         PlayerPrefs::SetInt(Constants::MY_COINS, 5000);
         t.tap(BackKeyOn::roomButton("Gym"));
         t.tap(BackKeyOn::popupButton("OK"));
         ASSERT_EQ(BackKeyOn::popupCount(), 1) << "the answer is up";
     },
     staysWith("MainRoom", [] { return BackKeyOn::popupCount() == 0; })},

    // The free-coins scene goes back to the room it came from; its video keeps the key.
    {"FreeCoinsScene", "nothing",
     [](BackKeyOn& t) {
         RoomUIManager::previousLoadedLevel = "BedRoom";
         t.openRoom("FreeCoinsScene", 3);
     },
     landsOn("BedRoom")},
    {"Splash", "the free coins' video before its close cross",
     [](BackKeyOn& t) {
         RoomUIManager::previousLoadedLevel = "Gym";
         t.openRoom("FreeCoinsScene", 3);
         t.tap(t.at("CoinsCanvas/CoinsPanel/FreeCoinsPage/Button - FreeCoinsAd"));
         ASSERT_NE(HouseAds::showing(), nullptr);
     },
     staysWith("FreeCoinsScene", [] { return HouseAds::showing() != nullptr; })},

    // The wardrobe goes back to the main room; its question closes first.
    {"Texture", "nothing", nullptr, landsOn("MainRoom")},
    {"Texture", "the White Tiger's question",
     [](BackKeyOn& t) {
         ASSERT_TRUE(SceneLink::call(SceneLink::on(t.at("CanvasChoose"), "ChoseTextureButtons"),
                                     "OnButton_Texture1"));
         stepFrames(1);
         ASSERT_EQ(BackKeyOn::popupCount(), 1);
     },
     staysWith("Texture", [] { return BackKeyOn::popupCount() == 0; })},

    // The hub goes back where it was opened from, after its advert; its cards close first.
    {"MiniGamesScene", "nothing",
     [](BackKeyOn& t) {
         PlayerPrefs::SetString(Scenes::PREVIOUS_LOADED_LEVEL, "BathRoom");
         t.openRoom("MiniGamesScene", 3);
     },
     landsOn("BathRoom")},
    {"MiniGamesScene", "the more-games panel",
     [](BackKeyOn& t) { t.tap(t.at("HubCanvas/Panel/Button - More")); },
     staysWith("MiniGamesScene", [] { return hiddenAt("HubCanvas/MoreGamesPanel"); })},
    {"MiniGamesScene", "the grown-up gate over the more-games panel",
     [](BackKeyOn& t) {
         t.tap(t.at("HubCanvas/Panel/Button - More"));
         t.openGate("HubCanvas/MoreGamesPanel/Card/Button - Link1");
     },
     staysWith("MiniGamesScene", [] { return noGate() && shownAt("HubCanvas/MoreGamesPanel"); })},

    // The ninja garden: title to the hub, modes to the title, a game pauses and resumes, the
    // results to the title.
    {"MenuScene", "nothing", nullptr, landsOn("MiniGamesScene")},
    {"ModesScene", "nothing", nullptr, landsOn("MenuScene")},
    {"GameScene", "nothing", nullptr,
     staysWith("GameScene", [] { return Time::timeScale() == 0; })},
    {"HostageScene", "nothing", nullptr,
     staysWith("HostageScene", [] { return Time::timeScale() == 0; })},
    {"TimerGameScene", "nothing", nullptr,
     staysWith("TimerGameScene", [] { return Time::timeScale() == 0; })},
    {"GameScene", "the pause", [](BackKeyOn&) { NinjaMode::setPaused(true); },
     staysWith("GameScene", [] { return Time::timeScale() == 1; })},
    {"GameOverScene", "nothing", nullptr, landsOn("MenuScene")},

    // The fairy game: its menu asks whether to leave; the question closes on back; play pauses.
    {"FairyGame", "nothing", nullptr,
     staysWith("FairyGame", [] { return shownAt("UICanvas/ExitConfirm"); })},
    {"FairyGame", "the exit question",
     [](BackKeyOn& t) { t.tap(t.at("UICanvas/MainPanel/Button - Exit")); },
     staysWith("FairyGame",
               [] { return hiddenAt("UICanvas/ExitConfirm") && shownAt("UICanvas/MainPanel"); })},
    {"FairyGame", "a game in play",
     [](BackKeyOn& t) {
         t.tap(t.at("UICanvas/MainPanel/Button - Play"));
         t.waitSeconds(1);
     },
     staysWith("FairyGame", [] { return FairyGameManager::instance->isGamePaused; })},

    // The jumper's menu goes to the hub; play pauses.
    {"Main", "nothing", nullptr, landsOn("MiniGamesScene")},
    {"Main", "a game in play", [](BackKeyOn& t) { t.tap(t.at("//Button - Play")); },
     staysWith("Main", [] { return shownAt("//PauseScreenPanel"); })},

    // Bubble Pop's back is its house button.
    {"MiniGame2", "nothing", nullptr, landsOn("MiniGamesScene")},

    // Development scenes no button reaches: back leaves them be.
    {"JumperLoader", "nothing", nullptr, staysWith("JumperLoader", [] { return true; })},
    {"VoiceCheck", "nothing", nullptr, staysWith("VoiceCheck", [] { return true; })},
    {"Gallery", "nothing", nullptr, staysWith("Gallery", [] { return true; })},
    {"RigGallery", "nothing", nullptr, staysWith("RigGallery", [] { return true; })},
};

TEST_P(BackKeyOn, ClosesWhatIsOnTopOrGoesBack) {
    const Row& r = GetParam();
    PlayerPrefs::SetInt(Constants::MY_COINS, 100);
    PlayerPrefs::SetInt("Sound", 1);
    Services::settings().adLoadSeconds = 0;
    openRoom(r.scene, 3);
    if (r.open) r.open(*this);
    if (HasFatalFailure()) return;
    backKey();
    r.landed(*this);
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string n = std::string(info.param.scene) + "_" + info.param.on;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EveryScreenAndPanel, BackKeyOn, ::testing::ValuesIn(kRows), rowName);

// A scene added to the build without a row here is a screen nobody checked the back key on.
TEST(BackKeyTable, HasARowForEveryBuiltScene) {
    resetEngine();
    Assets::setContentRoot(CUBBY_BIN_DIR "/content");
    std::string err;
    ASSERT_TRUE(SceneManager::get().loadBuildList(err)) << err;
    std::set<std::string> rows;
    for (const Row& r : kRows) rows.insert(r.scene);
    for (const std::string& s : SceneManager::get().buildList())
        EXPECT_TRUE(rows.count(s)) << s << " has no back-key row";
}

}  // namespace
}  // namespace cubby::test
