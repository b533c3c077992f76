// The desktop advert networks. Both networks the game talks to are this one service: it never
// touches the network; it shows our own full-screen "house advert" (a picture of one of Cubby's
// mini-games, a countdown and a close button, the template "HouseAdvert") and our own house
// banner at the bottom of the screen (the template "HouseBanner"), and it reports loaded,
// ready, closed and rewarded the way a network does: later, between frames, through handlers.
// --ads off: nothing ever loads; --ads never-ready: requests are taken but never filled.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/BackKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace cubby {

class Text;
class Image;

/// The primary network: set up once with the app's id.
class PrimaryAds {
  public:
    static void initialize(const std::string& appId);
    static bool initialized();
};

/// One interstitial of the primary network, for one unit id. It loads once; after it was
/// shown and closed it is used up (make a new one for the next advert).
class PrimaryInterstitial {
  public:
    explicit PrimaryInterstitial(std::string unitId);
    ~PrimaryInterstitial();
    PrimaryInterstitial(const PrimaryInterstitial&) = delete;
    PrimaryInterstitial& operator=(const PrimaryInterstitial&) = delete;

    void load();
    bool isLoaded() const;
    void show();
    /// Forgets the advert; no handler runs after this.
    void destroy();
    /// Called between frames when the advert was closed.
    std::function<void()> onClosed;
    const std::string& unitId() const;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

/// The primary network's single rewarded video.
class PrimaryRewardedVideo {
  public:
    static PrimaryRewardedVideo& instance();
    void load(const std::string& unitId);
    bool isLoaded() const;
    void show();
    std::function<void()> onRewarded;
    std::function<void()> onClosed;
    /// Back to nothing loaded, no handlers (tests).
    void reset();

  private:
    bool loaded_ = false;
    bool loading_ = false;
    int generation_ = 0;
};

enum class BannerPosition { Bottom, Top };

/// The primary network's banner: smart size (the screen's width), at the bottom.
class PrimaryBanner {
  public:
    PrimaryBanner(std::string unitId, BannerPosition position);
    ~PrimaryBanner();
    PrimaryBanner(const PrimaryBanner&) = delete;
    PrimaryBanner& operator=(const PrimaryBanner&) = delete;

    void load();
    void show();
    void hide();
    void destroy();
    bool isLoaded() const;
    /// Loaded and asked to show: on the screen.
    bool isShown() const;
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

/// The mediation network: one interstitial and one rewarded video, reached statically.
class MediationAds {
  public:
    static void init(const std::string& appKey);
    static bool initialized();
    static void loadInterstitial();
    static bool isInterstitialReady();
    static void showInterstitial();
    static bool isRewardedVideoAvailable();
    static void showRewardedVideo();
    static inline std::function<void()> onInterstitialClosed;
    static inline std::function<void()> onRewardedVideoRewarded;
    static inline std::function<void()> onRewardedVideoClosed;
};

/// What the desktop service did, for tests and the log.
class HouseAds {
  public:
    /// Adverts shown since the start (interstitials and videos of both networks).
    static int shownCount();
    /// "primary interstitial", "primary video", "mediation interstitial", "mediation video";
    /// "" before the first.
    static const std::string& lastShown();
    /// The full-screen advert on the screen now (nullptr when none). The game stands still
    /// meanwhile (HouseAdvert), and Cubby does not listen.
    static GameObject* showing();
    /// The picture the next advert shows (they take turns).
    static std::string nextPicture();
    /// Shows a full-screen advert of this picture with no network behind it (cross-promotion).
    static void showPromotion(const std::string& picture, const std::string& caption);
    /// Forgets everything (tests): nothing loaded, nothing shown, handlers cleared.
    static void reset();
};

/// The full-screen house advert: counts down in real time, then may be closed. While one is up
/// (enabled) the game stands still, as a phone's app does under an advert's screen: game time
/// is held (Time::setHeld) and the game's sound is silent and held where it was; both go on
/// when the last advert goes.
class HouseAdvert : public Component {
  public:
    Ref<Image> picture;
    Ref<Text> caption;
    Ref<Text> countdown;
    /// The ring around the countdown's digit: a radial fill that empties with the seconds.
    Ref<Image> countdownRing;
    Ref<GameObject> closeButton;
    /// Seconds left before the close button shows.
    float secondsLeft = 5;
    bool rewarded = false;

    void Close();
    /// The back key belongs to the advert while it is up: it closes it once the close button
    /// shows and does nothing before.
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    std::function<void()> whenRewarded;
    std::function<void()> whenClosed;

  private:
    void refresh();
    bool ran_ = false;
    bool holding_ = false;
    float countdownFrom_ = 0;  // the seconds the countdown started from
    BackKey::Layer backLayer_;
};

}  // namespace cubby
