// The splash: the timeline to the next button on old and new phones, the permission question
// (granted, refused, and refused then allowed through our own dialog), the settings page that
// comes back as a resume, the start-up interstitial before the title scene, and the minimal
// splash.
#include "StartupFixture.h"

namespace cubby::test {
namespace {

// Drives the splash scene frame by frame through the fixture and watches which panels show, how
// often the permission is requested and which scene is current. Each test picks its service
// settings before openSplash, because that call already runs the first frame, where the permission
// check happens. A granted answer leads over the timed wait to the next button, and a refusal
// leads to the panel and the settings page instead. Time is counted in frames, 60 to the second.
class Splash : public StartupFixture {};

// One phone to run the timeline on. The requests field is the number of permission questions
// expected, and it also shifts the expected total by a frame for each.
struct Timeline {
    const char* name;
    int apiLevel;
    PermissionMode mode;
    int requests;
};

TEST_F(Splash, TheNextButtonShowsSixSecondsAfterTheCheckOnEveryPhoneThatGetsThrough) {
    // Android below API 23 grants permissions at install, so the first case gets through without a
    // question even though its mode is Refuse.
    for (const Timeline& t : {Timeline{"API 22", 22, PermissionMode::Refuse, 0},
                              Timeline{"API 30 granted", 30, PermissionMode::Grant, 1}}) {
        SCOPED_TRACE(t.name);
        SetUp();
        // These settings must come after SetUp, which calls Services::reset, and before
        // openSplash, which uses them in its first frame.
        Services::settings().apiLevel = t.apiLevel;
        Services::settings().permissions = t.mode;
        openSplash();
        EXPECT_EQ(AndroidPermissions::requests(), t.requests);
        EXPECT_TRUE(splash()->alreadyAskedForPermission);
        EXPECT_FALSE(shown("SplashCanvas/LoadingPanel"));
        // 2.5 s, the splash fades to a quarter, 0.5 s, the loading panel for 3 s.
        waitSeconds(2.5f);
        EXPECT_FALSE(shown("SplashCanvas/LoadingPanel"));
        waitSeconds(0.55f);
        EXPECT_TRUE(shown("SplashCanvas/LoadingPanel"));
        // The visible opacity is the image's own alpha times its renderer's alpha, so the product
        // is checked and the fade may act on either.
        EXPECT_NEAR(at("SplashCanvas/Splash")->getComponent<Image>()->color.a *
                        at("SplashCanvas/Splash")->getComponent<Image>()->rendererColor().a,
                    0.25f, 0.01f);
        // About 176 frames should remain here: the opening frame and 183 frames for 3.05 s are
        // already gone, and 1 + 183 + 176 = 360.
        int frames = framesUntilShown("SplashCanvas/NextButton", 240);
        // The whole wait is 6 s from the check (the granted answer comes a frame later).
        int total = 1 + static_cast<int>(3.05f * 60 + 0.5f) + frames;
        EXPECT_NEAR(total, 360 + t.requests, 2);
        EXPECT_FALSE(shown("SplashCanvas/LoadingPanel"));
        EXPECT_EQ(scene(), "Splash") << "the title scene waits for the button";
        EXPECT_EQ(AndroidBridge::liveHandles(), 0) << "every bridge handle was released";
        TearDown();
    }
}

// A refusal explains itself once and lets the player on: the game goes on without listening.
TEST_F(Splash, ARefusalShowsThePanelOnceItsOkOpensTheSettingsAndTheGameGoesOn) {
    Services::settings().permissions = PermissionMode::Refuse;
    openSplash();
    stepFrames(1);
    EXPECT_TRUE(splash()->isPermisionDenied);
    GameObject* panel = at("SplashCanvas/PanelPermissions");
    ASSERT_TRUE(panel->activeInHierarchy());
    waitSeconds(0.25f);
    EXPECT_NEAR(panel->transform.localScale.x, 0.5f, 0.05f) << "it grows over 0.5 s";
    waitSeconds(0.3f);
    EXPECT_FLOAT_EQ(panel->transform.localScale.x, 1);
    EXPECT_FALSE(AudioSystem::microphone().permission()) << "Cubby does not listen";

    tap(at("SplashCanvas/PanelPermissions/Button - OK"));
    const int before = AndroidBridge::settingsPagesOpened();
    waitSeconds(0.3f);
    EXPECT_EQ(AndroidBridge::settingsPagesOpened(), before) << "not before 0.35 s";
    EXPECT_TRUE(splash()->alreadyAskedForPermission);
    waitSeconds(0.1f);
    EXPECT_EQ(AndroidBridge::settingsPagesOpened(), before + 1);
    stepFrames(2);
    EXPECT_EQ(AndroidPermissions::requests(), 2) << "coming back asked again";
    EXPECT_TRUE(splash()->alreadyAskedForPermission);
    EXPECT_EQ(AndroidBridge::liveHandles(), 0);
    // Refused again on the way back: no second panel, and the next button comes as it would.
    waitSeconds(0.6f);
    EXPECT_FALSE(panel->activeInHierarchy() && panel->transform.localScale.x > 0.01f);
    EXPECT_GT(framesUntilShown("SplashCanvas/NextButton", 7 * 60), 0) << "a way past a refusal";
    EXPECT_FALSE(AudioSystem::microphone().permission());
}

TEST_F(Splash, WithTheDialogDenyThenAllowGetsThroughAndTheMicrophoneWorks) {
    Services::settings().permissions = PermissionMode::Ask;
    AndroidPermissions::applyStartingState();
    EXPECT_FALSE(AudioSystem::microphone().permission()) << "nothing is granted before asking";
    openSplash();
    ASSERT_NE(AndroidPermissions::dialog(), nullptr);
    EXPECT_EQ(at("PermissionDialog(Clone)/Card/Message")->getComponent<Text>()->text,
              "Allow Cubby's House to store files on this device and use the microphone?");
    // The system dialog pauses and resumes the app; that does not ask a second time.
    Application::setPaused(true);
    Application::setPaused(false);
    stepFrames(2);
    EXPECT_EQ(AndroidPermissions::requests(), 1);

    tap(at("PermissionDialog(Clone)/Card/Button - Deny"));
    stepFrames(1);
    EXPECT_TRUE(splash()->isPermisionDenied);
    waitSeconds(0.6f);
    tap(at("SplashCanvas/PanelPermissions/Button - OK"));
    waitSeconds(0.5f);
    ASSERT_NE(AndroidPermissions::dialog(), nullptr) << "back from the settings, asked again";
    EXPECT_EQ(AndroidPermissions::requests(), 2);

    tap(at("PermissionDialog(Clone)/Card/Button - Allow"));
    EXPECT_FALSE(splash()->isPermisionDenied);
    EXPECT_TRUE(AudioSystem::microphone().permission());
    EXPECT_TRUE(AndroidPermissions::isGranted(Constants::PERMISSION_RECORD_AUDIO));
    // The loading went on from the first answer.
    EXPECT_GT(framesUntilShown("SplashCanvas/NextButton", 6 * 60 + 10), 0);
}

TEST_F(Splash, TheNextButtonAsksForTheInterstitialFirstAndLetsTheTitleIn022SecondsLater) {
    openSplash();
    ASSERT_GT(framesUntilShown("SplashCanvas/NextButton", 7 * 60), 0);
    ASSERT_EQ(HouseAds::shownCount(), 0);
    tap(at("SplashCanvas/NextButton"));
    EXPECT_EQ(HouseAds::shownCount(), 1);
    EXPECT_EQ(HouseAds::lastShown(), "primary interstitial house-splash");
    EXPECT_NE(HouseAds::showing(), nullptr);
    // The game stands still under the advert: the title's 0.22 s start when it closes.
    waitSeconds(1);
    EXPECT_EQ(scene(), "Splash") << "the title came in under the advert";
    closeAdvert();
    int frames = 0;
    while (scene() == "Splash" && frames < 60) {
        stepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 13, 1) << "0.22 s after the close";
    EXPECT_EQ(scene(), "MainScene");
    EXPECT_NE(ads(), nullptr) << "the advert manager came along";
}

TEST_F(Splash, WithAdvertsOffTheNextButtonStillLetsTheTitleIn) {
    Services::settings().ads = AdsMode::Off;
    openSplash();
    ASSERT_GT(framesUntilShown("SplashCanvas/NextButton", 7 * 60), 0);
    tap(at("SplashCanvas/NextButton"));
    // 0.3 s covers the same 0.22 s delay that follows the press when adverts are on.
    waitSeconds(0.3f);
    EXPECT_EQ(scene(), "MainScene");
    EXPECT_EQ(HouseAds::shownCount(), 0);
    EXPECT_EQ(HouseAds::showing(), nullptr);
}

TEST_F(Splash, TheMinimalSplashLoadsTheTitleAfterItsWait) {
    openRoom("MainRoom", 1);
    // The component sits on a bare object in another scene, so nothing from the splash content can
    // cause the scene change.
    GameObject* g = GameObject::create("Simple");
    auto* s = g->addComponent<SimpleHideSplash>();
    s->stayAlive = 3;
    // The checks at 2.9 s and 3.1 s close in on the three seconds from both sides.
    waitSeconds(2.9f);
    EXPECT_EQ(scene(), "MainRoom");
    waitSeconds(0.2f);
    EXPECT_EQ(scene(), "MainScene");
}

}  // namespace
}  // namespace cubby::test
