/*
 * Stands in for two advert networks on the desktop. A load call sets a ready flag after a delay; a
 * show call spends that flag and goes through present(), which puts up the HouseAdvert template
 * and gives it the callbacks. HouseAdvert counts down, queues the reward at zero and queues the
 * closed callback from Close(). Service holds the mediation flags, the picture turn and what was
 * shown, while the primary classes keep their own state. Answers travel through Services::later
 * tagged with a generation number, so reset() cuts off those still waiting.
 */
#include "engine/services/HouseAds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/services/Services.h"
#include "engine/sound/AudioSystem.h"
#include "engine/text/Language.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cubby {

CUBBY_COMPONENT(HouseAdvert) {
    b.field("picture", &HouseAdvert::picture);
    b.field("caption", &HouseAdvert::caption);
    b.field("countdown", &HouseAdvert::countdown);
    b.field("countdownRing", &HouseAdvert::countdownRing);
    b.field("closeButton", &HouseAdvert::closeButton);
    b.field("secondsLeft", &HouseAdvert::secondsLeft);
    b.field("rewarded", &HouseAdvert::rewarded);
    b.op("Close", &HouseAdvert::Close);
}

namespace {

// Our own pictures of Cubby's mini-games, shown in turn.
struct Picture {
    const char* path;
    const char* caption;
};
constexpr Picture kPictures[] = {
    {"art/ads/jumperAd.svg", "advert jumper caption"},
    {"art/ads/ninjaAd.svg", "advert ninja caption"},
    {"art/ads/fairyAd.svg", "advert fairy caption"},
    {"art/ads/bubblesAd.svg", "advert bubbles caption"},
};

struct Service {
    bool primaryReady = false;
    bool mediationReady = false;
    bool mediationLoading = false;
    bool mediationVideoReady = false;
    bool mediationVideoLoading = false;
    int shown = 0;
    std::string last;
    int nextPicture = 0;
    Ref<GameObject> showing;
    Ref<GameObject> banner;
    int generation = 0;  // bumped by reset, so answers of an earlier run are dropped
};

Service& svc() {
    static Service s;
    return s;
}

// Full-screen adverts on the screen. While there is one the game stands still as a phone's app
// does under the advert's own screen: game time (routines, tweens, physics, the mini-games'
// clocks) and the game's sound are held, and both go on from where they stood when the last
// one goes. The advert itself counts down and fades on real time.
int gAdvertsUp = 0;

void holdTheGame(bool held) {
    Time::setHeld(held);
    AudioSystem::mixer().setHeld(held);
}

AdsMode mode() {
    return Services::settings().ads;
}

// Calls `f` between frames after the load time, unless the service was reset meanwhile.
void afterLoad(std::function<void()> f) {
    // The generation is captured now and compared when the call runs: a call queued at generation
    // 0 does nothing once reset() has made it 1.
    int gen = svc().generation;
    Services::later(
        [gen, f = std::move(f)] {
            if (svc().generation == gen) f();
        },
        Services::settings().adLoadSeconds);
}

void between(std::function<void()> f) {
    int gen = svc().generation;
    Services::later([gen, f = std::move(f)] {
        if (svc().generation == gen) f();
    });
}

// Puts a full-screen advert up; false when there is no template (the advert then counts as
// closed at once, so no caller waits for it).
bool present(const std::string& what, bool rewarded, std::function<void()> onRewarded,
             std::function<void()> onClosed, const std::string& picturePath = "",
             const std::string& captionText = "") {
    Service& s = svc();
    ++s.shown;
    s.last = what;
    const Picture& p = kPictures[s.nextPicture];
    // The turn moves on even when the caller brings its own picture, so a promotion uses up one
    // turn. With four pictures, index 3 gives (3 + 1) % 4 = 0 and the round starts again.
    s.nextPicture = (s.nextPicture + 1) % static_cast<int>(std::size(kPictures));
    Log::line("House advert up (" + what + ")");
    GameObject* g = instantiate("HouseAdvert");
    if (!g) {
        Log::line(
            "There is no house advert to show (content/templates/HouseAdvert.json); the advert "
            "counts as closed at once.");
        // Both answers still go out between frames, not from inside the show call, so a caller
        // gets the same kind of callback with or without the template. A rewarded video pays out
        // here although no countdown ran.
        if (rewarded && onRewarded) between(onRewarded);
        if (onClosed) between(onClosed);
        return false;
    }
    // The advert has to outlive a scene switch: once it is up, whenClosed is queued by Close()
    // alone, so an advert destroyed with its scene would leave its caller waiting.
    dontDestroyOnLoad(g);
    s.showing = Ref<GameObject>(g);
    if (auto* ad = g->getComponentInChildren<HouseAdvert>(true)) {
        ad->rewarded = rewarded;
        ad->secondsLeft = Services::settings().adCountdownSeconds;
        if (Image* img = ad->picture.get()) {
            const std::string path = picturePath.empty() ? p.path : picturePath;
            img->sprite = Assets::load<Sprite>(path);
        }
        if (Text* t = ad->caption.get())
            t->text = captionText.empty() ? Language::text(p.caption) : captionText;
        ad->whenRewarded = std::move(onRewarded);
        ad->whenClosed = std::move(onClosed);
    }
    return true;
}

}  // namespace

// The primary network ------------------------------------------------------------------------

namespace {
bool gPrimaryInit = false;
}

void PrimaryAds::initialize(const std::string& appId) {
    gPrimaryInit = true;
    if (mode() == AdsMode::Off)
        Log::line("Adverts are off (--ads off): the primary network " + appId + " shows nothing.");
}

bool PrimaryAds::initialized() {
    return gPrimaryInit;
}

// Shared with the waiting callbacks, which hold it weakly: once the interstitial is gone the lock
// fails and they do nothing. The flags go from loading to loaded to used, and used is never
// cleared, so a load() after show() is ignored.
struct PrimaryInterstitial::State {
    std::string unitId;
    bool loaded = false;
    bool loading = false;
    bool used = false;
    bool destroyed = false;
};

PrimaryInterstitial::PrimaryInterstitial(std::string unitId) : state_(std::make_shared<State>()) {
    state_->unitId = std::move(unitId);
}

PrimaryInterstitial::~PrimaryInterstitial() {
    state_->destroyed = true;
}

const std::string& PrimaryInterstitial::unitId() const {
    return state_->unitId;
}

void PrimaryInterstitial::load() {
    if (state_->loading || state_->loaded || state_->used || mode() != AdsMode::On) return;
    state_->loading = true;
    std::weak_ptr<State> w = state_;
    afterLoad([w] {
        if (auto s = w.lock(); s && !s->destroyed) {
            s->loading = false;
            s->loaded = true;
        }
    });
}

bool PrimaryInterstitial::isLoaded() const {
    return state_->loaded && !state_->destroyed;
}

void PrimaryInterstitial::show() {
    if (!isLoaded()) return;
    state_->loaded = false;
    state_->used = true;
    std::weak_ptr<State> w = state_;
    // The handler is copied here, so one assigned while the advert is up is not called, and the
    // copy runs without touching the interstitial itself. Calling destroy() or deleting the
    // interstitial before the close still silences it, through the state.
    auto closed = onClosed;
    present("primary interstitial " + state_->unitId, false, nullptr, [w, closed] {
        if (auto s = w.lock(); s && !s->destroyed && closed) closed();
    });
}

void PrimaryInterstitial::destroy() {
    state_->destroyed = true;
    state_->loaded = false;
}

PrimaryRewardedVideo& PrimaryRewardedVideo::instance() {
    static PrimaryRewardedVideo v;
    return v;
}

void PrimaryRewardedVideo::load(const std::string& unitId) {
    (void)unitId;
    if (loaded_ || loading_ || mode() != AdsMode::On) return;
    loading_ = true;
    // This counter belongs to the video alone, so its own reset() drops a waiting load even when
    // the service generation has not changed.
    int gen = generation_;
    afterLoad([this, gen] {
        if (gen != generation_) return;
        loading_ = false;
        loaded_ = true;
    });
}

bool PrimaryRewardedVideo::isLoaded() const {
    return loaded_;
}

void PrimaryRewardedVideo::show() {
    if (!loaded_) return;
    loaded_ = false;
    int gen = generation_;
    present(
        "primary video", true,
        [this, gen] {
            if (gen == generation_ && onRewarded) onRewarded();
        },
        [this, gen] {
            if (gen == generation_ && onClosed) onClosed();
        });
}

void PrimaryRewardedVideo::reset() {
    ++generation_;
    loaded_ = loading_ = false;
    onRewarded = nullptr;
    onClosed = nullptr;
}

struct PrimaryBanner::State {
    std::string unitId;
    bool loaded = false;
    bool wanted = false;
    bool destroyed = false;
    Ref<GameObject> view;
    // Brings the view in line with the flags. It runs after each change of loaded or wanted, so
    // load() and show() may come in either order. The object is made when both are first true;
    // from then on showing and hiding only switch it active or inactive.
    void apply() {
        GameObject* g = view.get();
        if (!g && loaded && wanted && !destroyed) {
            g = instantiate("HouseBanner");
            if (!g) {
                Log::line(
                    "There is no house banner (content/templates/HouseBanner.json); the banner "
                    "stays off the screen.");
                destroyed = true;
                return;
            }
            dontDestroyOnLoad(g);
            view = Ref<GameObject>(g);
        }
        if (g) g->setActive(loaded && wanted && !destroyed);
    }
};

PrimaryBanner::PrimaryBanner(std::string unitId, BannerPosition position)
    : state_(std::make_shared<State>()) {
    (void)position;  // the house banner always sits at the bottom, as the game asks
    state_->unitId = std::move(unitId);
}

PrimaryBanner::~PrimaryBanner() {
    destroy();
}

void PrimaryBanner::load() {
    std::weak_ptr<State> w = state_;
    // The state is checked before onFailedToLoad is touched, because the captured this may be gone
    // by the time the answer comes; a failed lock ends the test first.
    auto failed = [this, w](const std::string& why) {
        if (auto s = w.lock(); s && !s->destroyed && onFailedToLoad) onFailedToLoad(why);
    };
    if (mode() == AdsMode::Off) {
        between([failed] { failed("adverts are off"); });
        return;
    }
    if (mode() == AdsMode::NeverReady) {
        afterLoad([failed] { failed("no fill"); });
        return;
    }
    afterLoad([this, w] {
        auto s = w.lock();
        if (!s || s->destroyed) return;
        s->loaded = true;
        s->apply();
        if (onLoaded) onLoaded();
    });
}

void PrimaryBanner::show() {
    state_->wanted = true;
    state_->apply();
}

void PrimaryBanner::hide() {
    state_->wanted = false;
    state_->apply();
}

void PrimaryBanner::destroy() {
    // The destructor calls this again after an explicit destroy(), and the second call must then
    // do nothing.
    if (state_->destroyed) return;
    state_->destroyed = true;
    if (GameObject* g = state_->view.get()) cubby::destroy(g);
    state_->view = {};
}

bool PrimaryBanner::isLoaded() const {
    return state_->loaded;
}

bool PrimaryBanner::isShown() const {
    GameObject* g = state_->view.get();
    return g && !g->isDestroyed() && g->activeSelf();
}

// The mediation network ----------------------------------------------------------------------

namespace {
bool gMediationInit = false;

// Called from init() and again after a video is closed, so the game needs no load call of its own.
// The two flags allow one request at a time, and unless the mode is On the video simply stays
// unavailable, with no failure reported.
void loadMediationVideo() {
    Service& s = svc();
    if (s.mediationVideoReady || s.mediationVideoLoading || mode() != AdsMode::On) return;
    s.mediationVideoLoading = true;
    afterLoad([] {
        svc().mediationVideoLoading = false;
        svc().mediationVideoReady = true;
    });
}
}  // namespace

void MediationAds::init(const std::string& appKey) {
    gMediationInit = true;
    if (mode() == AdsMode::Off)
        Log::line("Adverts are off (--ads off): the mediation network " + appKey +
                  " shows nothing.");
    // The network keeps a rewarded video ready by itself.
    loadMediationVideo();
}

bool MediationAds::initialized() {
    return gMediationInit;
}

void MediationAds::loadInterstitial() {
    Service& s = svc();
    if (s.mediationReady || s.mediationLoading || mode() != AdsMode::On) return;
    s.mediationLoading = true;
    afterLoad([] {
        svc().mediationLoading = false;
        svc().mediationReady = true;
    });
}

bool MediationAds::isInterstitialReady() {
    return svc().mediationReady;
}

void MediationAds::showInterstitial() {
    if (!svc().mediationReady) return;
    svc().mediationReady = false;
    present("mediation interstitial", false, nullptr, [] {
        if (onInterstitialClosed) onInterstitialClosed();
    });
}

bool MediationAds::isRewardedVideoAvailable() {
    return svc().mediationVideoReady;
}

void MediationAds::showRewardedVideo() {
    if (!svc().mediationVideoReady) return;
    svc().mediationVideoReady = false;
    present(
        "mediation video", true,
        [] {
            if (onRewardedVideoRewarded) onRewardedVideoRewarded();
        },
        [] {
            if (onRewardedVideoClosed) onRewardedVideoClosed();
            loadMediationVideo();
        });
}

// What the service did ------------------------------------------------------------------------

int HouseAds::shownCount() {
    return svc().shown;
}
const std::string& HouseAds::lastShown() {
    return svc().last;
}

GameObject* HouseAds::showing() {
    GameObject* g = svc().showing.get();
    return g && !g->isDestroyed() ? g : nullptr;
}

std::string HouseAds::nextPicture() {
    return kPictures[svc().nextPicture].path;
}

void HouseAds::showPromotion(const std::string& picture, const std::string& caption) {
    present("cross-promotion", false, nullptr, nullptr, picture, caption);
}

void HouseAds::reset() {
    Service& s = svc();
    gAdvertsUp = 0;
    holdTheGame(false);
    // Assigning a fresh Service puts the generation back to 0, which could let older waiting calls
    // match again, so the next number is worked out first and restored after.
    int gen = s.generation + 1;
    s = Service{};
    s.generation = gen;
    gPrimaryInit = gMediationInit = false;
    PrimaryRewardedVideo::instance().reset();
    MediationAds::onInterstitialClosed = nullptr;
    MediationAds::onRewardedVideoRewarded = nullptr;
    MediationAds::onRewardedVideoClosed = nullptr;
}

// The full-screen advert -------------------------------------------------------------------------

void HouseAdvert::onEnable() {
    backLayer_.open(
        this, [this] { Close(); }, "the house advert");
    // holding_ lets each advert count once. With two up the counter goes 0, 1, 2 and back down;
    // the game is held at the first step and released at the last.
    if (!holding_) {
        holding_ = true;
        if (gAdvertsUp++ == 0) holdTheGame(true);
    }
}

// Closed, destroyed or hidden: the game goes on at the end of this frame.
void HouseAdvert::onDisable() {
    backLayer_.close();
    if (holding_) {
        holding_ = false;
        // reset() may have zeroed the counter while this advert was up; the first test keeps it
        // from going below zero.
        if (gAdvertsUp > 0 && --gAdvertsUp == 0) holdTheGame(false);
    }
}

void HouseAdvert::start() {
    refresh();
}

void HouseAdvert::update() {
    // Real time is needed because the advert itself holds game time; on that clock the countdown
    // would stand still.
    if (secondsLeft > 0) secondsLeft -= Time::unscaledDeltaTime();
    // ran_ makes the end of the countdown a single event: secondsLeft stays at 0, so without it
    // this test would pass again on later frames and queue the reward each time.
    if (secondsLeft <= 0 && !ran_) {
        secondsLeft = 0;
        ran_ = true;
        // A video pays out when it has run to its end, before it is closed.
        if (rewarded && whenRewarded) between(whenRewarded);
    }
    refresh();
}

void HouseAdvert::refresh() {
    // Keeps the largest value seen as the full ring. Starting from 5 with 3.5 left, the digit is
    // ceil(3.5) = 4 and the ring is 3.5 / 5 = 0.7. At 0 the digit is blank, the ring is empty and
    // the close button appears.
    countdownFrom_ = std::max(countdownFrom_, secondsLeft);
    if (Text* t = countdown.get())
        t->text = secondsLeft > 0 ? std::to_string(static_cast<int>(std::ceil(secondsLeft))) : "";
    if (Image* ring = countdownRing.get())
        ring->fillAmount =
            countdownFrom_ > 0 ? std::clamp(secondsLeft / countdownFrom_, 0.0f, 1.0f) : 0;
    if (GameObject* c = closeButton.get()) c->setActive(secondsLeft <= 0);
}

void HouseAdvert::Close() {
    if (secondsLeft > 0) return;  // the close button is not there yet
    // This component may sit below the template's root, so the climb makes the whole advert go and
    // not just this part of it.
    GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    // A second Close() on an advert already marked destroyed stops here, so whenClosed is queued
    // once.
    if (root->isDestroyed()) return;
    cubby::destroy(root);
    if (whenClosed) between(whenClosed);
    whenClosed = nullptr;
}

}  // namespace cubby
