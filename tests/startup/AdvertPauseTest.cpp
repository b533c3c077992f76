// A full-screen advert pauses the game as a phone's advert screen pauses the app, in every
// scene that shows one: under it the game's clock, routines, tweens and physics stand still,
// nothing is heard from the mixer and the microphone is closed; when it closes everything goes
// on from where it stood, and what the scene asked for (the title, the way back, a new game)
// comes then.
#include <cmath>
#include <functional>
#include <vector>

#include "StartupFixture.h"
#include "engine/content/ContentActions.h"
#include "engine/headless/FileCapture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/fairy/FairyGameManager.h"
#include "minigames/jumper/GameManager.h"
#include "platform/microphone.h"
#include "platform/time.h"

namespace cubby::test {
namespace {

/// Counts the game's time three ways: frame time in its update, a routine of 0.1 s game-time
/// waits, a routine of single-frame waits.
class Stopwatch : public Component {
  public:
    float played = 0;
    int tenths = 0;
    int frames = 0;
    void start() override {
        startRoutine(countTenths(), "tenths");
        startRoutine(countFrames(), "frames");
    }
    void update() override { played += Time::deltaTime(); }

  private:
    Routine countTenths() {
        for (;;) {
            co_await seconds(0.1f);
            ++tenths;
        }
    }
    Routine countFrames() {
        for (;;) {
            co_await nextFrame();
            ++frames;
        }
    }
};

/// What of the game moves with its time, put into the scene on the screen: the stopwatch, a
/// falling ball, a slow tween and a long tone.
struct Probe {
    Ref<GameObject> object;
    Ref<Stopwatch> watch;
    Ref<AudioSource> tone;

    struct Reading {
        double time;
        float played;
        int tenths, frames;
        float fall, grow;
        int sample;
    };
    bool alive() const { return watch && tone; }
    Reading read() const {
        GameObject* g = object.get();
        return {Time::time(),
                watch->played,
                watch->tenths,
                watch->frames,
                g->transform.position().y,
                g->transform.children()[0]->transform.localScale.x,
                tone->timeSamples()};
    }
};

Probe makeProbe() {
    GameObject* g = GameObject::create("AdvertProbe");
    g->transform.setPosition({0, 1000, 0});  // far from the scene's own bodies
    auto* body = g->addComponent<Rigidbody2D>();
    body->gravityScale = 1;
    g->addComponent<CircleCollider2D>();
    GameObject* grows = GameObject::create("Grows");
    grows->transform.setParent(&g->transform, false);
    Tween::scaleTo(grows, {3, 3, 3}, 30);
    auto* tone = g->addComponent<AudioSource>();
    constexpr int kRate = 44100;
    std::vector<float> samples(static_cast<size_t>(kRate) * 30);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * std::sin(2 * 3.14159265f * 330 * static_cast<float>(i) / kRate);
    tone->clip = AudioClip::create("probeTone", static_cast<int>(samples.size()), 1, kRate);
    tone->clip->setData(samples.data(), samples.size(), 0);
    tone->Play();
    return {Ref<GameObject>(g), Ref<Stopwatch>(g->addComponent<Stopwatch>()),
            Ref<AudioSource>(tone)};
}

class AdvertPause;

struct Place {
    const char* name;
    /// Opens the scene the advert comes up in.
    std::function<void(AdvertPause&)> open;
    /// Brings the advert up the way the scene does.
    std::function<void(AdvertPause&)> ask;
    /// What the scene does once the advert has closed.
    std::function<void(AdvertPause&)> afterClose;
    /// A value of the scene's own play that must stand still under the advert (or none).
    std::function<float()> own = nullptr;
};

void PrintTo(const Place& p, std::ostream* os) {
    *os << p.name;
}

class AdvertPause : public StartupFixture, public ::testing::WithParamInterface<Place> {
  public:
    void SetUp() override {
        StartupFixture::SetUp();
        AudioSystem::microphone().setDriver(&capture);
        AudioSystem::microphone().setPermission(true);
        openSplashWithInstantAdverts();
    }
    void TearDown() override {
        AudioSystem::microphone().setDriver(nullptr);
        StartupFixture::TearDown();
    }
    /// Runs frames with the mixer pulled as a sound device would; the loudest sample out.
    float play(float seconds) {
        float peak = 0;
        std::vector<float> out(735 * 2);
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            capture.advance(1.0 / 60);
            stepFrames(1);
            AudioSystem::mixer().mix(out.data(), 735, 2);
            for (float s : out) peak = std::max(peak, std::abs(s));
        }
        return peak;
    }
    /// A microphone that hears silence.
    headless::FileCapture capture;
    using StartupFixture::at;
    using StartupFixture::closeAdvert;
    using StartupFixture::framesUntilShown;
    using StartupFixture::openRoom;
    using StartupFixture::scene;
    using StartupFixture::shown;
    using StartupFixture::tap;
    using StartupFixture::waitSeconds;
};

void openJumperToItsEnd(AdvertPause& t) {
    PlayerPrefs::SetInt("prefadcounter1minigame", 2);  // the next restart's advert is due
    t.openRoom("Main", 2);
    t.tap(t.at("Canvas/MainScreenPanel/Button - Play"));
    t.waitSeconds(0.5f);
    t.at("@GameManager")->getComponent<GameManager>()->endGame();
    t.waitSeconds(1.5f);
}

const Place kPlaces[] = {
    {"the start-up advert over the splash", [](AdvertPause& t) { ASSERT_EQ(t.scene(), "Splash"); },
     [](AdvertPause& t) {
         ASSERT_GT(t.framesUntilShown("SplashCanvas/NextButton", 7 * 60), 0);
         t.tap(t.at("SplashCanvas/NextButton"));
     },
     [](AdvertPause& t) {
         EXPECT_EQ(t.scene(), "Splash");
         t.waitSeconds(0.2f);
         EXPECT_EQ(t.scene(), "MainScene") << "the title comes 0.22 s after the close";
     }},
    {"the hub's exit advert",
     [](AdvertPause& t) {
         PlayerPrefs::SetString(Scenes::PREVIOUS_LOADED_LEVEL, "BedRoom");
         t.openRoom("MiniGamesScene", 3);
     },
     [](AdvertPause& t) { t.tap(t.at("HubCanvas/Button - Close")); },
     [](AdvertPause& t) {
         EXPECT_EQ(t.scene(), "MiniGamesScene");
         t.waitSeconds(0.2f);
         EXPECT_EQ(t.scene(), "BedRoom") << "the way back comes 0.22 s after the close";
     }},
    {"the free coins' video",
     [](AdvertPause& t) {
         PlayerPrefs::SetInt(Constants::MY_COINS, 10);
         t.openRoom("FreeCoinsScene", 3);
     },
     [](AdvertPause& t) {
         t.tap(t.at("CoinsCanvas/CoinsPanel/FreeCoinsPage/Button - FreeCoinsAd"));
     },
     [](AdvertPause&) { EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 60); }},
    {"the cross-promotion in a room",
     [](AdvertPause& t) {
         t.openRoom("MainRoom", 3);
         AdvertisementsManager::instance->InitializeCrossPromotion();
         t.play(5.5f);
         EXPECT_TRUE(Microphone::IsRecording("")) << "Cubby listens before the advert";
     },
     [](AdvertPause& t) { t.tap(t.at("//CrossPromoButton")); },
     [](AdvertPause& t) {
         t.play(1);
         EXPECT_TRUE(Microphone::IsRecording("")) << "and listens again after it";
     }},
    {"the jumper's restart advert", openJumperToItsEnd,
     [](AdvertPause& t) {
         t.tap(t.at("Canvas/EndScreenPanel/Button - Restart"));
         stepFrames(3);
     },
     [](AdvertPause& t) {
         EXPECT_TRUE(t.shown("Canvas/IngameScreenPanel")) << "the new game is in play";
         const float y = t.at("Player")->transform.position().y;
         t.waitSeconds(1);
         EXPECT_GT(std::abs(t.at("Player")->transform.position().y - y), 0.5f) << "and moves";
     },
     [] { return World::get().findByPath("Player")->transform.position().y; }},
    {"the ninja results' advert",
     [](AdvertPause& t) {
         PlayerPrefs::SetInt("prefadcounter3minigame", 0);
         t.openRoom("GameOverScene", 3);
     },
     [](AdvertPause& t) { t.tap(GameObject::find("btn-replay")); },
     [](AdvertPause& t) { EXPECT_EQ(t.scene(), "ModesScene"); }},
    {"the fairy game's replay advert", [](AdvertPause& t) { t.openRoom("FairyGame", 3); },
     [](AdvertPause& t) {
         t.at("@FairyGameManager")->getComponent<FairyGameManager>()->OnReplay();
     },
     [](AdvertPause& t) { EXPECT_EQ(t.scene(), "FairyGame"); }},
    {"Bubble Pop's advert", [](AdvertPause& t) { t.openRoom("MiniGame2", 2); },
     [](AdvertPause& t) {
         t.at("Actions")->getComponent<ContentActions>()->Show("ButtonsCanvas/Home/AdRequest");
         stepFrames(1);
     },
     [](AdvertPause& t) { EXPECT_EQ(t.scene(), "MiniGame2"); }},
};

TEST_P(AdvertPause, TheGameStandsStillAndSilentUnderTheAdvertAndGoesOnWhenItCloses) {
    const Place& p = GetParam();
    p.open(*this);
    Probe probe = makeProbe();
    ASSERT_GT(play(0.5f), 0.1f) << "the probe's tone is heard before the advert";
    p.ask(*this);
    ASSERT_NE(HouseAds::showing(), nullptr) << "the advert came up";
    if (!probe.alive()) probe = makeProbe();  // the scene was opened anew under the advert
    stepFrames(1);
    const Probe::Reading before = probe.read();
    const float ownBefore = p.own ? p.own() : 0;
    Input::setTilt(0.4f);  // a child tilting the phone under the advert steers nothing
    EXPECT_EQ(play(3), 0.0f) << "no sound comes out under the advert";
    Input::setTilt(0);
    ASSERT_TRUE(probe.alive()) << "the scene went on under the advert";
    const Probe::Reading under = probe.read();
    EXPECT_EQ(under.time, before.time) << "game time";
    EXPECT_EQ(under.played, before.played) << "frame time";
    EXPECT_EQ(under.tenths, before.tenths) << "game-time waits";
    EXPECT_EQ(under.frames, before.frames) << "frame waits";
    EXPECT_EQ(under.fall, before.fall) << "physics";
    EXPECT_EQ(under.grow, before.grow) << "tweens";
    EXPECT_EQ(under.sample, before.sample) << "the sound holds where it was";
    EXPECT_FALSE(Microphone::IsRecording("")) << "Cubby does not listen";
    if (p.own) {
        EXPECT_EQ(p.own(), ownBefore) << "the scene's own play";
    }

    closeAdvert();
    ASSERT_EQ(HouseAds::showing(), nullptr);
    EXPECT_GT(play(0.1f), 0.1f) << "the sound goes on";
    ASSERT_TRUE(probe.alive());
    const Probe::Reading after = probe.read();
    EXPECT_GT(after.time, under.time);
    EXPECT_GT(after.played, under.played);
    EXPECT_GT(after.frames, under.frames);
    EXPECT_LT(after.fall, under.fall);
    EXPECT_GT(after.grow, under.grow);
    EXPECT_GT(after.sample, under.sample);
    EXPECT_LT(after.sample, under.sample + 44100 / 5) << "from where it stood";
    p.afterClose(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryAdvert, AdvertPause, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& i) {
                             std::string n;
                             for (const char* c = i.param.name; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

}  // namespace
}  // namespace cubby::test
