// Clips opened from a file read their samples on first play and keep 16-bit samples as 16-bit;
// none of that may change a single sample of what the mixer makes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/WavCodec.h"
#include "engine/base/Log.h"
#include "engine/headless/FileCapture.h"

namespace cubby::audio {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder of WAV files, and builds two forms of the same sound: a clip
// opened lazily from a file and one fully decoded to floats. Comparing the mixes of the two shows
// whether lazy loading or 16-bit storage alters the result.
class LazyClip : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's folder.
        dir_ = fs::temp_directory_path() / ("cubby_lazy_clip_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A 16-bit file of a chord with every sample value distinct enough to show an error.
    std::string writeTone(const std::string& name, int channels, int rate, int frames) {
        auto clip = AudioClip::create(name, frames, channels, rate);
        // This is a view into the clip, so writing through it fills the samples that writeWav
        // stores below.
        auto d = clip->data();
        for (int f = 0; f < frames; ++f)
            for (int c = 0; c < channels; ++c) {
                double t = static_cast<double>(f) / rate;
                // Channel 0 carries 330 Hz and channel 1 carries 440 Hz, so swapped channels would
                // show. The two amplitudes add up to at most 0.75, which stays inside full scale.
                d[static_cast<size_t>(f * channels + c)] =
                    static_cast<float>(0.45 * std::sin(2 * std::numbers::pi * (330 + 110 * c) * t) +
                                       0.3 * std::sin(2 * std::numbers::pi * 1234.5 * t));
            }
        std::string path = (dir_ / (name + ".wav")).string();
        // A helper that returns a value cannot use the ASSERT macros, which need a void function,
        // so a failed write is only recorded here.
        EXPECT_TRUE(clip->writeWav(path));
        return path;
    }

    // What a mixer makes of `clip` on one voice (with a one-shot of it on top half-way).
    static std::vector<float> mixOf(std::shared_ptr<AudioClip> clip, float pitch, bool loop) {
        // A new mixer for each call starts every run from the same state, which is what makes two
        // results comparable sample by sample.
        Mixer mixer;
        auto v = mixer.createVoice();
        v->setClip(clip);
        v->setPitch(pitch);
        v->setLoop(loop);
        v->play();
        std::vector<float> out;
        std::vector<float> block(735 * 2);
        for (int i = 0; i < 40; ++i) {
            // Block 10 begins at output frame 7350. A 9000-frame clip at 44100 Hz and pitch 1 is
            // still sounding there, so the two overlap; at pitch 1.6 it ended after 5625 frames
            // and the one-shot sounds alone.
            if (i == 10) v->playOneShot(clip, 0.5f);
            mixer.mix(block.data(), 735, 2);
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    }

    // The same clip fully decoded to floats, the way every clip used to be held.
    static std::shared_ptr<AudioClip> asFloats(const std::string& path) {
        auto clip = AudioClip::loadWav(path);
        EXPECT_TRUE(clip);
        clip->data();  // turns the 16-bit samples into floats for good
        EXPECT_FALSE(clip->is16Bit());
        return clip;
    }

    fs::path dir_;
};

TEST_F(LazyClip, ReadsOnFirstPlayAndMixesExactlyLikeDecodedFloats) {
    struct Case {
        int channels, rate;
        float pitch;
        bool loop;
    };
    // The cases mix mono and stereo, clip rates at and below the mixer's, pitches on both sides of
    // 1, and looping. With 22050 Hz at pitch 0.8 the voice moves 0.4 clip frames per output frame,
    // so most reads fall between two samples.
    const Case cases[] = {
        {1, 44100, 1.0f, false}, {1, 44100, 1.6f, false}, {2, 44100, 1.0f, true},
        {2, 22050, 0.8f, false}, {1, 32000, 1.6f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.rate) +
                     " Hz, pitch " + std::to_string(c.pitch));
        const std::string path = writeTone("tone", c.channels, c.rate, 9000);
        auto lazy = AudioClip::openWav(path);
        ASSERT_TRUE(lazy);
        EXPECT_EQ(lazy->samples(), 9000) << "the length is known before the samples are read";
        EXPECT_EQ(lazy->channels(), c.channels);
        EXPECT_EQ(lazy->frequency(), c.rate);
        // These two checks have to come before mixOf, because the first play is what loads the
        // samples.
        EXPECT_FALSE(lazy->isLoaded());
        EXPECT_EQ(lazy->sampleBytes(), 0u);

        const std::vector<float> got = mixOf(lazy, c.pitch, c.loop);
        EXPECT_TRUE(lazy->is16Bit()) << "the first play read the samples, as 16-bit";
        // Two bytes per sample: 18000 for a mono case and 36000 for a stereo one.
        EXPECT_EQ(lazy->sampleBytes(), size_t(9000) * size_t(c.channels) * 2);

        const std::vector<float> want = mixOf(asFloats(path), c.pitch, c.loop);
        ASSERT_EQ(got.size(), want.size());
        size_t differing = 0;
        // Each unequal pair adds one, so a failure reports how many samples differ instead of
        // printing two long vectors.
        for (size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
        EXPECT_EQ(differing, 0u) << "every mixed sample is the same to the last bit";
    }
}

TEST_F(LazyClip, SixteenBitSamplesReadBackAsTheDecoderReadsThem) {
    const std::string path = writeTone("read", 2, 44100, 500);
    auto lazy = AudioClip::openWav(path);
    auto floats = asFloats(path);
    ASSERT_TRUE(lazy);
    // 500 stereo frames hold 1000 interleaved values.
    std::vector<float> a(1000), b(1000);
    ASSERT_TRUE(lazy->getData(a.data(), a.size(), 0));
    ASSERT_TRUE(floats->getData(b.data(), b.size(), 0));
    EXPECT_EQ(a, b);
    EXPECT_EQ(lazy->sample(123, 1), floats->sample(123, 1));
    EXPECT_TRUE(lazy->is16Bit()) << "reading samples keeps them 16-bit";

    // Writing into a 16-bit clip turns it into floats first; nothing else changes.
    const float one = 0.25f;
    // The offset counts frames, not single values: in this stereo clip, offset 10 lands on frame
    // 10, channel 0.
    ASSERT_TRUE(lazy->setData(&one, 1, 10));
    EXPECT_FALSE(lazy->is16Bit());
    EXPECT_EQ(lazy->sample(10, 0), 0.25f);
    EXPECT_EQ(lazy->sample(11, 0), floats->sample(11, 0));
}

TEST_F(LazyClip, BrokenFilesAreRefusedAtOnceAndAVanishedFilePlaysSilence) {
    Log::setEcho(false);
    // Drains lines left by earlier code, so that the counts below cover this test alone.
    Log::takeNew();
    {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before openWav looks at it.
        std::ofstream(dir_ / "junk.wav") << "this is not a sound";
        EXPECT_FALSE(AudioClip::openWav((dir_ / "junk.wav").string()));
        EXPECT_FALSE(AudioClip::openWav((dir_ / "missing.wav").string()));
        auto lines = Log::takeNew();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("not a RIFF/WAVE file"), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find("missing.wav"), std::string::npos) << lines[1];
    }
    const std::string path = writeTone("gone", 1, 44100, 2000);
    auto clip = AudioClip::openWav(path);
    ASSERT_TRUE(clip);
    // The file disappears between opening, which needed only its header, and the first play, which
    // needs its samples.
    fs::remove(path);
    const std::vector<float> out = mixOf(clip, 1.0f, false);
    for (float s : out) ASSERT_EQ(s, 0.0f);
    auto lines = Log::takeNew();
    // mixOf starts the clip twice, once with play and once as a one-shot, yet the failed read may
    // be reported only once.
    ASSERT_EQ(lines.size(), 1u) << "one line, when the samples were wanted";
    EXPECT_NE(lines[0].find("gone.wav"), std::string::npos) << lines[0];
    // The length taken from the header stays valid even though the samples could not be read.
    EXPECT_EQ(clip->samples(), 2000);
    Log::setEcho(true);
}

TEST_F(LazyClip, AHeaderIsLookedForInTheFirst64KBOfTheFileAndNoFurther) {
    // A large chunk before the format, as some editors write: found while the samples start
    // within the first 64 KB, refused (with the limit named) past them, by the sound loader and
    // the microphone alike; the rest of the file is never read to look for it.
    const std::string plain = writeTone("long", 1, 44100, 300);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(WavCodec::readFile(plain, bytes, error));
    Log::setEcho(false);
    for (uint32_t pad : {10000u, 60000u, 70000u}) {
        SCOPED_TRACE(pad);
        std::vector<uint8_t> padded(bytes.begin(), bytes.begin() + 12);
        padded.insert(padded.end(), {'J', 'U', 'N', 'K'});
        for (int i = 0; i < 4; ++i) padded.push_back(static_cast<uint8_t>(pad >> (8 * i)));
        padded.insert(padded.end(), pad, 0);
        padded.insert(padded.end(), bytes.begin() + 12, bytes.end());
        const std::string path = (dir_ / "padded.wav").string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(padded.data()), std::streamsize(padded.size()));
        Log::takeNew();
        auto lazy = AudioClip::openWav(path);
        headless::FileCapture mic;
        std::string why;
        const bool heard = mic.play(path, &why);
        if (pad + 8 + 44 <= WavCodec::kMaxHeaderBytes) {
            ASSERT_TRUE(lazy);
            EXPECT_EQ(lazy->samples(), 300);
            EXPECT_EQ(mixOf(lazy, 1.0f, false), mixOf(asFloats(plain), 1.0f, false));
            EXPECT_TRUE(heard) << why;
            EXPECT_EQ(mic.remaining(), 300);
        } else {
            EXPECT_FALSE(lazy);
            EXPECT_FALSE(heard);
            EXPECT_NE(why.find("first 64 KB"), std::string::npos) << why;
            auto lines = Log::takeNew();
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_NE(lines[0].find("first 64 KB"), std::string::npos) << lines[0];
        }
    }
    Log::setEcho(true);
}

}  // namespace
}  // namespace cubby::audio
