/*
 * Drives a headless audio output by hand and checks how many frames it mixes against what it
 * records. A ramp clip plays on one voice while clock steps pull frames through the mixer. The WAV
 * is read back only after the output's scope has ended.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ToneClips.h"
#include "engine/audio/Mixer.h"
#include "engine/headless/HeadlessAudioOutput.h"

namespace cubby::headless {
namespace {

TEST(HeadlessAudioOutput, MixesExactlyTheFramesOfEachClockStepAndRecordsThem) {
    audio::Mixer mixer;
    auto clip = audio::test::rampClip(3000, 44100, 0.8f);
    auto voice = mixer.createVoice();
    voice->setClip(clip);
    voice->play();

    std::string path = (std::filesystem::temp_directory_path() / "cubby_headless_out.wav").string();
    {
        HeadlessAudioOutput output;
        output.open(mixer);
        ASSERT_TRUE(output.recordTo(path));
        // 44100 / 60 = 735 frames a step, so 600 steps make 441000.
        for (int frame = 0; frame < 600; ++frame) ASSERT_EQ(output.step(1.0 / 60.0), 735);
        EXPECT_EQ(output.framesMixed(), 441000);
        EXPECT_EQ(output.step(0.0), 0);
        // Each step is worth 367.5 frames; the half left by the first is paid out in the second,
        // giving 441735 in all.
        EXPECT_EQ(output.step(1.0 / 120.0) + output.step(1.0 / 120.0), 735)
            << "fractions of a frame carry over";
        EXPECT_EQ(voice->isPlaying(), false);
    }
    auto recorded = audio::AudioClip::loadWav(path);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->channels(), 2);
    EXPECT_EQ(recorded->frequency(), 44100);
    EXPECT_EQ(recorded->samples(), 441735);
    for (int i = 0; i < 3000; i += 97) {
        EXPECT_NEAR(recorded->sample(i, 0), clip->data()[static_cast<size_t>(i)], 1.0 / 32768);
        EXPECT_NEAR(recorded->sample(i, 1), clip->data()[static_cast<size_t>(i)], 1.0 / 32768);
    }
    EXPECT_EQ(recorded->sample(3000, 0), 0.0f);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace cubby::headless
