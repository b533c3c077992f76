// The bedroom's extras on the real scene: the sleep bonus coin pays exactly five coins once and
// the counter shows them at once, the plush bunny hops, and the one-shot night light brings
// the light back, wakes Cubby for 7 s and leaves its star behind.
#include "PropsFixture.h"
#include "care/AnimationEventTriggerScript.h"
#include "care/SleepEnergy.h"
#include "platform/render.h"

namespace cubby::test {
namespace {

// Drives the bedroom with taps and simulated time, then reads back the stored coins, the counter's
// text, the light's intensity and the pet's state. SetUp opens the scene anew for each test. The
// two tests that press the coin go through sleepUntilTheCoinShows, which needs the light on
// because its tap is a toggle, and then wait 0.7 s for the button to become interactable. Reading
// sounds() also empties it, so a test can call it once to discard earlier entries before the press
// it measures.
class BedroomProps : public PropsFixture {
  protected:
    void SetUp() override {
        PropsFixture::SetUp();
        openWithSound("BedRoom");
    }
    static Light* light() { return at("Room Light")->getComponent<Light>(); }
    static Button* collect() {
        return at("EnergyCanvas/BonusCoin/Button - CollectCoins")->getComponent<Button>();
    }
    // Returns void because ASSERT macros need it. A failed ASSERT here leaves only this helper,
    // and the calling test carries on.
    void sleepUntilTheCoinShows() {
        tap(at("RoomSpecificCanvas/Button - LightToggleButton"));
        ASSERT_EQ(light()->intensity, 0);
        // Stops on the first frame the coin is active, so callers still find it popping in. The
        // limit is 1500 frames, 25 s at 60 a second.
        for (int i = 0; i < 60 * 25 && !at("EnergyCanvas/BonusCoin")->activeSelf(); ++i)
            stepFrames(1);
        ASSERT_TRUE(at("EnergyCanvas/BonusCoin")->activeSelf());
    }
};

TEST_F(BedroomProps, TheBonusCoinAddsFiveSavesThemAndTheCounterShowsThemAtOnce) {
    sleepUntilTheCoinShows();
    EXPECT_FALSE(collect()->interactable) << "not pressable while it pops in";
    waitSeconds(0.7f);
    EXPECT_TRUE(collect()->interactable);
    EXPECT_EQ(coinsShown(), "250");
    tap(at("EnergyCanvas/BonusCoin/Button - CollectCoins"));
    // The coin squashes and pays out within a few frames of the press.
    int frames = 0;
    // Steps one frame at a time so that the counter is checked in the very frame the balance goes
    // from 250 to 255; a longer wait would hide a late counter.
    while (PlayerPrefs::GetInt(Constants::MY_COINS) == 250 && frames < 30) {
        stepFrames(1);
        ++frames;
        if (PlayerPrefs::GetInt(Constants::MY_COINS) != 250) break;
    }
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 255);
    EXPECT_EQ(coinsShown(), "255") << "the counter follows in the same frame";
    EXPECT_TRUE(at("EnergyCanvas/BonusText")->activeSelf());
    EXPECT_FALSE(collect()->interactable);
    EXPECT_FALSE(store->dirty()) << "the bonus is saved at once";
    // Pressing again as it flies away pays nothing more.
    tap(at("EnergyCanvas/BonusCoin/Button - CollectCoins"));
    waitSeconds(1.2f);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 255);
    EXPECT_FALSE(at("EnergyCanvas/BonusCoin")->activeSelf());
    EXPECT_EQ(light()->intensity, 0.5f) << "its end switches the light back on";
    EXPECT_FALSE(at("EnergyCanvas/BonusText")->activeSelf());
}

TEST_F(BedroomProps, ASecondNightsCoinPopsInAgainAndPaysAgain) {
    sleepUntilTheCoinShows();
    waitSeconds(0.7f);
    tap(at("EnergyCanvas/BonusCoin/Button - CollectCoins"));
    waitSeconds(1.5f);
    // Works only because the first coin's end has switched the light back on; otherwise this tap
    // would light the room and the intensity check would fail. The total is 250 + 5 + 5 = 260.
    sleepUntilTheCoinShows();
    EXPECT_FALSE(collect()->interactable);
    waitSeconds(0.7f);
    tap(at("EnergyCanvas/BonusCoin/Button - CollectCoins"));
    waitSeconds(1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 260);
    EXPECT_EQ(coinsShown(), "260");
}

TEST_F(BedroomProps, TheBonusAddsToAnAbsentBalanceAsIfItWereZero) {
    PlayerPrefs::DeleteKey(Constants::MY_COINS);
    // Calls the event directly, so no night has to pass first.
    at("EnergyCanvas/BonusCoin")->getComponent<AnimationEventTriggerScript>()->BonusCoin();
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 5);
    EXPECT_EQ(coinsShown(), "5");
}

TEST_F(BedroomProps, TheNightLightWakesCubbyLightsTheRoomAndIsGoneForGood) {
    tap(at("RoomSpecificCanvas/Button - LightToggleButton"));
    waitSeconds(1);
    ASSERT_EQ(petState(), "Sleep");
    sounds();
    tap(at("StarJar"));
    EXPECT_EQ(light()->intensity, 0.5f);
    EXPECT_EQ(petState(), "Idle");
    EXPECT_FALSE(at("SleepParticles")->activeSelf());
    EXPECT_EQ(at("StarJar"), nullptr) << "destroyed";
    EXPECT_TRUE(at("WishStar")->activeSelf());
    const auto heard = sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "sounds/starChime.wav"), heard.end());
    // The two waits bracket the 7 s: still awake after 6.8 s, asleep by 7.2 s.
    waitSeconds(6.8f);
    EXPECT_EQ(petState(), "Idle");
    waitSeconds(0.4f);
    EXPECT_EQ(petState(), "Sleep") << "7 s later Cubby falls asleep again";
    EXPECT_EQ(light()->intensity, 0) << "and that puts the light out";
}

TEST_F(BedroomProps, TheNightLightByDayOnlyLeavesItsStar) {
    tap(at("StarJar"));
    EXPECT_EQ(light()->intensity, 0.5f);
    EXPECT_NE(petState(), "Sleep");
    EXPECT_EQ(at("StarJar"), nullptr);
    EXPECT_TRUE(at("WishStar")->activeSelf());
    // Longer than the 7 s after which a woken Cubby would fall asleep again.
    waitSeconds(8);
    EXPECT_NE(petState(), "Sleep") << "nothing was scheduled";
}

TEST_F(BedroomProps, TheBunnyHopsOnceForTwoQuickTaps) {
    tap(at("Bunny"));
    tap(at("Bunny"));
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/toySqueak.wav"});
    EXPECT_TRUE(inState("Bunny/Plush", "Run"));
    waitSeconds(1.2f);
    EXPECT_FALSE(machine("Bunny/Plush")->GetBool("isJumping"));
}

}  // namespace
}  // namespace cubby::test
