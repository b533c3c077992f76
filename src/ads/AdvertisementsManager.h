// The one place that talks to the advert networks. It lives in the splash scene and survives
// every scene change. Interstitials: the splash's and the hub's on request, the mini-games'
// rationed by counters in the store (the jumper on its 3rd and 6th of every six, the others on
// every request with the primary network on every third). A completed rewarded video from
// either network adds 50 coins once. While an interstitial is up an overlay with a loading
// text covers the game; it fades after the advert closes and on every scene load. The banner
// shows only on the hub, the free-coins scene and the information pop-up. In "MiniGame2", which
// has no code of its own, the scene asks for an advert by switching on the first child of
// "Home" or "Restart". The rooms' cross-promotion button cycles through the promoted apps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/android.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class Image;
class Text;
class Button;
class Sprite;

class AdvertisementsManager : public Component {
  public:
    /// A promoted app: the library's id and its button picture.
    struct AdClass {
        int64_t adID = 0;
        std::shared_ptr<Sprite> sprite;
        AdClass() = default;
        AdClass(int64_t id, std::shared_ptr<Sprite> s) : adID(id), sprite(std::move(s)) {}
    };

    static inline Ref<AdvertisementsManager> instance;

    // Settings of the splash scene.
    std::string AdMobAppID;
    std::string AdMobBannerID;
    std::string AdMobInterstitialID_1, AdMobInterstitialID_2, AdMobInterstitialID_3,
        AdMobInterstitialID_4;
    std::string AdMobRewardedVideoID_1;
    std::string IronSourceAppKey;
    std::string dropboxURL, backupDropboxURL;
    std::string prefsMiniGame1adCounter = "prefadcounter1minigame";
    std::string prefsMiniGame2adCounter = "prefadcounter2minigame";
    std::string prefsMiniGame3adCounter = "prefadcounter3minigame";
    std::string prefsMiniGame4adCounter = "prefadcounter4minigame";
    Ref<Image> imageFade;
    Ref<Text> textLoading;

    // State.
    bool shouldRewardUser = false;
    /// With the adverts off, free coins come this many seconds after the press (a video's time).
    static constexpr float kFreeCoinsWait = 5.0f;
    Ref<GameObject> homeAdsTime;
    Ref<GameObject> restartAdsTime;
    float nextAd = 0;
    Ref<Button> buttonCrossPromotion;
    int numberOfAds = 0;
    std::unique_ptr<AndroidJavaClass> crossInterstitialAd;
    std::unique_ptr<AndroidJavaClass> buttonImageDictionaryClass;
    std::unique_ptr<AndroidJavaObject> currentActivity;
    std::shared_ptr<Sprite> texture;
    std::shared_ptr<Sprite> sprite;
    std::vector<AdClass> adList;
    AdClass currentAd;

    // For the rest of the game.
    void ShowSplashInterstitial();
    void ShowMiniGamesExitInterstitial();
    void ShowMiniGame1Interstitial();
    void ShowMiniGame2Interstitial();
    void ShowMiniGame3Interstitial();
    void ShowMiniGame4Interstitial();
    bool ShowIronSourceRewardedVideo_1();
    bool ShowAdmobRewardedVideo_1();
    void ShowRewardedVideo();
    void ShowAdMobBanner();
    void HideAdMobBanner();
    void SetCrossPromoButton(Button* _buttonCrossPromo);
    /// The same, by the button's object path (how content and other parts reach it).
    void SetCrossPromoButtonAt(std::string path);
    void OnButton_ShowCrossPromotionAd();
    void ShowCrossPromotion();
    void InitializeCrossPromotion();
    void RefreshCoinsCount();
    void FadeOut(int delay);
    void DestroyInterstitials();

    // The networks' objects, one per interstitial slot.
    void RequestInterstitial(int slot);
    bool ShowInterstitial(int slot);
    void DestroyInterstitial(int slot);
    void RequestRewardBasedVideo();
    void RequestBanner();
    void RequestIronSourceInterstitial();
    bool ShowIronSourceInterstitial();
    /// A completed rewarded video's coins, saved at once.
    void Reward();
    static constexpr int kRewardedVideoCoins = 50;

    Routine FadeOutRoutine();
    Routine CrossPromotionListRoutine();
    Routine CrossPromotionButtonRoutine();

    /// Whether the banner is on the screen now.
    bool bannerShown() const;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;
    void lateUpdate() override;

  private:
    /// Seconds until the free coins come with the adverts off (-1: none asked for).
    float freeCoinsIn_ = -1;
    void sceneLoaded(const std::string& name);
    void overlayUp();
    /// The rationing of mini-games 2 to 4: every request asks, the primary network on every
    /// third (slot), the mediation network otherwise or when the slot has nothing.
    void everyThird(const std::string& counterKey, int slot);
    const std::string& slotId(int slot) const;

    std::unique_ptr<PrimaryInterstitial> interstitials_[4];
    std::unique_ptr<PrimaryBanner> banner_;
    bool primaryClosed_ = false;
    bool mediationClosed_ = false;
    bool handlersSet_ = false;
    bool setUp_ = false;
    int sceneLoadedId_ = 0;
};

}  // namespace cubby
