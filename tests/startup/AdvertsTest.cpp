// The advert manager on the real splash: the rationing of the mini-games' interstitials (one
// table), the fall-back to the mediation network, the rewarded video's coins, the banner's
// places, the overlay while an interstitial is up, and the cross-promotion button.
#include "StartupFixture.h"

namespace cubby::test {
namespace {

// Runs each test on a splash whose adverts are set up as instant, and reduces one advert request
// to a short string, so the rationing rules can be written down as plain tables.
class Adverts : public StartupFixture {
  protected:
    void SetUp() override {
        StartupFixture::SetUp();
        openSplashWithInstantAdverts();
    }
    /// Runs one request and says which advert it showed: "" (none), "mediation" or the
    /// primary slot's unit id; the advert is closed and the networks load again.
    std::string ask(void (AdvertisementsManager::*op)()) {
        // The count of shown adverts, not the last name, tells whether this request showed one: a
        // refused request leaves the count alone, while the last name could still be that of an
        // earlier advert.
        const int before = HouseAds::shownCount();
        (ads()->*op)();
        if (HouseAds::shownCount() == before) return "";
        std::string what = HouseAds::lastShown();
        // The advert gets a frame to come up before it is closed, and two more frames follow the
        // close so the next request finds the networks loaded again.
        stepFrames(1);
        closeAdvert();
        stepFrames(2);
        if (what == "mediation interstitial") return "mediation";
        // Cuts the fixed prefix off, so "primary interstitial house-jumper" comes back as
        // "house-jumper". Mediation was dealt with above, because its name does not carry this
        // prefix.
        return what.substr(std::string("primary interstitial ").size());
    }
};

// One game's run of requests. The two lists are read with the same index, so they must be equally
// long: entry i holds the advert shown by request i + 1 and the counter stored after it.
struct Rationing {
    const char* game;
    void (AdvertisementsManager::*op)();
    const char* key;
    int start;
    std::vector<std::string> adverts;  // one per request
    std::vector<int> counters;         // the stored counter after each request
};

TEST_F(Adverts, EachMiniGameRationsItsInterstitialsWithItsCounter) {
    using A = AdvertisementsManager;
    // In the first row the counter starts at 0. The third request stores 3 and shows mediation;
    // the sixth finds 5, wraps to 0 and shows house-jumper; then the round repeats. Starting from
    // 7 it only climbs to 8, 9, 10 and shows nothing. The ninja row shows house-splash when the
    // counter reaches 3 and 6, and the fairy row, starting from 1, reaches 3 on its second
    // request.
    const std::vector<Rationing> table = {
        {"jumper, twice round",
         &A::ShowMiniGame1Interstitial,
         "prefadcounter1minigame",
         0,
         {"", "", "mediation", "", "", "house-jumper", "", "", "mediation"},
         {1, 2, 3, 4, 5, 0, 1, 2, 3}},
        {"jumper past five never comes back",
         &A::ShowMiniGame1Interstitial,
         "prefadcounter1minigame",
         7,
         {"", "", ""},
         {8, 9, 10}},
        {"fourth game",
         &A::ShowMiniGame2Interstitial,
         "prefadcounter2minigame",
         0,
         {"mediation", "mediation", "house-minigame2", "mediation"},
         {1, 2, 3, 4}},
        {"ninja",
         &A::ShowMiniGame3Interstitial,
         "prefadcounter3minigame",
         0,
         {"mediation", "mediation", "house-splash", "mediation", "mediation", "house-splash"},
         {1, 2, 3, 4, 5, 6}},
        {"fairy",
         &A::ShowMiniGame4Interstitial,
         "prefadcounter4minigame",
         1,
         {"mediation", "house-hub", "mediation"},
         {2, 3, 4}},
    };
    for (const Rationing& r : table) {
        SCOPED_TRACE(r.game);
        PlayerPrefs::SetInt(r.key, r.start);
        for (size_t i = 0; i < r.adverts.size(); ++i) {
            // The request has to come before the counter is read, since the request itself moves
            // the counter.
            EXPECT_EQ(ask(r.op), r.adverts[i]) << "request " << i + 1;
            EXPECT_EQ(PlayerPrefs::GetInt(r.key), r.counters[i]) << "request " << i + 1;
        }
        PlayerPrefs::DeleteKey(r.key);
    }
}

TEST_F(Adverts, ASlotWithNothingLoadedFallsBackToTheMediationNetworkAndCountersAreNotFlushed) {
    PlayerPrefs::Save();
    ads()->DestroyInterstitials();
    // With 5 stored, the next request is the one that shows house-jumper in the table above. The
    // primary slots have just been destroyed, so mediation has to answer instead.
    PlayerPrefs::SetInt("prefadcounter1minigame", 5);
    EXPECT_EQ(ask(&AdvertisementsManager::ShowMiniGame1Interstitial), "mediation");
    EXPECT_EQ(ask(&AdvertisementsManager::ShowMiniGamesExitInterstitial), "mediation");
    PlayerPrefs::SetInt("prefadcounter3minigame", 2);
    EXPECT_TRUE(store->dirty());
}

TEST_F(Adverts, ACompletedVideoAddsFiftyCoinsOnceAndRefreshesTheCoinPanel) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 10);
    ASSERT_TRUE(SceneManager::get().loadSceneNow("FreeCoinsScene"));
    stepFrames(2);
    tap(at("CoinsCanvas/CoinsPanel/FreeCoinsPage/Button - FreeCoinsAd"));
    EXPECT_EQ(HouseAds::lastShown(), "mediation video") << "the mediation network first";
    // The award is checked while the video is still up: 10 coins plus 50 makes 60, both in the
    // store and on the panel.
    stepFrames(3);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 60);
    EXPECT_FALSE(store->dirty()) << "the award is flushed";
    EXPECT_EQ(at("CoinsCanvas/CoinsPanel/Money/Novci")->getComponent<Text>()->text, "60");
    closeAdvert();

    // Two completions reported before the manager's next frame pay once.
    ads()->shouldRewardUser = true;
    // The flag is a plain yes or no, so setting it twice before a frame runs still means one
    // award: 60 becomes 110, not 160.
    ads()->shouldRewardUser = true;
    stepFrames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 110);

    // While the mediation network's video is away, the primary network's plays.
    ads()->ShowRewardedVideo();
    EXPECT_EQ(HouseAds::lastShown(), "mediation video");
    // No frame runs between these calls, so the mediation video just used has no chance to load
    // again and the next request must go to the primary network.
    EXPECT_FALSE(ads()->ShowIronSourceRewardedVideo_1());
    ads()->ShowRewardedVideo();
    EXPECT_EQ(HouseAds::lastShown(), "primary video");
}

TEST_F(Adverts, TheBannerShowsOnlyOnTheHubTheFreeCoinsSceneAndTheInformationPopUp) {
    struct Case {
        const char* scene;
        bool banner;
    };
    // The scenes alternate between with and without a banner, so both its coming and its going are
    // checked. MainScene stands last because the information pop-up below is opened from it.
    for (const Case& c : {Case{"FreeCoinsScene", true}, Case{"MainRoom", false},
                          Case{"MiniGamesScene", true}, Case{"MainScene", false}}) {
        ASSERT_TRUE(SceneManager::get().loadSceneNow(c.scene));
        stepFrames(2);
        EXPECT_EQ(ads()->bannerShown(), c.banner) << c.scene;
    }
    tap(at("TitleCanvas/Button - Info"));
    EXPECT_TRUE(ads()->bannerShown());
    tap(at("PopupCanvasInfo(Clone)/InfoPanel/Button - Close"));
    EXPECT_FALSE(ads()->bannerShown());
}

TEST_F(Adverts, TheOverlayCoversTheGameWhileAnInterstitialIsUpAndFadesAfterItCloses) {
    Image* fade = ads()->imageFade.get();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->rendererColor().a, 0);
    ads()->ShowSplashInterstitial();
    stepFrames(1);
    EXPECT_FLOAT_EQ(fade->rendererColor().a, 1);
    closeAdvert();
    // At 0.25 s the 0.3 s wait is not over, so the overlay is still opaque; by 1.95 s in all it
    // must have faded out completely.
    waitSeconds(0.25f);
    EXPECT_FLOAT_EQ(fade->rendererColor().a, 1) << "it waits 0.3 s";
    waitSeconds(1.7f);
    EXPECT_FLOAT_EQ(fade->rendererColor().a, 0);
}

TEST_F(Adverts, TheAdvertsFilmAndCountdownPlayOnRealTimeOverTheHeldGame) {
    Services::settings().adCountdownSeconds = 5;
    ads()->ShowSplashInterstitial();
    GameObject* ad = HouseAds::showing();
    ASSERT_NE(ad, nullptr);
    auto* advert = ad->getComponentInChildren<HouseAdvert>(true);
    ASSERT_NE(advert->countdownRing.get(), nullptr);
    stepFrames(1);
    const double gameTime = Time::time();
    // Read after a single frame, while the picture is still growing; two seconds later it must be
    // almost full size.
    const float popping = at("HouseAdvert(Clone)/Picture")->transform.localScale.x;
    EXPECT_LT(popping, 0.5f) << "the picture pops in";
    EXPECT_FALSE(shown("HouseAdvert(Clone)/Cub"));
    waitSeconds(2);
    EXPECT_EQ(Time::time(), gameTime) << "the game is held";
    EXPECT_GT(at("HouseAdvert(Clone)/Picture")->transform.localScale.x, 0.95f);
    EXPECT_TRUE(shown("HouseAdvert(Clone)/Cub")) << "Cubby has popped up to wave";
    // After 2 of the 5 seconds, 3/5 of the ring is left, 0.6. The tolerance of 0.03 allows for
    // 0.15 s of frame rounding.
    EXPECT_NEAR(advert->countdownRing->fillAmount, 3.0f / 5, 0.03f) << "the ring empties";
    EXPECT_EQ(at("HouseAdvert(Clone)/Countdown/Text")->getComponent<Text>()->text, "3");
    // Brings the total to 5.1 s, just past the countdown, so the ring is empty and the close
    // button is out.
    waitSeconds(3.1f);
    EXPECT_EQ(advert->countdownRing->fillAmount, 0);
    EXPECT_TRUE(shown("HouseAdvert(Clone)/Button - Close"));
    closeAdvert();
}

TEST_F(Adverts, WithAdvertsOffNothingShowsAndTheBannerNeverComes) {
    // The fixture has already opened a splash with adverts on. That state is dropped first, and
    // the mode is switched off after the reset and before the new splash opens, so the manager
    // starts with adverts off.
    Services::reset();
    HouseAds::reset();
    AdvertisementsManager::instance = {};
    World::get().clear();
    Services::settings().ads = AdsMode::Off;
    openSplash();
    waitSeconds(2);
    ads()->ShowSplashInterstitial();
    ads()->ShowMiniGame3Interstitial();
    ads()->ShowRewardedVideo();
    ASSERT_TRUE(SceneManager::get().loadSceneNow("MiniGamesScene"));
    waitSeconds(2);
    EXPECT_EQ(HouseAds::shownCount(), 0);
    EXPECT_FALSE(ads()->bannerShown());
    EXPECT_TRUE(logSays("Admob Banner fasiled to load adverts are off"));
}

TEST_F(Adverts, TheCrossPromotionButtonWaitsForItsFirstPictureThenCyclesEveryThreeSeconds) {
    ASSERT_TRUE(SceneManager::get().loadSceneNow("BathRoom"));
    stepFrames(2);
    GameObject* button = World::get().findByPath("//CrossPromoButton");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(ads()->buttonCrossPromotion.get(), nullptr) << "the room handed its button over";
    EXPECT_FALSE(button->activeSelf());
    ads()->InitializeCrossPromotion();
    // The two waits bracket the first picture: still hidden at 4.9 s, shown by 5.2 s.
    waitSeconds(4.9f);
    EXPECT_FALSE(button->activeSelf());
    waitSeconds(0.3f);
    ASSERT_EQ(ads()->adList.size(), 3u);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(ads()->currentAd.adID, 101);
    waitSeconds(3);
    EXPECT_EQ(ads()->currentAd.adID, 102);
    tap(button);
    EXPECT_EQ(HouseAds::lastShown(), "cross-promotion");
    // The manager keeps the activity and the library's two classes, nothing more.
    EXPECT_EQ(AndroidBridge::liveHandles(), 4);
}

TEST_F(Adverts, TurningAdvertsOffHidesTheCrossPromotionButtonAtOnceAndItComesBackWithThem) {
    ASSERT_TRUE(SceneManager::get().loadSceneNow("BathRoom"));
    stepFrames(2);
    GameObject* button = World::get().findByPath("//CrossPromoButton");
    ASSERT_NE(button, nullptr);
    ads()->InitializeCrossPromotion();
    waitSeconds(5.3f);
    ASSERT_TRUE(button->activeSelf());
    GrownUpSettings::setAdverts(false);  // as the grown-ups' page does
    stepFrames(1);
    EXPECT_FALSE(button->activeSelf());
    // Longer than the three-second round, so at least one change of picture falls due while
    // adverts are off.
    waitSeconds(3.5f);
    EXPECT_FALSE(button->activeSelf()) << "the button's round does not bring it back";
    const int before = HouseAds::shownCount();
    // Calls the manager directly, past the hidden button, to check that the setting itself stops
    // the advert.
    ads()->OnButton_ShowCrossPromotionAd();
    ads()->ShowCrossPromotion();
    EXPECT_EQ(HouseAds::shownCount(), before) << "no cross-promotion advert either";
    GrownUpSettings::setAdverts(true);
    // Just over one round, enough for the button to return without the cross-promotion being
    // initialized again.
    waitSeconds(3.1f);
    EXPECT_TRUE(button->activeSelf());
}

}  // namespace
}  // namespace cubby::test
