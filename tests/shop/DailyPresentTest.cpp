// The day's present: the stored day against the game clock decides it (once a game day, none a
// second visit the same day, one again the next day; a stored day in the future or one that is
// not a date gives at most one); the coins are in before the box shows, so the back key or a
// stray tap cannot lose them; and the box waits while an advert, a pop-up or the grown-ups' page
// is up.
#include <functional>

#include "RoomFixture.h"
#include "catalogue/GrownUpSettings.h"
#include "character/AnimationHandler.h"
#include "engine/scene/World.h"
#include "engine/services/HouseAds.h"
#include "grownups/GrownUpsPage.h"
#include "room/DayPresent.h"
#include "shop/DailyPresent.h"

namespace cubby::test {
namespace {

// One stored day and the verdict expected for it; today is fixed at 2027-01-04 for every row.
struct DueCase {
    const char* stored;
    DayPresent::Due due;
};

// Needs no room or engine set up, because the decision is a function of two strings, the stored
// day and today.
class PresentDue : public ::testing::TestWithParam<DueCase> {};

TEST_P(PresentDue, TheStoredDayAgainstToday) {
    EXPECT_EQ(DayPresent::due(GetParam().stored, "2027-01-04"), GetParam().due);
}

// 2026-12-31 has a later month and day than today but an earlier year, so it catches a comparison
// that forgets the year. The empty string stands for a player who has never had a present. Damaged
// days count as Give and not as FromTheFuture, so a broken value cannot hold the present back.
INSTANTIATE_TEST_SUITE_P(
    Days, PresentDue,
    ::testing::Values(
        DueCase{"", DayPresent::Due::Give}, DueCase{"2027-01-04", DayPresent::Due::AlreadyToday},
        DueCase{"2027-01-03", DayPresent::Due::Give}, DueCase{"2026-12-31", DayPresent::Due::Give},
        DueCase{"2027-01-05", DayPresent::Due::FromTheFuture},
        DueCase{"2099-06-01", DayPresent::Due::FromTheFuture},
        // Damaged: not a date at all, a month 13, trailing junk, no dashes.
        DueCase{"banana", DayPresent::Due::Give}, DueCase{"2027-13-01", DayPresent::Due::Give},
        DueCase{"2027-01-04x", DayPresent::Due::Give}, DueCase{"20270104", DayPresent::Due::Give}));

// Time moves only where a test writes the clock preference, so a test can cross to another day
// between two visits. The helpers read stored values and live objects afresh at each call, so
// nothing has to be refreshed after a scene change.
class Present : public RoomFixture {
  protected:
    static void clock(const char* now) { PlayerPrefs::SetString(GrownUpSettings::CLOCK_NOW, now); }
    /// A visit: the title, then the main room, long enough for a present to show.
    static void visit(float seconds = 1.2f) {
        openScene("MainScene", 2);
        openRoom("MainRoom", 2);
        waitSeconds(seconds);
    }
    static DailyPresent* present() {
        GameObject* g = at("DailyPresent(Clone)");
        return g ? g->getComponent<DailyPresent>() : nullptr;
    }
    // False both when there is no present and when one exists but is still waiting; a test that
    // must tell the two apart also checks present().
    static bool boxShown() { return shown("DailyPresent(Clone)/Card/Box"); }
    static int coins() { return PlayerPrefs::GetInt(Constants::MY_COINS); }
    static std::string day() { return PlayerPrefs::GetString(DayPresent::PRESENT_DAY); }
};

// The balance runs 200, 200, 200, 300 over the four visits: the second falls on the same date, and
// the third at 05:30 still belongs to the 4th.
TEST_F(Present, OneAGameDayByTheClockAndTheStoredDay) {
    clock("2027-01-04 09:00");
    visit();
    ASSERT_TRUE(boxShown()) << "the first visit of the day";
    EXPECT_EQ(coins(), 200) << "the first launch's 100 and the present's 100";
    EXPECT_EQ(day(), "2027-01-04");
    waitSeconds(10);
    EXPECT_EQ(present(), nullptr) << "it closes by itself";

    visit();
    EXPECT_EQ(present(), nullptr) << "a second visit the same day";
    clock("2027-01-05 05:30");  // before six the game day is still the 4th
    visit();
    EXPECT_EQ(present(), nullptr);
    EXPECT_EQ(coins(), 200);

    clock("2027-01-05 07:00");
    visit();
    EXPECT_TRUE(boxShown()) << "the next game day";
    EXPECT_EQ(coins(), 300);
    EXPECT_EQ(day(), "2027-01-05");
}

TEST_F(Present, ComingBackFromAPauseOnANewDayIsANewVisit) {
    clock("2027-01-04 20:00");
    visit();
    ASSERT_TRUE(boxShown());
    // The first present has to close by itself before the pause, or the null check after the
    // resume would find the old one.
    waitSeconds(10);
    World::get().broadcastPause(true);
    World::get().broadcastPause(false);
    waitSeconds(1.2f);
    EXPECT_EQ(present(), nullptr) << "the same evening: no second present";
    World::get().broadcastPause(true);
    // The clock changes between pause and resume without a scene being opened, so only the resume
    // can bring the second present.
    clock("2027-01-05 08:00");  // the phone put down overnight in the room
    World::get().broadcastPause(false);
    waitSeconds(1.2f);
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(coins(), 300);
}

// The name becomes the test's suffix, so it must be unique and made of letters and digits.
struct StoredCase {
    const char* name;
    const char* stored;
    bool presentToday;
};

// Present already brings the googletest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class StoredDay : public Present, public ::testing::WithParamInterface<StoredCase> {};

// Starting from 50 coins, the future day goes 50, then 150 the next day; the damaged one goes 150,
// then 250.
TEST_P(StoredDay, AFutureOrDamagedDayGivesAtMostOneAndTheNextDayOneAgain) {
    const StoredCase& c = GetParam();
    clock("2027-01-04 09:00");
    PlayerPrefs::SetInt(Constants::MY_COINS, 50);
    PlayerPrefs::SetString(DayPresent::PRESENT_DAY, c.stored);
    visit();
    EXPECT_EQ(boxShown(), c.presentToday);
    EXPECT_EQ(coins(), c.presentToday ? 150 : 50);
    EXPECT_EQ(day(), "2027-01-04") << "a good date is stored whatever was there";
    EXPECT_TRUE(logSays("DayPresent")) << "the odd stored day is named in the log";
    // The first visit has already replaced the odd day with today's, so these visits check that
    // the repaired date holds.
    for (int i = 0; i < 3; ++i) visit();
    EXPECT_EQ(coins(), c.presentToday ? 150 : 50) << "never a second one the same day";
    clock("2027-01-05 09:00");
    visit();
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(coins(), c.presentToday ? 250 : 150);
}

INSTANTIATE_TEST_SUITE_P(Days, StoredDay,
                         ::testing::Values(StoredCase{"Future", "2027-03-01", false},
                                           StoredCase{"Damaged", "ba/na/na!", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Present, TheCoinsAreInBeforeTheBoxShowsSoTheBackKeyOrAStrayTapLosesNothing) {
    clock("2027-01-04 09:00");
    PlayerPrefs::SetInt(Constants::MY_COINS, 40);
    openScene("MainScene", 2);
    openRoom("MainRoom", 2);
    // Steps one frame at a time and stops on the first with the box up, so the coin check below
    // sees that very frame; a longer wait could hide a late credit.
    for (int i = 0; i < 120 && !boxShown(); ++i) stepFrames(1);
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(present()->stage(), DailyPresent::Stage::Shown) << "not opened yet";
    EXPECT_EQ(coins(), 140) << "credited the frame it shows";
    // The counter on the screen must agree with the stored balance, not catch up later.
    EXPECT_EQ(coinsShown(), "140");
    tap(roomButton("Bathroom"));  // under the present: nothing happens
    waitSeconds(0.5f);
    EXPECT_EQ(scene(), "MainRoom");
    backKey();
    stepFrames(2);
    EXPECT_EQ(present(), nullptr) << "back closes the present";
    EXPECT_EQ(scene(), "MainRoom") << "and only the present";
    EXPECT_EQ(coins(), 140);
    // While this flag is set the voice loop does not listen, so a present that left it on would
    // keep Cubby deaf.
    EXPECT_FALSE(PopupPanel::isPopupPanelActive) << "the room is free again";
}

TEST_F(Present, ATapOpensTheBoxAndCubbyCheers) {
    clock("2027-01-04 09:00");
    visit(0.9f);
    ASSERT_TRUE(boxShown());
    sounds();
    tap(at("DailyPresent(Clone)/Card/Box"));
    EXPECT_EQ(present()->stage(), DailyPresent::Stage::Opening);
    EXPECT_TRUE(shown("DailyPresent(Clone)/Card/Coins"));
    EXPECT_EQ(at("DailyPresent(Clone)/Card/Coins/Amount")->getComponent<Text>()->text, "+100");
    EXPECT_TRUE(contains(sounds(), "sounds/presentOpen.wav"));
    AnimationHandler* pet = AnimationHandler::of(room()->context);
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->isPlaying("Success")) << "Cubby cheers as it opens";
    waitSeconds(0.8f);
    ASSERT_TRUE(shown("DailyPresent(Clone)/Card/Button - OK"));
    tap(at("DailyPresent(Clone)/Card/Button - OK"));
    stepFrames(2);
    EXPECT_EQ(present(), nullptr);
}

// Both steps are functions because the parameters are built before any test runs, when there is no
// room or pop-up panel to act on.
struct CoverCase {
    const char* name;
    std::function<void()> open, close;
};

class Covered : public Present, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(Covered, ThePresentWaitsUntilNothingElseIsUp) {
    const CoverCase& c = GetParam();
    clock("2027-01-04 09:00");
    // The scenes are opened by hand because visit() would wait long enough for the box to show
    // before the cover is up.
    openScene("MainScene", 2);
    openRoom("MainRoom", 2);
    c.open();
    // Well past the 1.2 seconds in which an uncovered present shows, so the delay can only come
    // from the cover.
    waitSeconds(3);
    ASSERT_NE(present(), nullptr);
    EXPECT_EQ(present()->stage(), DailyPresent::Stage::Waiting);
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(coins(), 100) << "nothing given while it waits";
    c.close();
    waitSeconds(1.2f);
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(coins(), 200);
}

// Each cover goes away by its own route, destroyed, cancelled or closed, and the present must
// notice all three without being told by the test.
INSTANTIATE_TEST_SUITE_P(
    Covers, Covered,
    ::testing::Values(
        CoverCase{"Advert", [] { HouseAds::showPromotion("art/ads/bubblesAd.svg", "Ninja"); },
                  [] { World::get().destroy(HouseAds::showing()); }},
        CoverCase{"Popup", [] { RoomUIManager::instance->showPopup("Hello", false); },
                  [] { GameObject::find("PopupPanel")->getComponent<PopupPanel>()->Cancel(); }},
        CoverCase{"GrownUpsPage", [] { GrownUpsDoor::openPage(); },
                  [] { GrownUpsPage::shown->Close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cubby::test
