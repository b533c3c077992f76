// The mini-games hub: close returns to the scene it was opened from after its interstitial, a
// mini-game that is not in the build says so and the hub stays, and its address buttons wait
// behind the grown-up gate.
#include "GateAnswer.h"
#include "StartupFixture.h"
#include "startup/MiniGames.h"

namespace cubby::test {
namespace {

// Opens the mini-games hub and follows its ways out: back to an earlier scene, into a mini-game,
// or to an outside address. The way back hangs on the PREVIOUS_LOADED_LEVEL preference, which the
// tests write before they open the hub or ask MiniGames::returnScene. The way into a game hangs on
// the build list, which one test trims and then loads whole again. Addresses end in the fixture's
// recorder, so a test can tell that nothing opened too early.
class Hub : public StartupFixture {};

TEST_F(Hub, CloseReturnsToTheSceneItWasOpenedFromAfterItsInterstitial) {
    struct Case {
        const char* stored;  // nullptr: no key
        const char* back;
    };
    Services::settings().adLoadSeconds = 0;
    openSplash();
    stepFrames(2);
    for (const Case& c : {Case{"BedRoom", "BedRoom"}, Case{"FreeCoinsScene", "FreeCoinsScene"},
                          Case{nullptr, "MainRoom"}, Case{"VoiceCheck", "MainRoom"},
                          Case{"MiniGamesScene", "MainRoom"}}) {
        SCOPED_TRACE(c.back);
        if (c.stored)
            PlayerPrefs::SetString(Scenes::PREVIOUS_LOADED_LEVEL, c.stored);
        else
            PlayerPrefs::DeleteKey(Scenes::PREVIOUS_LOADED_LEVEL);
        openRoom("MiniGamesScene", 3);
        // The count runs on over all five passes, so each pass compares with its own start.
        const int before = HouseAds::shownCount();
        tap(at("HubCanvas/Button - Close"));
        EXPECT_EQ(HouseAds::shownCount(), before + 1);
        EXPECT_EQ(HouseAds::lastShown(), "primary interstitial house-hub");
        // The game stands still under the advert: the return comes 0.22 s after it closes.
        waitSeconds(0.25f);
        // The 0.25 s just waited is longer than the 0.22 s delay, so a delay that ran under the
        // advert would already have changed the scene.
        EXPECT_EQ(scene(), "MiniGamesScene");
        closeAdvert();
        // closeAdvert steps one frame after its tap, far less than 0.22 s, so the hub must still
        // be there.
        EXPECT_EQ(scene(), "MiniGamesScene");
        waitSeconds(0.25f);
        EXPECT_EQ(scene(), c.back);
    }
}

TEST_F(Hub, ReturnsOnlyToTheScenesThatOpenItAndElseToTheMainRoom) {
    struct Case {
        const char* stored;  // nullptr: no key
        const char* back;
    };
    // The lower-case "mainroom" must come back as "MainRoom", so an unknown stored name is
    // replaced and not handed on as it stands.
    const Case cases[] = {
        {"MainRoom", "MainRoom"},
        {"BathRoom", "BathRoom"},
        {"BedRoom", "BedRoom"},
        {"Gym", "Gym"},
        {"PlayGround", "PlayGround"},
        {"MainScene", "MainScene"},
        {"FreeCoinsScene", "FreeCoinsScene"},
        {"Texture", "Texture"},
        // development scenes, the hub itself (for ever), the mini-games, unknown names
        {"VoiceCheck", "MainRoom"},
        {"Gallery", "MainRoom"},
        {"MiniGamesScene", "MainRoom"},
        {"Main", "MainRoom"},
        {"MenuScene", "MainRoom"},
        {"Splash", "MainRoom"},
        {"Nowhere", "MainRoom"},
        {"", "MainRoom"},
        {"mainroom", "MainRoom"},
        {nullptr, "MainRoom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(no key)");
        if (c.stored)
            PlayerPrefs::SetString(Scenes::PREVIOUS_LOADED_LEVEL, c.stored);
        else
            PlayerPrefs::DeleteKey(Scenes::PREVIOUS_LOADED_LEVEL);
        EXPECT_EQ(MiniGames::returnScene(), c.back);
    }
}

TEST_F(Hub, EachGameOpensFromItsPictureAndOneNotInTheBuildSaysSoAndTheHubStays) {
    struct Case {
        const char* button;
        const std::string& scene;
    };
    const Case games[] = {{"Button - MiniGame1", Scenes::MINI_GAME_1},
                          {"Button - MiniGame2", Scenes::MINI_GAME_2},
                          {"Button - MiniGame3", Scenes::MINI_GAME_3},
                          {"Button - MiniGame4", Scenes::MINI_GAME_4}};
    const std::vector<std::string> built = SceneManager::get().buildList();
    for (const Case& c : games) {
        SCOPED_TRACE(c.scene);
        const std::string button = std::string("HubCanvas/Panel/") + c.button;
        std::vector<std::string> without = built;
        std::erase(without, c.scene);
        // Erasing a scene that is not listed would leave the sizes equal, and then the trimmed
        // build would prove nothing.
        ASSERT_EQ(without.size() + 1, built.size()) << "the game's build has the scene";
        {
            ContentWithBuild content(without);
            Assets::setContentRoot(content.dir());
            std::string err;
            ASSERT_TRUE(SceneManager::get().loadBuildList(err)) << err;
            openRoom("MiniGamesScene");
            // Takes away what was logged so far, so that the message checked below comes from the
            // tap.
            Log::takeNew();
            tap(at(button));
            stepFrames(2);
            EXPECT_EQ(scene(), "MiniGamesScene");
            EXPECT_TRUE(
                logSays("The mini-game \"" + c.scene +
                        "\" is not in this build yet (content/build.json); the hub stays."));
            World::get().clear();
        }
        // With the whole build back, the same tap must open the game, which shows that the missing
        // entry kept the hub up and not a dead button.
        Assets::setContentRoot(CUBBY_BIN_DIR "/content");
        std::string err;
        ASSERT_TRUE(SceneManager::get().loadBuildList(err)) << err;
        openRoom("MiniGamesScene");
        tap(at(button));
        stepFrames(1);
        EXPECT_EQ(scene(), c.scene) << "in the build, its picture opens it";
    }
}

TEST_F(Hub, ItsAddressButtonsOpenOnlyAfterTheGate) {
    openRoom("MiniGamesScene");
    tap(at("HubCanvas/Panel/Button - More"));
    ASSERT_TRUE(shown("HubCanvas/MoreGamesPanel"));
    tap(at("HubCanvas/MoreGamesPanel/Card/Button - Link1"));
    EXPECT_TRUE(urls.opened().empty());
    // The assertion inside answerGate leaves only that helper, so this one is needed to end the
    // test when no gate came up.
    ASSERT_NE(GrownUpGate::panel(), nullptr);
    answerGate();
    // Comparing the whole list also proves that the address opened just once.
    EXPECT_EQ(urls.opened(), std::vector<std::string>{"https://cubbyshouse.example/"});
    backKey();
    EXPECT_FALSE(shown("HubCanvas/MoreGamesPanel")) << "the back key closes the panel";
    EXPECT_EQ(scene(), "MiniGamesScene");
}

}  // namespace
}  // namespace cubby::test
