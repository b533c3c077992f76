// Bubble Pop, the mini-game made only of content, asks for its advert through the advert
// manager's watch: a shown first child of "Home" or "Restart" is one request, at most one every
// five seconds, and the watch hides it again.
#include "StartupFixture.h"
#include "engine/content/ContentActions.h"

namespace cubby::test {
namespace {

class BubblePopAdverts : public StartupFixture {
  protected:
    void SetUp() override {
        StartupFixture::SetUp();
        openSplashWithInstantAdverts();
        openRoom("MiniGame2", 2);
        ASSERT_EQ(scene(), "MiniGame2");
    }
    static int counter() { return PlayerPrefs::GetInt("prefadcounter2minigame"); }
    static ContentActions* actions() { return at("Actions")->getComponent<ContentActions>(); }
};

TEST_F(BubblePopAdverts, ShowingHomesFirstChildTwiceWithinFiveSecondsAsksForOneAdvert) {
    const int before = counter();
    actions()->Show("ButtonsCanvas/Home/AdRequest");
    stepFrames(1);
    EXPECT_EQ(counter(), before + 1);
    EXPECT_FALSE(at("ButtonsCanvas/Home/AdRequest")->activeSelf()) << "the watch hides it";
    ASSERT_NE(HouseAds::showing(), nullptr);
    // The five seconds are the game's: they stand still while the advert is up.
    waitSeconds(6);
    actions()->Show("ButtonsCanvas/Home/AdRequest");
    stepFrames(1);
    EXPECT_EQ(counter(), before + 1) << "under the advert: no second request";
    closeAdvert();
    waitSeconds(3.5f);
    EXPECT_EQ(counter(), before + 1) << "within five seconds of play: no second request";
    waitSeconds(1.6f);
    stepFrames(1);
    EXPECT_EQ(counter(), before + 2) << "the child left shown asks once the five seconds pass";
    actions()->Show("ButtonsCanvas/Restart/AdRequest");
    stepFrames(1);
    EXPECT_EQ(counter(), before + 2);
}

TEST_F(BubblePopAdverts, TheRestartButtonAsksAndStartsTheGameAgain) {
    const int before = counter();
    tap(at("ButtonsCanvas/Restart"));
    stepFrames(2);
    EXPECT_EQ(counter(), before + 1);
    EXPECT_EQ(scene(), "MiniGame2");
}

}  // namespace
}  // namespace cubby::test
