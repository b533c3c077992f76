// The scene's sound sources on the game's mixer: play reports the clip, the fields follow into the
// mixer, and a source that goes away falls silent.
#include <gtest/gtest.h>

#include <cmath>

#include "../engine/Probe.h"
#include "platform/audio.h"
#include "platform/microphone.h"

namespace cubby::test {
namespace {

// Builds a mono sine clip in memory at 44100 Hz, so the tests need no sound file. 0.5 s gives
// 22050 samples. The wave peaks at 0.5, which is why the tests take a peak above 0.3 as sound.
std::shared_ptr<AudioClip> tone(const std::string& name, float hz, float seconds) {
    int n = static_cast<int>(44100 * seconds);
    auto c = AudioClip::create(name, n, 1, 44100);
    std::vector<float> d(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        d[static_cast<size_t>(i)] =
            0.5f * std::sin(2 * kPi * hz * static_cast<float>(i) / 44100.0f);
    c->setData(d.data(), d.size(), 0);
    return c;
}

class Sources : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        AudioSystem::reset();
        ASSERT_TRUE(SceneManager::get().loadSceneNow("Boot"));
        GameObject* g = GameObject::create("Speaker");
        src = g->addComponent<AudioSource>();
        src->clip = tone("beep", 440, 0.5f);
        // Empties the list of started clips, so a test that compares it with exactly "beep" sees
        // only what its own Play added.
        AudioSystem::takeStartedClips();
    }
    // Pulls the mixer by hand, so sound time moves by exactly the frames asked for. The buffer
    // holds two channels, hence twice as many floats. Each call replaces the block kept in last.
    void mixFrames(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        AudioSystem::mixer().mix(out.data(), frames, 2);
        last = out;
    }
    AudioSource* src = nullptr;
    std::vector<float> last;
};

TEST_F(Sources, PlayStartsTheClipAndReportsItsName) {
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    mixFrames(1024);
    EXPECT_EQ(AudioSystem::takeStartedClips(), (std::vector<std::string>{"beep"}));
    float peak = 0;
    for (float s : last) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.3f);
    EXPECT_GT(src->timeSamples(), 0);
}

TEST_F(Sources, MutedSourceAdvancesAndReportsOutputButMixesNothing) {
    src->mute = true;
    src->Play();
    mixFrames(2048);
    float peak = 0;
    for (float s : last) peak = std::max(peak, std::fabs(s));
    EXPECT_EQ(peak, 0.0f);
    std::vector<float> data(256);
    // The source's own output is read before the mute takes effect, so it still peaks above 0.3
    // while the mix is silent.
    src->GetOutputData(data, 0);
    float seen = 0;
    for (float s : data) seen = std::max(seen, std::fabs(s));
    EXPECT_GT(seen, 0.3f);
    EXPECT_EQ(src->timeSamples(), 2048);
}

TEST_F(Sources, DeactivatingOrDestroyingTheObjectSilencesIt) {
    // A looping clip cannot run out, so a stop seen below comes from the object and not from the
    // clip's end.
    src->loop = true;
    src->Play();
    src->gameObject()->setActive(false);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_FALSE(src->isPlaying()) << "an inactive source makes no sound";
    src->gameObject()->setActive(true);
    src->Play();
    destroy(src->gameObject());
    stepFrames(1);
    mixFrames(512);
    float peak = 0;
    for (float s : last) peak = std::max(peak, std::fabs(s));
    EXPECT_EQ(peak, 0.0f);
}

TEST_F(Sources, ListenerPauseHoldsEverything) {
    src->Play();
    mixFrames(1000);
    AudioListener::setPause(true);
    mixFrames(1000);
    float peak = 0;
    for (float s : last) peak = std::max(peak, std::fabs(s));
    EXPECT_EQ(peak, 0.0f);
    // The pause holds the position at 1000 through the second block; a mute would have let it
    // reach 2000.
    EXPECT_EQ(src->timeSamples(), 1000);
    // The pause belongs to the listener class, not to this source, so the test lifts it before
    // leaving.
    AudioListener::setPause(false);
}

TEST_F(Sources, MicrophoneWithNoDeviceGivesAClipThatNeverMoves) {
    auto clip = Microphone::Start("", true, 10, 16000);
    ASSERT_TRUE(clip);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
}

}  // namespace
}  // namespace cubby::test
