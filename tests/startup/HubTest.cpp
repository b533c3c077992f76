// The mini-games hub: close returns to the scene it was opened from after its interstitial, a
// mini-game that is not in the build says so and the hub stays, and its address buttons wait
// behind the grown-up gate.
#include "GateAnswer.h"
#include "StartupFixture.h"

namespace cubby::test {
namespace {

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
                          Case{nullptr, "MainRoom"}}) {
        SCOPED_TRACE(c.back);
        if (c.stored)
            PlayerPrefs::SetString(Scenes::PREVIOUS_LOADED_LEVEL, c.stored);
        else
            PlayerPrefs::DeleteKey(Scenes::PREVIOUS_LOADED_LEVEL);
        openRoom("MiniGamesScene", 3);
        const int before = HouseAds::shownCount();
        tap(at("HubCanvas/Button - Close"));
        EXPECT_EQ(HouseAds::shownCount(), before + 1);
        EXPECT_EQ(HouseAds::lastShown(), "primary interstitial house-hub");
        EXPECT_EQ(scene(), "MiniGamesScene");
        waitSeconds(0.25f);
        EXPECT_EQ(scene(), c.back);
        closeAdvert();
        stepFrames(2);
    }
}

TEST_F(Hub, AMiniGameNotInTheBuildSaysSoAndTheHubStays) {
    openRoom("MiniGamesScene");
    for (const char* b :
         {"Button - MiniGame1", "Button - MiniGame2", "Button - MiniGame3", "Button - MiniGame4"}) {
        Log::takeNew();
        tap(at(std::string("HubCanvas/Panel/") + b));
        stepFrames(1);
        if (scene() != "MiniGamesScene") {
            // Built meanwhile: it opened at once, and coming back is the hub again.
            openRoom("MiniGamesScene");
            continue;
        }
        EXPECT_TRUE(logSays("the hub stays") || logSays("Could not load the scene")) << b;
    }
}

TEST_F(Hub, ItsAddressButtonsOpenOnlyAfterTheGate) {
    openRoom("MiniGamesScene");
    tap(at("HubCanvas/Panel/Button - More"));
    ASSERT_TRUE(shown("HubCanvas/MoreGamesPanel"));
    tap(at("HubCanvas/MoreGamesPanel/Card/Button - Link1"));
    EXPECT_TRUE(urls.opened().empty());
    ASSERT_NE(GrownUpGate::panel(), nullptr);
    answerGate();
    EXPECT_EQ(urls.opened(), std::vector<std::string>{"https://cubbyshouse.example/"});
    backKey();
    EXPECT_FALSE(shown("HubCanvas/MoreGamesPanel")) << "the back key closes the panel";
    EXPECT_EQ(scene(), "MiniGamesScene");
}

}  // namespace
}  // namespace cubby::test
