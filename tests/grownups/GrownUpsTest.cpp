// The grown-ups' settings, honoured where they apply: the game day and the bedtime on a test
// clock, Cubby put to bed in the dark bedroom when the play limit or the bedtime comes (taps get
// a sleepy mumble, the back key stays, a grown-up wakes him on the page), the page's volumes on
// the mixer's buses, the adverts off, and the microphone off.
#include "../startup/GateAnswer.h"
#include "../startup/StartupFixture.h"
#include "catalogue/GrownUpSettings.h"
#include "engine/anim/Animation.h"
#include "engine/audio/Recorder.h"
#include "engine/headless/FileCapture.h"
#include "engine/render/Light.h"
#include "grownups/GrownUpsPage.h"
#include "grownups/PlayClock.h"
#include "room/RoomHolds.h"
#include "voice/CannotHearNotice.h"

namespace cubby::test {
namespace {

// Runs the startup game with the grown-ups' settings at their defaults and a day and time the test
// chooses. The helpers fall into two groups: clock() and played() write the stored values the
// settings read, while started(), lightIntensity() and petClip() report what the child would hear
// or see.
class GrownUps : public StartupFixture {
  protected:
    void SetUp() override {
        StartupFixture::SetUp();
        GrownUpSettings::reset();
        // These are class-wide and outlive a test, so they are emptied here. The old play clock is
        // dropped before install(), so no earlier count or goodnight is carried on.
        PlayClock::instance = {};
        GrownUpsPage::shown = {};
        CannotHearNotice::reset();
        PlayClock::install();
        // With the gate off, the cog opens the page directly, and the tests can tap its buttons
        // straight afterwards.
        Services::settings().grownUpGate = false;
        PlayerPrefs::SetInt("Sound", 1);
        // The balance from which the free coins test counts.
        PlayerPrefs::SetInt(Constants::MY_COINS, 100);
    }
    void TearDown() override {
        StartupFixture::TearDown();
        GrownUpSettings::reset();
        // The mixer is shared by all tests in the run. Without this, the 40% music and silent
        // sounds chosen in the page test would still hold in the next one.
        AudioSystem::mixer().setBusVolume(AudioBus::Music, 1);
        AudioSystem::mixer().setBusVolume(AudioBus::Sounds, 1);
        AudioSystem::mixer().setBusVolume(AudioBus::Voice, 1);
    }
    // Sets the test clock, written as "2027-01-04 19:29". Time runs on from there with the game,
    // as the bedtime test relies on.
    static void clock(const std::string& now) {
        PlayerPrefs::SetString(GrownUpSettings::CLOCK_NOW, now);
    }
    /// Today's count already `seconds` at the test clock's day.
    static void played(int seconds) {
        // The day is worked out from the test clock at this moment, so call clock() first. A count
        // stored under another game day would not be taken as today's.
        PlayerPrefs::SetString(GrownUpSettings::PLAYED_DAY,
                               GrownUpSettings::gameDay(GrownUpSettings::now()));
        PlayerPrefs::SetInt(GrownUpSettings::PLAYED_SECONDS, seconds);
    }
    // Takes the list of clips started since the last take and looks for a part of a name. The list
    // is used up by the call, so a second question sees newer clips alone.
    static bool started(const std::string& clip) {
        for (auto& c : AudioSystem::takeStartedClips())
            if (c.find(clip) != std::string::npos) return true;
        return false;
    }
    float lightIntensity() const {
        return room()->bedroom.roomLight->getComponent<Light>()->intensity;
    }
    static std::string petClip() {
        GameObject* rig = at("Character(Clone)/Rig");
        Animation* a = rig ? rig->getComponent<Animation>() : nullptr;
        return a ? a->playingState() : "<none>";
    }
};

TEST_F(GrownUps, TheGameDayStartsAtSixAndTheBedtimeLastsUntilThen) {
    struct Case {
        const char* now;
        const char* day;
        GrownUpSettings::Sleep sleep;  // with a bedtime at 19:30
    };
    using S = GrownUpSettings::Sleep;
    // Bedtimes are minutes after midnight: 19 * 60 + 30 = 1170.
    GrownUpSettings::setBedtime(19 * 60 + 30);
    // The pairs sit on either side of each change: 19:29 and 19:30 for the bedtime, 05:59 and
    // 06:00 for the new day. The March case steps back over a month's end, to the 28th because
    // 2027 is no leap year.
    for (const Case& c : {Case{"2027-01-04 06:00", "2027-01-04", S::No},
                          Case{"2027-01-04 19:29", "2027-01-04", S::No},
                          Case{"2027-01-04 19:30", "2027-01-04", S::Bedtime},
                          Case{"2027-01-04 23:59", "2027-01-04", S::Bedtime},
                          Case{"2027-01-05 02:00", "2027-01-04", S::Bedtime},
                          Case{"2027-01-05 05:59", "2027-01-04", S::Bedtime},
                          Case{"2027-03-01 05:00", "2027-02-28", S::Bedtime},
                          Case{"2027-01-05 06:00", "2027-01-05", S::No}}) {
        clock(c.now);
        EXPECT_EQ(GrownUpSettings::gameDay(GrownUpSettings::now()), c.day) << c.now;
        EXPECT_EQ(GrownUpSettings::sleepNow(), c.sleep) << c.now;
    }
    // Lifted by a grown-up: awake for the rest of that game day, asleep again the next evening.
    clock("2027-01-04 20:00");
    // Lifted at 20:00 on the 4th, it still holds at 05:00 on the 5th, which belongs to the same
    // game day, and has lapsed by the evening of the 5th.
    GrownUpSettings::liftForToday();
    EXPECT_EQ(GrownUpSettings::sleepNow(), S::No);
    clock("2027-01-05 05:00");
    EXPECT_EQ(GrownUpSettings::sleepNow(), S::No);
    clock("2027-01-05 20:00");
    EXPECT_EQ(GrownUpSettings::sleepNow(), S::Bedtime);
}

TEST_F(GrownUps, PlayTimeCountsOnTheGameClockAndStartsAgainEachDay) {
    clock("2027-01-04 10:00");
    GrownUpSettings::setPlayLimit(15);
    openRoom("MainRoom");
    // Set after the room is open, so that time spent opening it is overwritten. 840 s plus 30 is
    // 870, under the limit of 900; the next 31 s make 901.
    played(14 * 60);
    waitSeconds(30);
    EXPECT_NEAR(GrownUpSettings::playedToday(), 14 * 60 + 30, 1);
    EXPECT_EQ(GrownUpSettings::sleepNow(), GrownUpSettings::Sleep::No);
    waitSeconds(31);
    EXPECT_EQ(GrownUpSettings::sleepNow(), GrownUpSettings::Sleep::Limit);
    clock("2027-01-05 07:00");  // the next morning
    // The clock has jumped to a new game day, and one frame lets the count start again from nearly
    // nothing.
    stepFrames(1);
    EXPECT_LT(GrownUpSettings::playedToday(), 2);
    EXPECT_EQ(GrownUpSettings::sleepNow(), GrownUpSettings::Sleep::No);
}

TEST_F(GrownUps, AtTheLimitCubbySaysGoodnightAndSleepsInTheDarkBedroomUntilAGrownUpWakesHim) {
    clock("2027-01-04 17:40");
    GrownUpSettings::setPlayLimit(15);
    openRoom("MainRoom");
    // One second short of the 900, so the limit falls within the 1.5 s wait below and the
    // goodnight is caught before the change of scene.
    played(15 * 60 - 1);
    // Throws away the clips from opening the room, so that the goodnight found below is a new one.
    AudioSystem::takeStartedClips();
    waitSeconds(1.5f);
    EXPECT_EQ(scene(), "MainRoom") << "he says goodnight where he is first";
    EXPECT_TRUE(started("goodnight"));
    EXPECT_TRUE(PopupPanel::isPopupPanelActive) << "the room stands still meanwhile";
    // The bedroom comes after the goodnight has been given its time; the extra second leaves room
    // for the load.
    waitSeconds(PlayClock::kGoodnightSeconds + 1);
    ASSERT_EQ(scene(), "BedRoom");
    waitSeconds(1);
    EXPECT_EQ(lightIntensity(), 0);
    EXPECT_EQ(petClip(), "Sleep");
    EXPECT_FALSE(shown("EnergyCanvas/EnergyHolder")) << "no bonus coin to switch the light on";
    EXPECT_NE(RoomHolds::whyNotListen(), ListenHold::None) << "he does not listen in his sleep";

    // A child's taps get a mumble; the back key, the room buttons and the light switch stay.
    AudioSystem::takeStartedClips();
    // Press and release fall in separate frames, so the game sees a whole tap.
    Input::pointerDown({270, 500});
    stepFrames(1);
    Input::pointerUp({270, 500});
    stepFrames(1);
    EXPECT_TRUE(started("sleepyMumble"));
    backKey();
    // This button would normally lead to the main room; the scene and the dark light below show
    // that neither it nor the back key had any effect.
    tap(roomButton("Main"));
    waitSeconds(2);
    EXPECT_EQ(scene(), "BedRoom");
    EXPECT_EQ(lightIntensity(), 0);
    // Even a scene opened behind his back leads back to bed.
    ASSERT_TRUE(SceneManager::get().loadSceneNow("MainScene"));
    waitSeconds(2);
    EXPECT_EQ(scene(), "BedRoom");
    waitSeconds(1);

    // The grown-up's page, from the cog on the night overlay.
    tap(at("BedtimeCanvas(Clone)/Button - Settings"));
    ASSERT_NE(GrownUpsPage::shown.get(), nullptr);
    EXPECT_TRUE(shown("GrownUpsPage(Clone)/Card/Button - Wake"));
    tap(at("GrownUpsPage(Clone)/Card/Button - Wake"));
    tap(at("GrownUpsPage(Clone)/Card/Button - Close"));
    // Waking and closing are separate taps, and the room gets two frames after them to light up
    // and drop the overlay.
    stepFrames(2);
    EXPECT_EQ(lightIntensity(), 0.5f) << "the light comes on and he wakes";
    EXPECT_NE(petClip(), "Sleep");
    EXPECT_EQ(at("BedtimeCanvas(Clone)"), nullptr);
    EXPECT_FALSE(PopupPanel::isPopupPanelActive);
    tap(roomButton("Main"));
    waitSeconds(2);
    EXPECT_EQ(scene(), "MainRoom") << "he may play for the rest of the day";
}

TEST_F(GrownUps, TheBedtimeTakesAnyOtherSceneStraightToBed) {
    clock("2027-01-04 19:29");
    GrownUpSettings::setBedtime(19 * 60 + 30);
    openRoom("MiniGamesScene");
    // 30 s after 19:29 is still before the bedtime; 62 s is 19:30:02. Unlike the play limit in the
    // main room, no goodnight wait is allowed for here.
    waitSeconds(30);
    EXPECT_EQ(scene(), "MiniGamesScene");
    waitSeconds(32);
    EXPECT_EQ(scene(), "BedRoom");
}

TEST_F(GrownUps, ThePageSetsTheBusVolumesAndEachChoiceIsSavedAtOnce) {
    // A store on a real file, since an in-memory one could not show that choices reach the disk.
    // The process id in the name keeps runs side by side apart.
    Store file(std::filesystem::temp_directory_path() / ("cubby-page-" + std::to_string(getpid())));
    PlayerPrefs::use(&file);
    openRoom("MainRoom");
    tap(ui("OtherButtons/Button - Settings"));
    GrownUpsPage* page = GrownUpsPage::shown.get();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(PopupPanel::isPopupPanelActive) << "the room stands still under the page";
    const std::string card = "GrownUpsPage(Clone)/Card/";
    // A press is a step of 20%: three take the music from 100% to 40%, one takes the voice to 80%,
    // and five of the nine on the sounds would already reach 0.
    for (int i = 0; i < 3; ++i) tap(at(card + "Button - Music Down"));
    tap(at(card + "Button - Voice Down"));
    for (int i = 0; i < 9; ++i) tap(at(card + "Button - Sounds Down"));  // stops at 0
    EXPECT_EQ(at(card + "MusicValue")->getComponent<Text>()->text, "40%");
    EXPECT_EQ(at(card + "SoundsValue")->getComponent<Text>()->text, "off");
    EXPECT_FLOAT_EQ(AudioSystem::mixer().busVolume(AudioBus::Music), 0.4f);
    EXPECT_FLOAT_EQ(AudioSystem::mixer().busVolume(AudioBus::Voice), 0.8f);
    EXPECT_FLOAT_EQ(AudioSystem::mixer().busVolume(AudioBus::Sounds), 0);
    for (int i = 0; i < 5; ++i) tap(at(card + "Button - Limit Up"));  // stops at 60
    tap(at(card + "Button - Bedtime Up"));
    tap(at(card + "Button - Bedtime Up"));
    EXPECT_EQ(at(card + "LimitValue")->getComponent<Text>()->text, "60 min");
    EXPECT_EQ(at(card + "BedtimeValue")->getComponent<Text>()->text, "18:30");
    EXPECT_FALSE(file.dirty()) << "every choice is on disk at once";
    backKey();
    EXPECT_EQ(GrownUpsPage::shown.get(), nullptr) << "the back key closes the page";
    EXPECT_FALSE(PopupPanel::isPopupPanelActive);
    // The file store is a local, so the preferences must go back to the fixture's store before it
    // is destroyed.
    PlayerPrefs::use(store.get());
    std::filesystem::remove(file.file());
}

TEST_F(GrownUps, WithTheMicrophoneOffCubbyNeverRecords) {
    headless::FileCapture capture;  // a microphone that hears silence
    AudioSystem::microphone().setDriver(&capture);
    GrownUpSettings::setMicrophone(false);
    openRoom("MainRoom");
    waitSeconds(3);
    EXPECT_FALSE(AudioSystem::microphone().isRecording(""));
    EXPECT_EQ(RoomHolds::whyNotListen(), ListenHold::MicrophoneOff);
    EXPECT_TRUE(logSays("the microphone is off on the grown-ups' page"));
    // He says so once, with the crossed-out microphone and a line for the grown-ups: not again
    // in the next room, nor after a restart of the run.
    ASSERT_TRUE(shown("CannotHearNotice(Clone)/Card"));
    EXPECT_NE(at("CannotHearNotice(Clone)/Card/Message")
                  ->getComponent<Text>()
                  ->text.find("grown-ups' page"),
              std::string::npos);
    tap(at("CannotHearNotice(Clone)/Card"));
    // Clears what the notice remembers in memory, as a restart would, so that its absence in the
    // next room must come from what was stored.
    CannotHearNotice::reset();
    openRoom("BathRoom");
    waitSeconds(3);
    EXPECT_EQ(at("CannotHearNotice(Clone)"), nullptr);
    // Back to the main room, whose cog opens the page.
    openRoom("MainRoom");
    waitSeconds(1);
    // Switched on again on the page: he listens again.
    tap(ui("OtherButtons/Button - Settings"));
    tap(at("GrownUpsPage(Clone)/Card/Button - Microphone"));
    tap(at("GrownUpsPage(Clone)/Card/Button - Close"));
    waitSeconds(3);
    EXPECT_TRUE(AudioSystem::microphone().isRecording(""));
    // The capture is a local of this test, so the microphone must let go of it before it is
    // destroyed.
    AudioSystem::microphone().setDriver(nullptr);
}

TEST_F(GrownUps, WithAdvertsOffNoAdvertOrBannerShowsAndFreeCoinsStillCome) {
    GrownUpSettings::setAdverts(false);
    openSplash();
    ASSERT_GT(framesUntilShown("SplashCanvas/NextButton", 7 * 60), 0);
    tap(at("SplashCanvas/NextButton"));
    waitSeconds(1);
    // Asks the manager for both adverts directly. That none came is checked by the count of
    // adverts at the end of the test.
    ads()->ShowMiniGame3Interstitial();
    ads()->ShowMiniGamesExitInterstitial();
    ASSERT_TRUE(SceneManager::get().loadSceneNow("FreeCoinsScene"));
    waitSeconds(2);
    EXPECT_FALSE(ads()->bannerShown());
    // Three taps during one wait must pay 50 once: 100 becomes 150, not 250.
    for (int i = 0; i < 3; ++i)
        tap(at("CoinsCanvas/CoinsPanel/FreeCoinsPage/Button - FreeCoinsAd"));
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 100);
    waitSeconds(AdvertisementsManager::kFreeCoinsWait + 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 150) << "once, without a video";
    EXPECT_EQ(HouseAds::shownCount(), 0);
}

}  // namespace
}  // namespace cubby::test
