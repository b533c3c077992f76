// Cubby never goes deaf: spoken sentences (espeak-ng and sox make them) heard at the moments a
// child notices, each answered whole. Before a sentence begins the room has been open for a
// while, paused, renewed its recording, slept, or sat under an advert; the answer is measured in
// what the mixer played.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "VoiceFixture.h"
#include "catalogue/Scenes.h"
#include "character/AnimationHandler.h"
#include "platform/ads.h"
#include "platform/microphone.h"
#include "platform/ui.h"
#include "room/RoomHolds.h"
#include "voice/CannotHearNotice.h"

namespace cubby::test {
namespace {

namespace fs = std::filesystem;

// A sentence as the microphone hears it, mono float at 44100 Hz, normalised as a microphone's
// gain would (empty when espeak-ng or sox is missing).
const std::vector<float>& spoken(const std::string& text) {
    static std::map<std::string, std::vector<float>> made;
    auto it = made.find(text);
    if (it != made.end()) return it->second;
    const fs::path dir =
        fs::temp_directory_path() / ("cubby_never_deaf_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string wav = (dir / "say.wav").string(), raw = (dir / "say.raw").string();
    const std::string make = "espeak-ng -s 150 -w '" + wav + "' '" + text + "' && sox '" + wav +
                             "' -r 44100 -c 1 -e floating-point -b 32 -t raw '" + raw + "' norm -1";
    std::vector<float> v;
    if (std::system(make.c_str()) == 0) {
        std::ifstream f(raw, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(f)),
                                std::istreambuf_iterator<char>());
        v.resize(bytes.size() / sizeof(float));
        std::memcpy(v.data(), bytes.data(), v.size() * sizeof(float));
    }
    fs::remove_all(dir);
    return made[text] = std::move(v);
}

const char* const kSentence = "Cubby, can you sing a song with me?";

class NeverDeaf : public VoiceRoom {
  protected:
    void SetUp() override {
        VoiceRoom::SetUp();
        CannotHearNotice::reset();
        if (spoken(kSentence).empty()) GTEST_SKIP() << "espeak-ng and sox make the sentences";
    }

    /// The child says the sentence now; returns the frames of the answer's replay (start, end)
    /// or (-1, -1), watching at most `limit` frames.
    std::pair<int, int> say(int limit = 8 * 60) {
        capture.playSamples(spoken(kSentence), kRate);
        int start = -1, end = -1;
        for (int i = 0; i < limit && end < 0; ++i) {
            frames(1);
            const bool on = replay() && replay()->isPlaying();
            if (on && start < 0) start = frameCount;
            if (!on && start >= 0) end = frameCount;
        }
        return {start, end};
    }

    /// The answer came whole: as long as the sentence's loud part, 1.6 times faster.
    void expectWholeAnswer(std::pair<int, int> answer) {
        ASSERT_GE(answer.first, 0) << "Cubby answered";
        ASSERT_GE(answer.second, 0) << "and finished";
        auto [inFrom, inTo] = loudSpan(spoken(kSentence), 0.02f);
        auto [from, to] = loudSpan(mixed, 0.02f, static_cast<long>(answer.first - 1) * kFrame);
        ASSERT_GT(from, 0);
        const double ratio = static_cast<double>(to - from) / static_cast<double>(inTo - inFrom);
        EXPECT_GT(ratio, 0.85 / 1.6) << "the whole sentence, not its tail";
        EXPECT_LT(ratio, 1.1 / 1.6);
    }

    Component* roomManager() const {
        GameObject* g = GameObject::find("RoomBossObject");
        return g ? g->getComponent("RoomUIManager") : nullptr;
    }
};

// Cubby looks around after 14 s with nobody playing; a sentence begun just before must not be
// cut by it.
TEST_F(NeverDeaf, ASentenceBegunJustBeforeTheLookAroundIsAnsweredWhole) {
    open(Scenes::MAIN_ROOM, silence(0));
    seconds(13.2);
    bool lookedAround = false;
    capture.playSamples(spoken(kSentence), kRate);
    int start = -1, end = -1;
    for (int i = 0; i < 8 * 60 && end < 0; ++i) {
        frames(1);
        lookedAround = lookedAround || rig()->IsPlaying("LookAround");
        const bool on = replay() && replay()->isPlaying();
        if (on && start < 0) start = frameCount;
        if (!on && start >= 0) end = frameCount;
    }
    EXPECT_FALSE(lookedAround) << "hearing the child is playing with Cubby";
    expectWholeAnswer({start, end});
}

// The idle timer also makes him yawn or stretch; a child who begins then is heard from the start.
TEST_F(NeverDeaf, ASentenceBegunDuringAYawnIsAnsweredWhole) {
    open(Scenes::MAIN_ROOM, silence(0));
    AnimationHandler* ah = AnimationHandler::_instance.get();
    ASSERT_NE(ah, nullptr);
    ah->actionTimeout = 1;  // LookAround, then Yawn, without the long wait
    ASSERT_LT(framesUntil([&] { return rig()->IsPlaying("Yawn"); }, 10 * 60), 10 * 60);
    ah->actionTimeout = 1000;
    frames(20);
    expectWholeAnswer(say());
}

TEST_F(NeverDeaf, TheBedroomListensFromItsFirstMinuteAndAfterASleep) {
    open(Scenes::BED_ROOM, silence(0));
    seconds(52);
    EXPECT_TRUE(Microphone::IsRecording("")) << "the first recording, 51 s in";
    expectWholeAnswer(say());

    // The light off puts him to sleep: the microphone closes and speech gets no answer.
    ASSERT_NE(roomManager(), nullptr);
    roomManager()->callOperation("LightOnOff");
    seconds(1);
    EXPECT_EQ(RoomHolds::whyNotListen(), ListenHold::Asleep);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_FALSE(loop()->listeningSign->activeSelf()) << "no listening sign in his sleep";
    auto asleep = say(5 * 60);
    EXPECT_LT(asleep.first, 0) << "no answer in his sleep";
    // The light on wakes him, and he listens again at once.
    roomManager()->callOperation("LightOnOff");
    seconds(1.5);
    EXPECT_TRUE(Microphone::IsRecording(""));
    expectWholeAnswer(say());
}

TEST_F(NeverDeaf, APauseInTheMiddleOfAnAnswerLeavesHimListeningAfterTheResume) {
    open(Scenes::MAIN_ROOM, silence(0));
    seconds(1);
    capture.playSamples(spoken(kSentence), kRate);
    framesUntil([this] { return replay()->isPlaying(); }, 6 * 60);
    ASSERT_TRUE(replay()->isPlaying());
    frames(10);
    World::get().broadcastPause(true);
    EXPECT_FALSE(replay()->isPlaying()) << "the old answer does not play on under the pause";
    EXPECT_FALSE(Microphone::IsRecording(""));
    World::get().broadcastPause(false);
    seconds(1.5);
    expectWholeAnswer(say());
}

TEST_F(NeverDeaf, ASentenceAcrossTheRenewalOfTheRecordingIsAnsweredWhole) {
    open(Scenes::MAIN_ROOM, silence(0));
    seconds(49);
    {
        SCOPED_TRACE("across 50 s");
        expectWholeAnswer(say());
    }
    // And one begun as the recording is due for its quiet renewal, while Cubby looks around.
    seconds(30);
    {
        SCOPED_TRACE("after a renewal");
        expectWholeAnswer(say());
    }
}

TEST_F(NeverDeaf, NothingIsHeardOrAnsweredUnderAnAdvertAndAllIsHeardAfterIt) {
    open(Scenes::MAIN_ROOM, silence(0));
    HouseAds::showPromotion("art/ads/jumperAd.svg", "Play!");
    ASSERT_NE(HouseAds::showing(), nullptr);
    seconds(1);
    EXPECT_EQ(RoomHolds::whyNotListen(), ListenHold::Advert);
    EXPECT_FALSE(Microphone::IsRecording(""));
    auto underAdvert = say(5 * 60);
    EXPECT_LT(underAdvert.first, 0) << "no answer behind the advert";
    auto* ad = HouseAds::showing()->getComponentInChildren<HouseAdvert>(true);
    ASSERT_NE(ad, nullptr);
    ad->secondsLeft = 0;
    ad->Close();
    seconds(1);
    EXPECT_TRUE(Microphone::IsRecording(""));
    expectWholeAnswer(say());
}

TEST_F(NeverDeaf, ARefusedMicrophoneIsSaidOnceAndTheRoomPlaysOn) {
    AudioSystem::microphone().setPermission(false);
    open(Scenes::MAIN_ROOM, silence(0));
    seconds(1);
    GameObject* card = GameObject::find("CannotHearNotice(Clone)");
    ASSERT_NE(card, nullptr) << "the room says Cubby cannot hear";
    auto* notice = card->getComponentInChildren<CannotHearNotice>(true);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->message.get(), nullptr);
    EXPECT_NE(notice->message->text.find("Settings"), std::string::npos) << "and where to allow it";
    EXPECT_LT(say(4 * 60).first, 0);
    seconds(12);
    EXPECT_EQ(GameObject::find("CannotHearNotice(Clone)"), nullptr) << "it goes by itself";
    ASSERT_TRUE(SceneManager::get().loadSceneNow(Scenes::BATH_ROOM));
    seconds(2);
    EXPECT_EQ(GameObject::find("CannotHearNotice(Clone)"), nullptr) << "once a run";
}

}  // namespace
}  // namespace cubby::test
