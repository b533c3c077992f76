/*
 * Loads adverts ahead of time from two networks, shows them when a scene asks, and runs the button
 * that promotes other apps. The show calls check the grown-ups' setting first, and an interstitial
 * raises a full cover before it appears. The network callbacks for closing and rewards mostly just
 * raise flags; update reads them on the next frame, credits the coins and fades the cover out. In
 * mini game 2 the request comes through scene objects instead, which sceneLoaded looks up and
 * lateUpdate watches. The cross-promotion runs apart from this: InitializeCrossPromotion must
 * succeed first, then one routine reads the list of apps and a second turns them over on the
 * button.
 */
#include "ads/AdvertisementsManager.h"

#include "catalogue/GrownUpSettings.h"
#include "catalogue/Scenes.h"
#include "catalogue/Wallet.h"
#include "platform/crosspromo.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace cubby {

CUBBY_COMPONENT(AdvertisementsManager) {
    b.field("AdMobAppID", &AdvertisementsManager::AdMobAppID);
    b.field("AdMobBannerID", &AdvertisementsManager::AdMobBannerID);
    b.field("AdMobInterstitialID_1", &AdvertisementsManager::AdMobInterstitialID_1);
    b.field("AdMobInterstitialID_2", &AdvertisementsManager::AdMobInterstitialID_2);
    b.field("AdMobInterstitialID_3", &AdvertisementsManager::AdMobInterstitialID_3);
    b.field("AdMobInterstitialID_4", &AdvertisementsManager::AdMobInterstitialID_4);
    b.field("AdMobRewardedVideoID_1", &AdvertisementsManager::AdMobRewardedVideoID_1);
    b.field("IronSourceAppKey", &AdvertisementsManager::IronSourceAppKey);
    b.field("dropboxURL", &AdvertisementsManager::dropboxURL);
    b.field("backupDropboxURL", &AdvertisementsManager::backupDropboxURL);
    b.field("prefsMiniGame1adCounter", &AdvertisementsManager::prefsMiniGame1adCounter);
    b.field("prefsMiniGame2adCounter", &AdvertisementsManager::prefsMiniGame2adCounter);
    b.field("prefsMiniGame3adCounter", &AdvertisementsManager::prefsMiniGame3adCounter);
    b.field("prefsMiniGame4adCounter", &AdvertisementsManager::prefsMiniGame4adCounter);
    b.field("imageFade", &AdvertisementsManager::imageFade);
    b.field("textLoading", &AdvertisementsManager::textLoading);
    b.field("shouldRewardUser", &AdvertisementsManager::shouldRewardUser);
    b.field("homeAdsTime", &AdvertisementsManager::homeAdsTime);
    b.field("restartAdsTime", &AdvertisementsManager::restartAdsTime);
    b.field("nextAd", &AdvertisementsManager::nextAd);
    b.field("buttonCrossPromotion", &AdvertisementsManager::buttonCrossPromotion);
    b.field("numberOfAds", &AdvertisementsManager::numberOfAds);
    b.staticField("instance", &AdvertisementsManager::instance);
    b.op("ShowSplashInterstitial", &AdvertisementsManager::ShowSplashInterstitial);
    b.op("ShowMiniGamesExitInterstitial", &AdvertisementsManager::ShowMiniGamesExitInterstitial);
    b.op("ShowMiniGame1Interstitial", &AdvertisementsManager::ShowMiniGame1Interstitial);
    b.op("ShowMiniGame2Interstitial", &AdvertisementsManager::ShowMiniGame2Interstitial);
    b.op("ShowMiniGame3Interstitial", &AdvertisementsManager::ShowMiniGame3Interstitial);
    b.op("ShowMiniGame4Interstitial", &AdvertisementsManager::ShowMiniGame4Interstitial);
    b.op("ShowIronSourceRewardedVideo_1", &AdvertisementsManager::ShowIronSourceRewardedVideo_1);
    b.op("ShowAdmobRewardedVideo_1", &AdvertisementsManager::ShowAdmobRewardedVideo_1);
    b.op("ShowRewardedVideo", &AdvertisementsManager::ShowRewardedVideo);
    b.op("ShowAdMobBanner", &AdvertisementsManager::ShowAdMobBanner);
    b.op("HideAdMobBanner", &AdvertisementsManager::HideAdMobBanner);
    // The name is bound to the variant that takes a path and looks the button up, not to the C++
    // method of the same name, which takes a pointer.
    b.op("SetCrossPromoButton", &AdvertisementsManager::SetCrossPromoButtonAt);
    b.op("OnButton_ShowCrossPromotionAd", &AdvertisementsManager::OnButton_ShowCrossPromotionAd);
    b.op("ShowCrossPromotion", &AdvertisementsManager::ShowCrossPromotion);
    b.op("InitializeCrossPromotion", &AdvertisementsManager::InitializeCrossPromotion);
    b.op("RefreshCoinsCount", &AdvertisementsManager::RefreshCoinsCount);
    b.op("FadeOut", &AdvertisementsManager::FadeOut);
    b.op("DestroyInterstitials", &AdvertisementsManager::DestroyInterstitials);
    b.op("Reward", &AdvertisementsManager::Reward);
}

void AdvertisementsManager::awake() {
    // One manager for the whole run: a splash opened again keeps the first one.
    if (AdvertisementsManager* other = instance.get(); other && other != this) {
        Log::line("There is an advert manager already; the new one on \"" + gameObject()->path() +
                  "\" is removed.");
        // The whole game object goes, not just this component. The return then skips the
        // assignment below, so the instance stays on the first manager.
        destroy(gameObject());
        return;
    }
    instance = Ref<AdvertisementsManager>(this);
}

void AdvertisementsManager::start() {
    // A duplicate turned away in awake must not get further: it would request adverts of its own
    // and put its callbacks in place of the first manager's.
    if (instance.get() != this) return;
    // The object to keep is the topmost parent, so the manager survives a scene change together
    // with the tree it hangs in.
    GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    dontDestroyOnLoad(root);
    if (Image* f = imageFade.get()) f->CrossFadeAlpha(0, 0, true);
    if (Text* t = textLoading.get()) t->CrossFadeAlpha(0, 0, true);

    PrimaryAds::initialize(AdMobAppID);
    // Each slot is requested now, long before it is needed, because ShowInterstitial only shows
    // what is already loaded and never waits.
    for (int slot = 1; slot <= 4; ++slot) RequestInterstitial(slot);
    RequestRewardBasedVideo();
    RequestBanner();

    MediationAds::init(IronSourceAppKey);
    // The callbacks are stored outside this object and may come after it is gone, so they hold a
    // Ref and look it up on each call instead of keeping a bare pointer.
    Ref<AdvertisementsManager> self(this);
    MediationAds::onInterstitialClosed = [self] {
        if (AdvertisementsManager* m = self.get()) {
            // The fade is left to update through this flag, while the next advert is requested at
            // once so that it has the longest time to load.
            m->mediationClosed_ = true;
            m->RequestIronSourceInterstitial();
        }
    };
    MediationAds::onRewardedVideoRewarded = [self] {
        if (AdvertisementsManager* m = self.get()) m->shouldRewardUser = true;
    };
    // Requested only after the callbacks are in place, so that nothing this first advert reports
    // can be missed.
    RequestIronSourceInterstitial();
    setUp_ = true;
}

void AdvertisementsManager::onEnable() {
    // The handler keeps a bare this, so it must not outlive the enabled component; the id is kept
    // for onDisable to take it off again.
    sceneLoadedId_ =
        SceneManager::get().addSceneLoaded([this](SceneInfo& s) { sceneLoaded(s.name); });
}

void AdvertisementsManager::onDisable() {
    // An id of 0 means no handler is registered. Clearing it afterwards makes a second call do
    // nothing.
    if (sceneLoadedId_) SceneManager::get().removeSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = 0;
}

void AdvertisementsManager::onDestroy() {
    // The check matters for a duplicate: when it is destroyed, the instance still points to the
    // first manager and must stay.
    if (instance.get() == this) instance = {};
}

// Interstitial slots of the primary network ----------------------------------------------------

const std::string& AdvertisementsManager::slotId(int slot) const {
    // Slots are numbered from 1 to 4, while the array that holds the adverts counts from 0. The
    // default branch stands for slot 4, as the caller has already refused numbers outside the
    // range.
    switch (slot) {
        case 1:
            return AdMobInterstitialID_1;
        case 2:
            return AdMobInterstitialID_2;
        case 3:
            return AdMobInterstitialID_3;
        default:
            return AdMobInterstitialID_4;
    }
}

void AdvertisementsManager::RequestInterstitial(int slot) {
    if (slot < 1 || slot > 4) return;
    auto ad = std::make_unique<PrimaryInterstitial>(slotId(slot));
    Ref<AdvertisementsManager> self(this);
    ad->onClosed = [self, slot] {
        AdvertisementsManager* m = self.get();
        if (!m) return;
        m->primaryClosed_ = true;
        m->DestroyInterstitial(slot);
        m->RequestInterstitial(slot);
    };
    ad->load();
    interstitials_[slot - 1] = std::move(ad);
}

// The result tells the caller whether an advert came up. False means that nothing on screen was
// touched, so the other network can be tried straight away.
bool AdvertisementsManager::ShowInterstitial(int slot) {
    if (slot < 1 || slot > 4 || !GrownUpSettings::advertsOn()) return false;
    PrimaryInterstitial* ad = interstitials_[slot - 1].get();
    if (!ad || !ad->isLoaded()) return false;
    // The cover goes up only once an advert is known to be ready, because it is the closing of
    // that advert that starts the fade. Raised earlier, it could stay up with no advert to close.
    overlayUp();
    ad->show();
    return true;
}

void AdvertisementsManager::DestroyInterstitial(int slot) {
    if (slot < 1 || slot > 4) return;
    // An empty slot is allowed: the destroy call is skipped and the reset has nothing to release.
    if (auto& ad = interstitials_[slot - 1]) ad->destroy();
    interstitials_[slot - 1].reset();
}

// Empties the four slots and the banner without requesting new ones. Afterwards ShowInterstitial
// returns false, so its callers turn to the mediation network, and the banner calls do nothing.
void AdvertisementsManager::DestroyInterstitials() {
    for (int slot = 1; slot <= 4; ++slot) DestroyInterstitial(slot);
    if (banner_) banner_->destroy();
    banner_.reset();
}

// The mediation network's interstitial ---------------------------------------------------------

void AdvertisementsManager::RequestIronSourceInterstitial() {
    MediationAds::loadInterstitial();
}

// Keeps the same contract as ShowInterstitial: on false the cover has not been raised.
bool AdvertisementsManager::ShowIronSourceInterstitial() {
    if (!GrownUpSettings::advertsOn() || !MediationAds::isInterstitialReady()) return false;
    overlayUp();
    MediationAds::showInterstitial();
    return true;
}

// A duration of 0 makes the cover opaque at once. It comes down again through FadeOutRoutine or,
// at the latest, when a scene is loaded.
void AdvertisementsManager::overlayUp() {
    if (Image* f = imageFade.get()) f->CrossFadeAlpha(1, 0, true);
    if (Text* t = textLoading.get()) t->CrossFadeAlpha(1, 0, true);
}

// Rewarded videos ------------------------------------------------------------------------------

void AdvertisementsManager::RequestRewardBasedVideo() {
    PrimaryRewardedVideo& v = PrimaryRewardedVideo::instance();
    v.load(AdMobRewardedVideoID_1);
    // This method runs again after each closed video, to load the next one, but the handlers are
    // set only the first time. Without the flag the close handler would assign a new function over
    // itself while it is still running.
    if (handlersSet_) return;
    handlersSet_ = true;
    Ref<AdvertisementsManager> self(this);
    v.onRewarded = [self] {
        if (AdvertisementsManager* m = self.get()) m->shouldRewardUser = true;
    };
    v.onClosed = [self] {
        if (AdvertisementsManager* m = self.get()) m->RequestRewardBasedVideo();
    };
}

bool AdvertisementsManager::ShowAdmobRewardedVideo_1() {
    PrimaryRewardedVideo& v = PrimaryRewardedVideo::instance();
    if (!GrownUpSettings::advertsOn() || !v.isLoaded()) return false;
    // No cover is raised for a video, since the video's close handler only loads the next one and
    // would not take the cover down.
    v.show();
    return true;
}

bool AdvertisementsManager::ShowIronSourceRewardedVideo_1() {
    if (!GrownUpSettings::advertsOn() || !MediationAds::isRewardedVideoAvailable()) return false;
    MediationAds::showRewardedVideo();
    return true;
}

// With adverts on, the mediation network is asked first and the primary one only if that shows
// nothing. If neither has a video ready, the press has no effect and no coins come.
void AdvertisementsManager::ShowRewardedVideo() {
    if (!GrownUpSettings::advertsOn()) {
        // With the adverts off the free coins still come, after as long as a video would run;
        // presses meanwhile add nothing.
        if (freeCoinsIn_ < 0) {
            // A negative value means that no wait is running; update counts this down and raises
            // the reward flag when it passes below zero.
            freeCoinsIn_ = kFreeCoinsWait;
            Log::line("Adverts are off: the free coins come without a video.");
        }
        return;
    }
    if (!ShowIronSourceRewardedVideo_1()) ShowAdmobRewardedVideo_1();
}

// Credits one fixed amount whichever way it was earned: a video of either network or the wait with
// adverts off.
void AdvertisementsManager::Reward() {
    // The coin panel of the free-coins scene (and any counter on screen) hears the credit.
    Wallet::credit(kRewardedVideoCoins, "a rewarded video");
}

// The banner -------------------------------------------------------------------------------------

void AdvertisementsManager::RequestBanner() {
    banner_ = std::make_unique<PrimaryBanner>(AdMobBannerID, BannerPosition::Bottom);
    PrimaryBanner* b = banner_.get();
    // The handler belongs to the banner it points to, so the bare pointer lasts as long as the
    // handler does.
    b->onLoaded = [b] { b->hide(); };
    b->onFailedToLoad = [](const std::string& message) {
        Log::line("Admob Banner fasiled to load " + message);
    };
    b->load();
    // Requesting a banner must not put it on screen; the scene decides that later through
    // sceneLoaded.
    b->hide();
}

void AdvertisementsManager::ShowAdMobBanner() {
    if (!banner_) return;
    // With adverts off this hides the banner instead of just returning, so one that was shown
    // before the setting changed does not stay.
    if (GrownUpSettings::advertsOn())
        banner_->show();
    else
        banner_->hide();
}

void AdvertisementsManager::HideAdMobBanner() {
    if (banner_) banner_->hide();
}

bool AdvertisementsManager::bannerShown() const {
    return banner_ && banner_->isShown();
}

// Choosing a network -----------------------------------------------------------------------------

void AdvertisementsManager::ShowSplashInterstitial() {
    // The primary network goes first and the mediation network fills in. Slot 1 is shared with
    // mini game 3, and slot 2, used on leaving a mini game, with mini game 4, so an advert shown
    // for one has to be loaded anew for the other.
    if (!ShowInterstitial(1)) ShowIronSourceInterstitial();
}

void AdvertisementsManager::ShowMiniGamesExitInterstitial() {
    if (!ShowInterstitial(2)) ShowIronSourceInterstitial();
}

// The decision uses the count before this call. Starting from 0, calls one and two show nothing,
// the third (c is 2) tries the mediation network, four and five show nothing, and the sixth (c is
// 5) tries slot 3 and begins the round again. The count moves on even if no advert appears.
void AdvertisementsManager::ShowMiniGame1Interstitial() {
    int c = PlayerPrefs::GetInt(prefsMiniGame1adCounter);
    PlayerPrefs::SetInt(prefsMiniGame1adCounter, c + 1);
    if (c == 2) {
        ShowIronSourceInterstitial();
    } else if (c == 5) {
        // This overwrites the 6 stored a few lines above, so the next call reads 0.
        PlayerPrefs::SetInt(prefsMiniGame1adCounter, 0);
        if (!ShowInterstitial(3)) ShowIronSourceInterstitial();
    }
}

// Tries for an advert on each call; the count only picks the network. With n at 1 and 2 the
// mediation network is asked, at 3 the given slot with mediation as the fallback, and 6 and 9
// follow the same way since the count is not reset.
void AdvertisementsManager::everyThird(const std::string& counterKey, int slot) {
    int n = PlayerPrefs::GetInt(counterKey) + 1;
    PlayerPrefs::SetInt(counterKey, n);
    if (n % 3 == 0) {
        if (!ShowInterstitial(slot)) ShowIronSourceInterstitial();
    } else {
        ShowIronSourceInterstitial();
    }
}

// Mini games 2, 3 and 4 each pass a key of their own, so playing one does not move another's
// count.
void AdvertisementsManager::ShowMiniGame2Interstitial() {
    everyThird(prefsMiniGame2adCounter, 4);
}
void AdvertisementsManager::ShowMiniGame3Interstitial() {
    everyThird(prefsMiniGame3adCounter, 1);
}
void AdvertisementsManager::ShowMiniGame4Interstitial() {
    everyThird(prefsMiniGame4adCounter, 2);
}

// Every frame ------------------------------------------------------------------------------------

void AdvertisementsManager::update() {
    // The wait for free coins runs on unscaled time, so a slowed or paused game does not stretch
    // it. Once below zero it raises the same flag as a finished video, and the block below pays
    // out in the same frame.
    if (freeCoinsIn_ >= 0) {
        freeCoinsIn_ -= Time::unscaledDeltaTime();
        if (freeCoinsIn_ < 0) shouldRewardUser = true;
    }
    if (shouldRewardUser) {
        // Lowered before the credit, so each time the flag is raised it pays once.
        shouldRewardUser = false;
        Reward();
    }
    if (primaryClosed_) {
        primaryClosed_ = false;
        startRoutine(FadeOutRoutine(), "FadeOutRoutine");
    }
    if (mediationClosed_) {
        mediationClosed_ = false;
        startRoutine(FadeOutRoutine(), "FadeOutRoutine");
    }
    // The grown-ups turned adverts off: the cross-promotion's button goes at once.
    if (Button* b = buttonCrossPromotion.get(); b && !GrownUpSettings::advertsOn())
        if (GameObject* g = b->gameObject(); g->activeSelf()) g->setActive(false);
}

// The full cover is held for 0.3 s, then the picture takes 1.55 s to clear and the text 1.0 s, so
// the text is gone first and all is clear about 1.85 s after the start. The references are looked
// up after the wait, because their objects may have gone meanwhile.
Routine AdvertisementsManager::FadeOutRoutine() {
    co_await seconds(0.3f);
    if (Image* f = imageFade.get()) f->CrossFadeAlpha(0, 1.55f, true);
    if (Text* t = textLoading.get()) t->CrossFadeAlpha(0, 1.0f, true);
}

void AdvertisementsManager::FadeOut(int delay) {
    (void)delay;  // the fade always waits its own 0.3 s
    startRoutine(FadeOutRoutine(), "FadeOutRoutine");
}

// Runs on each scene load while the manager is enabled. It also clears the cover, whether or not
// an advert has reported that it closed.
void AdvertisementsManager::sceneLoaded(const std::string& name) {
    if (Image* f = imageFade.get()) f->CrossFadeAlpha(0, 1.5f, false);
    if (Text* t = textLoading.get()) t->CrossFadeAlpha(0, 1.5f, false);
    if (name == Scenes::MINI_GAMES_SCENE || name == Scenes::FREE_COINS_SCENE)
        ShowAdMobBanner();
    else
        HideAdMobBanner();
    if (name == Scenes::MINI_GAME_2) {
        // Emptied first, so that a lookup that fails leaves nothing to watch instead of a
        // reference from an earlier visit to the scene.
        homeAdsTime = {};
        restartAdsTime = {};
        GameObject* home = GameObject::find("Home");
        GameObject* restart = GameObject::find("Restart");
        // The first child is watched, not the found object itself: its becoming active is what
        // lateUpdate takes as a request for an advert.
        if (home && home->child(0)) homeAdsTime = Ref<GameObject>(home->child(0));
        if (restart && restart->child(0)) restartAdsTime = Ref<GameObject>(restart->child(0));
        if (!homeAdsTime || !restartAdsTime)
            Log::line(
                "MiniGame2 has no \"Home\" or \"Restart\" with a child; the advert watch "
                "has nothing to watch there.");
    }
}

void AdvertisementsManager::lateUpdate() {
    // The frame's own work is done; the scene's requests for an advert are read after it.
    if (SceneManager::get().activeSceneName() != Scenes::MINI_GAME_2) return;
    // A request is answered only after nextAd has passed. If one is answered at 20 s, nextAd
    // becomes 25; a child that turns active at 22 s stays active and is answered in the first
    // frame past 25.
    const float now = static_cast<float>(Time::time());
    GameObject* target = nullptr;
    // Home is looked at first, so when both are active Restart has to wait for a later turn.
    if (GameObject* h = homeAdsTime.get(); h && h->activeInHierarchy() && now > nextAd)
        target = h;
    else if (GameObject* r = restartAdsTime.get(); r && r->activeInHierarchy() && now > nextAd)
        target = r;
    if (!target) return;
    ShowMiniGame2Interstitial();
    nextAd = now + 5;
    // Switching the child off marks the request as answered, even if no advert was ready. Left
    // active, it would ask again as soon as the five seconds were over.
    target->setActive(false);
}

void AdvertisementsManager::RefreshCoinsCount() {
    Wallet::announce("a refresh of the coin counters");
}

// Cross-promotion --------------------------------------------------------------------------------

void AdvertisementsManager::SetCrossPromoButton(Button* _buttonCrossPromo) {
    buttonCrossPromotion = Ref<Button>(_buttonCrossPromo);
}

void AdvertisementsManager::SetCrossPromoButtonAt(std::string path) {
    GameObject* g = World::get().findByPath(path);
    Button* b = g ? g->getComponent<Button>() : nullptr;
    // Covers both a path that finds nothing and an object without a Button. In either case the
    // button set before stays in use.
    if (!b) {
        Log::line("SetCrossPromoButton: \"" + path + "\" is not a button.");
        return;
    }
    SetCrossPromoButton(b);
}

void AdvertisementsManager::InitializeCrossPromotion() {
    adList.clear();
    try {
        // The activity has to be fetched first, since the init call below passes it on. An
        // exception at any of these steps is logged and ends the method before the list routine is
        // started.
        AndroidJavaClass player(AndroidBridge::kPlayerActivityClass);
        currentActivity = std::make_unique<AndroidJavaObject>(player.getStatic("currentActivity"));
        crossInterstitialAd =
            std::make_unique<AndroidJavaClass>(CrossPromotion::kInterstitialClass);
        crossInterstitialAd->callStatic("init",
                                        {currentActivity->value(), dropboxURL, backupDropboxURL});
    } catch (const AndroidException& e) {
        Log::line(std::string("The cross-promotion could not start: ") + e.what());
        return;
    }
    // A second call would otherwise leave two list routines running, both adding to the same list.
    stopRoutine("CrossPromotionListRoutine");
    startRoutine(CrossPromotionListRoutine(), "CrossPromotionListRoutine");
}

Routine AdvertisementsManager::CrossPromotionListRoutine() {
    // After a first wait of 5 s the list is asked for once a second until it has at least one app.
    // There is no limit on the number of tries.
    co_await seconds(5);
    while (true) {
        try {
            buttonImageDictionaryClass =
                std::make_unique<AndroidJavaClass>(CrossPromotion::kButtonImagesClass);
            buttonImageDictionaryClass->callStatic("init");
            numberOfAds = buttonImageDictionaryClass->callStatic("getSize").asInt();
        } catch (const AndroidException& e) {
            Log::line(std::string("The cross-promotion list could not be read: ") + e.what());
            // A failed read is treated as an empty list and takes the same way to the retry. The
            // wait stands after the try block because C++ does not allow co_await inside a catch
            // handler.
            numberOfAds = 0;
        }
        if (numberOfAds > 0) break;
        co_await seconds(1);
    }
    for (int i = 0; i < numberOfAds; ++i) {
        std::vector<uint8_t> bytes;
        int64_t id = 0;
        // Picture and id are both read before anything is added, so an app that fails on either is
        // left out whole and the loop goes on to the next one.
        try {
            bytes = buttonImageDictionaryClass->callStatic("getAdsButtonImage", {i}).bytes;
            id = buttonImageDictionaryClass->callStatic("getAdsID", {i}).asLong();
        } catch (const AndroidException& e) {
            Log::line(std::string("A promoted app could not be read: ") + e.what());
            continue;
        }
        // Giving up the rest of the frame before each picture spreads the decoding over several
        // frames instead of one long stall.
        co_await endOfFrame();
        texture = Texture2D::create(128, 128);
        if (!Texture2D::loadImage(*texture, bytes)) continue;
        sprite = Texture2D::makeSprite(texture, {0, 0});
        // Id and picture are stored as a pair, so the app that a press opens is the one the button
        // is showing.
        adList.emplace_back(id, sprite);
    }
    if (!adList.empty()) startRoutine(CrossPromotionButtonRoutine(), "CrossPromotionButtonRoutine");
}

// Shows the next app every 3 s for as long as it runs; with three apps the indexes go 0, 1, 2, 0.
// When there is no button, no list or adverts are off, the turn is skipped and the index stays
// where it was.
Routine AdvertisementsManager::CrossPromotionButtonRoutine() {
    size_t index = 0;
    while (true) {
        // Looked up anew each round, because a scene may hand over a different button between two
        // turns.
        Button* b = buttonCrossPromotion.get();
        if (b && !b->gameObject()->isDestroyed() && !adList.empty() &&
            GrownUpSettings::advertsOn()) {
            Tween::shakeScale(b->gameObject(), {0.1f, 0.1f, 0}, 0.5f);
            // Checked against the current size each time, since InitializeCrossPromotion can empty
            // the list while this routine waits.
            if (index >= adList.size()) index = 0;
            // Brings back a button that update hid while adverts were off, on the first turn after
            // they are allowed again.
            b->gameObject()->setActive(true);
            currentAd = adList[index];
            ++index;
            if (Image* img = b->getComponent<Image>())
                img->sprite = currentAd.sprite;
            else if (GameObject* g = b->gameObject())
                if (Image* child = g->getComponentInChildren<Image>(true))
                    child->sprite = currentAd.sprite;
        }
        co_await seconds(3);
    }
}

void AdvertisementsManager::OnButton_ShowCrossPromotionAd() {
    if (!GrownUpSettings::advertsOn()) return;
    // Both are empty until InitializeCrossPromotion has created them, so a press before that is
    // only logged.
    if (!crossInterstitialAd || !currentActivity) {
        Log::line("The cross-promotion has not started; nothing to show.");
        return;
    }
    try {
        crossInterstitialAd->callStatic("showCrossAd", {currentActivity->value(), currentAd.adID});
    } catch (const AndroidException& e) {
        Log::line(std::string("The promoted app could not be shown: ") + e.what());
    }
}

void AdvertisementsManager::ShowCrossPromotion() {
    if (!GrownUpSettings::advertsOn()) return;
    if (!crossInterstitialAd || !currentActivity) {
        Log::line("The cross-promotion has not started; nothing to show.");
        return;
    }
    try {
        // Passes -1 in place of an app's id and does not use currentAd, so it does not depend on
        // the list having been read. The cast keeps the argument 64 bits wide, like the ids stored
        // in the list.
        crossInterstitialAd->callStatic("showCrossAd",
                                        {currentActivity->value(), static_cast<int64_t>(-1)});
    } catch (const AndroidException& e) {
        Log::line(std::string("The cross-promotion could not be shown: ") + e.what());
    }
}

}  // namespace cubby
