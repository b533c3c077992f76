// The master limiter: nothing the mixer writes passes -1 dBFS, whatever the voices add up to;
// a mix below that passes sample for sample; the gain comes back after a loud moment. And the
// game's loudest moments, run headless through --audio-out, stay under -0.5 dBFS with no
// sample at full scale (the fairy game's play press and first flight over its music reached
// 0 dBFS before).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "ToneClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace cubby::audio {
namespace {

// Pulls the mix in blocks of 735 frames, a sixtieth of a second, with a shorter last block when
// frames is not a multiple. The result is interleaved. Voices and limiter keep their state between
// calls, so successive calls on one mixer give consecutive stretches of sound.
std::vector<float> mixAll(Mixer& mixer, int frames, int channels) {
    std::vector<float> out(static_cast<size_t>(frames * channels));
    for (int at = 0; at < frames; at += 735) {
        const int n = std::min(735, frames - at);
        mixer.mix(out.data() + static_cast<size_t>(at * channels), n, channels);
    }
    return out;
}

// Takes the largest magnitude over all channels together; an empty vector gives 0.
float peakOf(const std::vector<float>& v) {
    float m = 0;
    for (float s : v) m = std::max(m, std::fabs(s));
    return m;
}

// The value may lie beyond full scale, as the 3.0 and 2.0 used below do, because a created clip
// holds floats. The sudden start gives the limiter no gentle rise to follow.
std::shared_ptr<AudioClip> constantClip(float value, int frames) {
    auto clip = AudioClip::create("dc", frames, 1, Mixer::kRate);
    std::fill(clip->data().begin(), clip->data().end(), value);
    return clip;
}

// Checks from both sides: a peak over the ceiling means the limiter let something through, and a
// peak under 99% of it means the gain was cut further than the mix required.
TEST(Limiter, NoMixPassesTheCeilingAndALoudOneIsHeldRightAtIt) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<AudioClip>> voices;
    };
    const int n = Mixer::kRate / 2;
    // Each case adds up to more than the ceiling. The two tones in phase reach 2.0, the pair at
    // 0.7 can approach 1.4, and eight tones at the default amplitude of 0.5 can approach 4.0.
    const Case cases[] = {
        {"two full-scale tones in phase",
         {test::sineClip(440, n, Mixer::kRate, 1.0f), test::sineClip(440, n, Mixer::kRate, 1.0f)}},
        {"a tone over a click",
         {test::sineClip(220, n, Mixer::kRate, 0.7f), test::sineClip(3000, n, Mixer::kRate, 0.7f)}},
        {"a step from silence to three times full scale", {constantClip(3.0f, n)}},
        {"eight voices of a chord",
         {test::sineClip(262, n), test::sineClip(330, n), test::sineClip(392, n),
          test::sineClip(523, n), test::sineClip(659, n), test::sineClip(784, n),
          test::sineClip(1047, n), test::sineClip(1319, n)}},
    };
    for (const Case& c : cases) {
        for (int channels : {1, 2}) {
            SCOPED_TRACE(std::string(c.what) + (channels == 1 ? ", mono" : ", stereo"));
            // A new mixer for each case and channel count keeps gain reduction from one run out of
            // the next.
            Mixer mixer;
            std::vector<std::shared_ptr<Voice>> voices;
            for (const auto& clip : c.voices) {
                voices.push_back(mixer.createVoice());
                voices.back()->setClip(clip);
                voices.back()->play();
            }
            const auto out = mixAll(mixer, n, channels);
            EXPECT_LE(peakOf(out), Limiter::kCeiling);
            EXPECT_GT(peakOf(out), 0.99f * Limiter::kCeiling) << "limited, not crushed";
        }
    }
}

// The timeline is 0.5 s of tone alone, 50 ms with the bang on top, 0.1 s just after it, then one
// more second. The tone lasts 2 s, so it is still sounding at the end, and its own samples serve
// as the expected output.
TEST(Limiter, AQuietMixPassesUntouchedAndTheGainComesBackAfterALoudMoment) {
    Mixer mixer;
    const int n = Mixer::kRate * 2;
    auto tone = test::sineClip(440, n, Mixer::kRate, 0.5f);
    auto bang = constantClip(2.0f, Mixer::kRate / 20);
    auto voice = mixer.createVoice();
    voice->setClip(tone);
    voice->play();
    auto out = mixAll(mixer, Mixer::kRate / 2, 1);
    // The comparison is exact, so even a gain a hair below 1 fails here. Every seventh sample is
    // enough to visit many phases of the tone.
    for (int i = 0; i < Mixer::kRate / 2; i += 7)
        ASSERT_EQ(out[static_cast<size_t>(i)], tone->data()[static_cast<size_t>(i)]) << i;

    // A loud moment of 50 ms over it, then the tone alone again.
    auto other = mixer.createVoice();
    other->setClip(bang);
    other->play();
    out = mixAll(mixer, Mixer::kRate / 20, 1);
    EXPECT_LE(peakOf(out), Limiter::kCeiling);
    out = mixAll(mixer, Mixer::kRate / 10, 1);
    // The tone frame behind out[50]: 22050 before the bang, 2205 during it, then 50 more, which is
    // 24305.
    const size_t at = static_cast<size_t>(Mixer::kRate / 2 + Mixer::kRate / 20) + 50;
    EXPECT_LT(std::fabs(out[50]), 0.5f * std::fabs(tone->data()[at]) + 1e-3f)
        << "just after the bang the tone is still held down";
    out = mixAll(mixer, Mixer::kRate, 1);  // a second after the bang the gain is back
    // This block starts 0.5 + 0.05 + 0.1 = 0.65 s into the tone, at frame 28665. Only its last
    // tenth is compared, from 1.0 s after the end of the bang, where the gain has to be back to
    // exactly 1.
    const size_t from = static_cast<size_t>(Mixer::kRate * 13 / 20);
    for (int i = Mixer::kRate * 9 / 10; i < Mixer::kRate; i += 7)
        ASSERT_EQ(out[static_cast<size_t>(i)], tone->data()[from + static_cast<size_t>(i)]) << i;
}

// The game itself ----------------------------------------------------------------------------

namespace fs = std::filesystem;

// Runs the built game once per script in a process of its own, then measures the WAV it wrote. The
// limits are therefore tested on the recorded result, after conversion for the file, and not on
// the mixer's floats.
TEST(LoudScenes, StayUnderHalfADecibelBelowFullScale) {
    struct Case {
        const char* name;
        const char* script;
    };
    // The fairy press and first flight at the moments of the music that clipped before.
    const char* fairy =
        "scene FairyGame\nwait %s\ntap \"UICanvas/MainPanel/Button - Play\"\nwait 0.5\n"
        "tap UICanvas/GamePlayUI/TapArea\nwait 0.5\n";
    auto fairyAt = [fairy](const char* t) {
        std::string s = fairy;
        s.replace(s.find("%s"), 2, t);
        return s;
    };
    // These strings must outlive the cases array, which keeps only the pointers from c_str().
    const std::string fairy1 = fairyAt("1.34"), fairy2 = fairyAt("4.06");
    const Case cases[] = {
        {"fairy-1", fairy1.c_str()},
        {"fairy-2", fairy2.c_str()},
        {"bubble-pop",
         "scene MiniGame2\nwait 2.5\ntap //Bubble3\nwait 0.3\ntap //Bubble5\nwait 0.3\n"
         "tap Thing1\nwait 1.5\n"},
        {"title", "store set Sound 1\nstore set MyCoins 100\nscene MainScene\nwait 3\n"},
    };
    // The process id keeps test runs going on at the same time out of each other's directories.
    const fs::path dir =
        fs::temp_directory_path() / ("cubby-loud-scenes-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path script = dir / (std::string(c.name) + ".cubby");
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the game starts.
        std::ofstream(script) << c.script;
        const std::string out = (dir / (std::string(c.name) + ".wav")).string();
        const std::string log = (dir / (std::string(c.name) + ".txt")).string();
        // The dummy SDL driver needs no sound hardware, the fixed seed makes runs repeatable, and
        // a data directory per case keeps one scene's store from reaching the next. The quotes let
        // the paths hold spaces.
        const std::string run = "SDL_AUDIODRIVER=dummy '" CUBBY_BIN_DIR
                                "/cubby' --headless --seed 1 --data-dir '" +
                                (dir / c.name).string() + "' --audio-out '" + out + "' --script '" +
                                script.string() + "' > '" + log + "' 2>&1";
        // A failed assertion returns before the final remove_all, so the log named in the message
        // is still there to read.
        ASSERT_EQ(std::system(run.c_str()), 0) << "see " << log;
        auto clip = AudioClip::loadWav(out);
        ASSERT_TRUE(clip);
        float peak = 0;
        int fullScale = 0;
        for (int f = 0; f < clip->samples(); ++f)
            for (int ch = 0; ch < clip->channels(); ++ch) {
                const float s = std::fabs(clip->sample(f, ch));
                peak = std::max(peak, s);
                // One step below 1.0 on a 16-bit scale, the highest positive value such a sample
                // can hold.
                if (s >= 32767.0f / 32768.0f) ++fullScale;
            }
        // As amplitudes the two limits are about 0.944 and 0.251. A silent file gives minus
        // infinity, which would pass the first check but fails the second.
        EXPECT_LT(20 * std::log10(peak), -0.5) << "peak in dBFS";
        EXPECT_GT(20 * std::log10(peak), -12) << "the scene was heard at all";
        EXPECT_EQ(fullScale, 0);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cubby::audio
