// Runs the way into the game headless on the real content: the splash with its advert manager,
// the title scene, the hub and their panels, with the phone's desktop services put back to
// their defaults and the outside-address opener replaced by a recording double.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../shop/RoomFixture.h"
#include "ads/AdvertisementsManager.h"
#include "ads/InfoPanel.h"
#include "engine/core/UrlOpener.h"
#include "engine/services/CrossPromotion.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Services.h"
#include "engine/sound/AudioSystem.h"
#include "platform/ads.h"
#include "platform/android.h"
#include "platform/screen.h"
#include "platform/tween.h"
#include "startup/Hide_Splash.h"
#include "startup/MainScene.h"

namespace cubby::test {

class StartupFixture : public RoomFixture {
  protected:
    void SetUp() override {
        RoomFixture::SetUp();
        AndroidPermissions::applyStartingState();
        // As the game session does: a pause or resume reaches every component.
        Application::onPause = [](bool paused) { World::get().broadcastPause(paused); };
        previousOpener = Application::setUrlOpener(&urls);
    }
    void TearDown() override {
        Application::setUrlOpener(previousOpener);
        Application::onPause = nullptr;
        RoomFixture::TearDown();
    }

    /// Opens the splash and runs its first frame.
    void openSplash() { openRoom("Splash", 1); }
    Hide_Splash* splash() const {
        GameObject* g = at("SplashController");
        return g ? g->getComponent<Hide_Splash>() : nullptr;
    }
    AdvertisementsManager* ads() const { return AdvertisementsManager::instance.get(); }
    static bool shown(const std::string& path) {
        GameObject* g = at(path);
        return g && g->activeInHierarchy();
    }
    /// Frames until the object shows (at most `limit`), or -1.
    int framesUntilShown(const std::string& path, int limit) {
        for (int i = 1; i <= limit; ++i) {
            stepFrames(1);
            if (shown(path)) return i;
        }
        return -1;
    }
    /// Closes the house advert on the screen once its countdown allows it.
    void closeAdvert() {
        GameObject* ad = HouseAds::showing();
        ASSERT_NE(ad, nullptr) << "no house advert is up";
        for (int i = 0; i < 60 * 10 && !shown("HouseAdvert(Clone)/Button - Close"); ++i)
            stepFrames(1);
        tap(at("HouseAdvert(Clone)/Button - Close"));
        stepFrames(1);
    }
    /// Opens the splash with adverts that load and can be closed at once, and runs the frames
    /// until every network has loaded; the advert manager then stays for the whole test.
    void openSplashWithInstantAdverts() {
        Services::settings().adLoadSeconds = 0;
        Services::settings().adCountdownSeconds = 0;
        openSplash();
        stepFrames(2);
        ASSERT_NE(ads(), nullptr);
    }
    /// From a fresh start to the title scene: splash, next button, the advert closed.
    void reachTitle() {
        openSplash();
        ASSERT_GT(framesUntilShown("SplashCanvas/NextButton", 7 * 60), 0);
        tap(at("SplashCanvas/NextButton"));
        // The title comes 0.22 s after the start-up advert has closed.
        if (HouseAds::showing()) closeAdvert();
        waitSeconds(0.3f);
        ASSERT_EQ(scene(), "MainScene");
        stepFrames(2);
    }

    /// Every outside address the game handed to the system.
    RecordingUrlOpener urls;
    UrlOpener* previousOpener = nullptr;
};

}  // namespace cubby::test
