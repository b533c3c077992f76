// The rooms' music with Cubby listening. On a phone the microphone hears the speaker, so here
// the microphone hears what the mixer played a frame before (at full strength, a harsher test
// than any phone), and a child's voice on top when one speaks. The music must never set Cubby
// talking, a sentence over it must still be answered, it ducks while he listens and stays under
// the loop's threshold with a margin, and it follows the sound switch, the grown-ups' music
// volume and adverts.
#include <algorithm>
#include <cmath>

#include "VoiceFixture.h"
#include "catalogue/GrownUpSettings.h"
#include "catalogue/Scenes.h"
#include "catalogue/SoundSwitch.h"
#include "character/RoomMusic.h"
#include "platform/ads.h"
#include "platform/microphone.h"
#include "room/RoomHolds.h"

namespace cubby::test {
namespace {

constexpr float kThreshold = 0.06f;  // the voice loop's loudness threshold (mean |sample|)

/// A microphone that hears whatever the test hands it, as it comes.
class EchoDevice : public audio::CaptureDriver {
  public:
    std::vector<std::string> devices() const override { return {"Echo"}; }
    bool open(const std::string&, int, std::string&) override { return open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    int rate() const override { return 44100; }
    void rateRange(int& a, int& b) const override { a = b = 0; }
    void hear(const std::vector<float>& s) {
        if (open_ && !s.empty()) deliver(s.data(), static_cast<int>(s.size()));
    }

  private:
    bool open_ = false;
};

// The largest mean |sample| over 256 samples in s[from, to).
float loudest(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0, most = 0;
    to = std::min(to, s.size());
    for (size_t i = from; i < to; ++i) {
        sum += std::fabs(s[i]);
        if (i >= from + 256) sum -= std::fabs(s[i - 256]);
        if (i >= from + 255) most = std::max(most, sum / 256);
    }
    return static_cast<float>(most);
}

double rms(const std::vector<float>& s, size_t from, size_t to) {
    double e = 0;
    to = std::min(to, s.size());
    for (size_t i = from; i < to; ++i) e += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(e / static_cast<double>(to - from)) : 0;
}

class RoomMusicWithCubby : public VoiceRoom {
  protected:
    void SetUp() override {
        VoiceRoom::SetUp();
        AudioSystem::microphone().setDriver(&echo);
        PlayerPrefs::SetInt(SoundSwitch::KEY, 1);
    }

    // Frames with the speaker heard by the microphone; `voice` is said from its start on.
    void echoFrames(int n, const std::vector<float>& voice = {}) {
        for (int i = 0; i < n; ++i) {
            std::vector<float> heard(mixed.end() - std::min<long>(kFrame, mixed.size()),
                                     mixed.end());
            for (size_t k = 0; k < heard.size() && said_ < voice.size(); ++k)
                heard[k] += voice[said_++];
            echo.hear(heard);
            frames(1);
            answering_ += talking() || (replay() && replay()->isPlaying());
            heardSpeech_ = heardSpeech_ || rig()->IsPlaying("Listen");
            listening_.push_back(RoomHolds::cubbyListens);
        }
    }
    void say(const std::vector<float>& voice, int frames) {
        said_ = 0;
        echoFrames(frames, voice);
    }

    RoomMusic* music() const {
        RoomMusic* m = nullptr;
        World::get().forEachDepthFirst([&](GameObject* g) {
            if (!m && !g->isDestroyed()) m = g->getComponent<RoomMusic>();
        });
        return m;
    }
    // The loudest 256 samples of what played in frames [first, last) while Cubby listened.
    float loudestWhileListening(int first, int last) const {
        float most = 0;
        for (int f = first; f < last; ++f)
            if (listening_[static_cast<size_t>(f)])
                most = std::max(most, loudest(mixed, static_cast<size_t>(f) * kFrame,
                                              static_cast<size_t>(f + 1) * kFrame + 255));
        return most;
    }

    EchoDevice echo;
    int answering_ = 0;
    bool heardSpeech_ = false;
    std::vector<bool> listening_;
    size_t said_ = 0;
};

struct RoomCase {
    const char* room;
    bool listensLate;  // the bedroom's first recording comes later; it is started here
};
const RoomCase kRooms[] = {{"MainRoom", false},
                           {"BathRoom", false},
                           {"Gym", false},
                           {"PlayGround", false},
                           {"BedRoom", true}};

TEST_F(RoomMusicWithCubby, MusicTheMicrophoneHearsNeverSetsHimTalkingAndStaysUnderTheThreshold) {
    for (const RoomCase& c : kRooms) {
        SCOPED_TRACE(c.room);
        TearDown();
        SetUp();
        open(c.room);
        ASSERT_NE(music(), nullptr) << "every room has its music";
        if (c.listensLate) loop()->Record();  // as the 51 s rule does
        const int from = frameCount;
        echoFrames(12 * 60);  // a whole loop of each room's music
        EXPECT_EQ(answering_, 0) << "Cubby never answered the music";
        EXPECT_FALSE(heardSpeech_) << "nor took it for a child";
        const int listened =
            static_cast<int>(std::count(listening_.begin() + from, listening_.end(), true));
        EXPECT_GT(listened, 11 * 60) << "he listened all along";
        EXPECT_GT(rms(mixed, static_cast<size_t>(from + 60) * kFrame, mixed.size()), 0.001)
            << "the music plays (about -60 dBFS or louder), so the microphone heard it";
        const float ducked = loudestWhileListening(from + 60, frameCount);
        EXPECT_LT(ducked, kThreshold / 3) << "at least 9.5 dB under the threshold while he listens";

        // With the microphone closed (a pop-up) the music comes up to its full level, which is
        // still under the threshold; when the pop-up goes it ducks again and nothing is answered.
        RoomHolds::popupPanelActive = true;
        echoFrames(5 * 60);
        const float full = loudest(mixed, mixed.size() - 3 * 60 * kFrame, mixed.size());
        EXPECT_GT(full, ducked * 2) << "the duck lifts while he does not listen";
        EXPECT_LT(full, kThreshold);
        RoomHolds::popupPanelActive = false;
        echoFrames(4 * 60);
        EXPECT_EQ(answering_, 0);
    }
}

TEST_F(RoomMusicWithCubby, AChildsSentenceOverTheMusicIsAnswered) {
    open(Scenes::MAIN_ROOM);
    echoFrames(3 * 60);
    const std::vector<float> sentence = babble(1.6, 0.3f);
    say(sentence, 4 * 60);
    EXPECT_TRUE(heardSpeech_);
    EXPECT_GT(answering_, 30) << "he said it back";
}

TEST_F(RoomMusicWithCubby, ItFollowsTheSoundSwitchTheMusicVolumeAdvertsAndTheBackground) {
    open(Scenes::MAIN_ROOM);
    RoomHolds::popupPanelActive = true;  // full level, steady: nothing else sounds
    seconds(5);
    AudioSource* src = music()->source();
    ASSERT_TRUE(src->isPlaying());
    const size_t a = mixed.size();
    seconds(2);
    const double full = rms(mixed, a, mixed.size());

    GrownUpSettings::setVolume(AudioBus::Music, 40);
    GrownUpSettings::applyVolumes();
    const size_t b = mixed.size();
    seconds(2);
    EXPECT_NEAR(rms(mixed, b, mixed.size()) / full, 0.4, 0.12) << "the grown-ups' music volume";

    // An advert holds it where it is; it goes on from there when the advert closes.
    HouseAds::showPromotion("art/ads/jumperAd.svg", "Play!");
    frames(2);
    const int at = src->timeSamples();
    const size_t c = mixed.size();
    seconds(1);
    EXPECT_EQ(src->timeSamples(), at);
    EXPECT_EQ(rms(mixed, c, mixed.size()), 0.0) << "silent under the advert";
    auto* ad = HouseAds::showing()->getComponentInChildren<HouseAdvert>(true);
    ASSERT_NE(ad, nullptr);
    ad->secondsLeft = 0;
    ad->Close();
    frames(2);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_LT(std::abs(src->timeSamples() - at), 3 * kFrame) << "from where it was";

    // The sound switch off stops it at once; on again, it plays.
    PlayerPrefs::SetInt(SoundSwitch::KEY, 0);
    frames(1);
    const size_t d = mixed.size();
    frames(30);
    EXPECT_EQ(rms(mixed, d, mixed.size()), 0.0);
    PlayerPrefs::SetInt(SoundSwitch::KEY, 1);
    frames(2);
    EXPECT_TRUE(src->isPlaying());

    // The app in the background (as the game session tells every component): held there too.
    World::get().broadcastPause(true);
    frames(1);
    const int paused = src->timeSamples();
    const size_t e = mixed.size();
    seconds(1);
    EXPECT_EQ(src->timeSamples(), paused);
    EXPECT_EQ(rms(mixed, e, mixed.size()), 0.0) << "silent in the background";
    World::get().broadcastPause(false);
    frames(2);
    EXPECT_TRUE(src->isPlaying());
}

TEST_F(RoomMusicWithCubby, WithTheSoundOffARoomOpensSilent) {
    PlayerPrefs::SetInt(SoundSwitch::KEY, 0);
    open(Scenes::BED_ROOM);
    seconds(2);
    EXPECT_FALSE(music()->source()->isPlaying());
    EXPECT_EQ(rms(mixed, 0, mixed.size()), 0.0);
}

}  // namespace
}  // namespace cubby::test
