// The voice check of the "VoiceCheck" development scene: what makes it record, when it plays the
// recording back, and its debugging panel.
#include <cmath>

#include "VoiceFixture.h"
#include "platform/ui.h"
#include "voice/SoundAvailabilityDetection.h"
#include "voice/VoiceRecognition.h"

namespace cubby::test {
namespace {

// A pure sine has a single frequency, so a trigger can be put down to the pitch alone. Unlike
// babble it has no harmonics, syllables or faded ends.
std::vector<float> tone(double hz, double seconds, float level = 0.3f) {
    std::vector<float> v(static_cast<size_t>(seconds * 44100));
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = level * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i) / 44100));
    return v;
}

// The whole line has to match, so "consecutiveNullVoice = 1" is not found in "consecutiveNullVoice
// = 10".
bool logged(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The scene is opened with openWith instead of VoiceRoom::open, which insists on a pet with a
// voice loop. Both pointers lead into the loaded scene and are renewed by each openWith.
class VoiceCheck : public VoiceRoom {
  protected:
    void openWith(std::vector<float> heard) {
        capture.playSamples(std::move(heard), kRate);
        ASSERT_TRUE(SceneManager::get().loadSceneNow("VoiceCheck"));
        frames(1);
        GameObject* cube = GameObject::find("Cube");
        ASSERT_NE(cube, nullptr);
        recognition = cube->getComponent<VoiceRecognition>();
        ASSERT_NE(recognition, nullptr);
        recorder = cube->getComponent<AudioSource>();
    }
    VoiceRecognition* recognition = nullptr;
    AudioSource* recorder = nullptr;
};

// Two pitches inside the voice range and one on either side of it, at the same level, so loudness
// cannot explain the difference. The 1.2 s run covers the half second of silence and about 0.7 s
// of tone. Lines logged while loading are thrown away first, so "record" can only come from the
// tone.
TEST_F(VoiceCheck, TriggersOnAVoicePitchButNotOnAHumOrAWhistle) {
    struct Case {
        double hz;
        bool triggers;
    };
    for (Case c : {Case{300, true}, Case{20, false}, Case{5000, false}, Case{120, true}}) {
        SCOPED_TRACE(c.hz);
        std::vector<float> heard = silence(0.5);
        append(heard, tone(c.hz, 1.0));
        openWith(heard);
        Log::takeNew();
        seconds(1.2);
        auto lines = Log::takeNew();
        EXPECT_EQ(logged(lines, "record"), c.triggers);
        EXPECT_EQ(SoundAvailabilityDetection::isPlaying, c.triggers);
    }
}

// The same 300 Hz tone triggers a recording in the test above; here only the flag differs. It is
// set after the scene has loaded and before the tone begins.
TEST_F(VoiceCheck, IgnoresTriggersWhileAListenerRecords) {
    std::vector<float> heard = silence(0.5);
    append(heard, tone(300, 1.0));
    openWith(heard);
    SoundAvailabilityDetection::isPlaying = true;  // the pet's loop, or the recorder itself
    Log::takeNew();
    seconds(1.2);
    EXPECT_FALSE(logged(Log::takeNew(), "record"));
}

TEST_F(VoiceCheck, PlaysBackAfterTheTenthQuietCheckAndListensAgain) {
    std::vector<float> heard = silence(0.5);
    append(heard, tone(300, 0.8));
    append(heard, silence(6));
    openWith(heard);
    std::vector<std::string> lines;
    int lastLoud = -1, playFrame = -1;
    // The log is emptied after each single frame, so the frame of "play" is known exactly. The
    // loop ends there, or after 4 s without a playback.
    while (frameCount < 4 * 60 && playFrame < 0) {
        frames(1);
        for (auto& l : Log::takeNew()) {
            if (l == "play") playFrame = frameCount;
            lines.push_back(l);
        }
        if (playFrame < 0 && recognition->LastSamplesVolume() > recognition->averageVolumeBuffer)
            lastLoud = frameCount;
    }
    ASSERT_GT(playFrame, 0);
    // The count that came just before the playback was the tenth.
    auto play = std::find(lines.begin(), lines.end(), "play");
    // Searching backwards from "play" finds the nearest count of ten. The count of nine must be
    // the very next line further back, a distance of 1, so the two counts followed each other with
    // nothing logged between them.
    auto count =
        std::find(std::make_reverse_iterator(play), lines.rend(), "consecutiveNullVoice = 10");
    EXPECT_NE(count, lines.rend());
    EXPECT_EQ(
        std::find(std::make_reverse_iterator(play), lines.rend(), "consecutiveNullVoice = 9") -
            count,
        1)
        << "nine quiet checks went before, without a playback";
    // 46 to 53 frames are about 0.77 to 0.88 s after the last loud measurement.
    EXPECT_GE(playFrame - lastLoud, 46);
    EXPECT_LE(playFrame - lastLoud, 53);
    EXPECT_FALSE(recorder->mute) << "played back, heard";
    // The recording comes back at its own pitch, not raised like the pet's replay.
    EXPECT_FLOAT_EQ(recorder->pitch, 1.0f);
    seconds(2.5);  // the recording's length plus 0.3 s
    auto after = Log::takeNew();
    EXPECT_TRUE(logged(after, "mute"));
    EXPECT_TRUE(logged(after, "record again"));
    EXPECT_FALSE(SoundAvailabilityDetection::isPlaying);
    EXPECT_TRUE(recorder->mute);
}

TEST_F(VoiceCheck, ThePanelRecordsThreeSecondsAndPlaysThemUnmuted) {
    std::vector<float> heard = silence(0.5);
    append(heard, tone(20, 4.0));  // loud but no voice: the sound check stays out of the way
    openWith(heard);
    // This passes the opening half second of silence, so the recording starts inside the hum. The
    // hum lasts until 4.5 s and the recording ends near 3.6 s, so it holds no silence to pull the
    // average down.
    seconds(0.6);
    // The press is only queued here; the panel acts on it when the next frame runs.
    Gui::pressNext("Record");
    frames(1);
    ASSERT_NE(recognition->myClip, nullptr);
    EXPECT_EQ(recognition->myClip->samples(), 3 * 44100);
    seconds(3.1);
    EXPECT_TRUE(logged(Log::takeNew(), "stop"));
    Gui::pressNext("Play");
    frames(2);
    EXPECT_EQ(recorder->clip, recognition->myClip);
    EXPECT_TRUE(recorder->isPlaying());
    EXPECT_FALSE(recorder->mute);
    EXPECT_GT(recognition->GetAveragedVolume(), 0.1f) << "the hum recorded by hand";
    bool labels = false;
    // Only the start of the label is compared, because the number after it changes with the sound.
    for (const auto& item : Gui::items())
        labels = labels || item.text.rfind("Last Samples Vol = ", 0) == 0;
    EXPECT_TRUE(labels);
}

}  // namespace
}  // namespace cubby::test
