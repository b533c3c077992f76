/*
 * Checks AudioClip's WAV reading and writing: byte images assembled here go through fromWavBytes,
 * and clips saved by writeWav come back through loadWav. Failures are judged by the text they
 * leave in Log, so a test turns the echo off and empties the collected lines before it counts new
 * ones. Log is shared by the whole process, which is why the echo is switched on again afterwards.
 * The last test needs no WAV data and covers the clip's own sample access and the limits on
 * creating one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "engine/base/Log.h"

namespace cubby::audio {
namespace {

namespace fs = std::filesystem;

// Builds a WAV image by hand, so the reader is checked against the format, not against our own
// writer.
std::vector<uint8_t> wavImage(uint16_t format, int channels, int rate, int bits,
                              const std::vector<uint8_t>& data, bool extensible = false) {
    std::vector<uint8_t> out;
    // Appends the low bytes of v, lowest first: put(0x1234, 2) adds 0x34 and then 0x12. Higher
    // bytes are dropped.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    uint32_t fmtSize = extensible ? 40 : 16;
    tag("RIFF");
    // The RIFF size counts everything after itself: the WAVE tag, then 8 header bytes and a body
    // for each chunk. With a plain fmt chunk and 4 data bytes that is 4 + 24 + 14 + 12 = 54.
    put(4 + 8 + fmtSize + 8 + 6 + 8 + static_cast<uint32_t>(data.size()), 4);
    tag("WAVE");
    tag("LIST");  // an unrelated chunk first, with odd size and padding
    // The size says 5 but 6 bytes follow, since RIFF pads chunks to an even length. A reader that
    // skips only 5 lands on the pad byte and misses the fmt chunk.
    put(5, 4);
    out.insert(out.end(), {'h', 'e', 'l', 'l', 'o', 0});
    tag("fmt ");
    put(fmtSize, 4);
    put(extensible ? 0xFFFE : format, 2);
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate * channels * bits / 8), 4);
    put(static_cast<uint32_t>(channels * bits / 8), 2);
    put(static_cast<uint32_t>(bits), 2);
    if (extensible) {
        // The 22 bytes to come are the valid bits (2), the speaker mask (4) and the GUID (16).
        // With the 16 plain bytes and this field they make 40.
        put(22, 2);
        put(static_cast<uint32_t>(bits), 2);
        put(channels == 1 ? 4 : 3, 4);
        put(format, 2);  // the sub-format GUID starts with the format code
        out.insert(out.end(), {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71});
    }
    tag("data");
    // No pad byte is written after the payload, so callers pass an even number of bytes.
    put(static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

struct FormatCase {
    const char* what;
    uint16_t format;
    int bits;
    bool extensible;
    std::vector<uint8_t> data;  // two frames of stereo: (-1 or min, half) and (0, max)
    std::vector<float> expected;
    float tolerance;
};

TEST(Wav, DecodesEverySupportedSampleFormat) {
    // Integer samples are divided by half their range, so the minimum is exactly -1 and the
    // maximum falls one step short of 1. 8-bit data is unsigned around 128: 192 gives (192 - 128)
    // / 128 = 0.5. At 24 and 32 bits the missing step is smaller than the tolerance.
    const FormatCase cases[] = {
        {"8-bit", 1, 8, false, {0, 192, 128, 255}, {-1.0f, 0.5f, 0.0f, 127 / 128.0f}, 1e-6f},
        {"16-bit",
         1,
         16,
         false,
         {0x00, 0x80, 0x00, 0x40, 0, 0, 0xFF, 0x7F},
         {-1.0f, 0.5f, 0.0f, 32767 / 32768.0f},
         1e-6f},
        {"24-bit",
         1,
         24,
         false,
         {0, 0, 0x80, 0, 0, 0x40, 0, 0, 0, 0xFF, 0xFF, 0x7F},
         {-1.0f, 0.5f, 0.0f, 1.0f},
         1e-6f},
        {"32-bit",
         1,
         32,
         false,
         {0, 0, 0, 0x80, 0, 0, 0, 0x40, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F},
         {-1.0f, 0.5f, 0.0f, 1.0f},
         1e-6f},
        {"float",
         3,
         32,
         false,
         {0, 0, 0x80, 0xBF, 0, 0, 0, 0x3F, 0, 0, 0, 0, 0, 0, 0x80, 0x3F},
         {-1.0f, 0.5f, 0.0f, 1.0f},
         0.0f},
        {"extensible 16-bit",
         1,
         16,
         true,
         {0x00, 0x80, 0x00, 0x40, 0, 0, 0xFF, 0x7F},
         {-1.0f, 0.5f, 0.0f, 32767 / 32768.0f},
         1e-6f},
    };
    for (const FormatCase& c : cases) {
        auto image = wavImage(c.format, 2, 22050, c.bits, c.data, c.extensible);
        auto clip = AudioClip::fromWavBytes(image, "x", c.what);
        ASSERT_TRUE(clip) << c.what;
        EXPECT_EQ(clip->channels(), 2) << c.what;
        EXPECT_EQ(clip->frequency(), 22050) << c.what;
        ASSERT_EQ(clip->samples(), 2) << c.what;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(clip->data()[i], c.expected[i], c.tolerance) << c.what << " sample " << i;
        }
    }
}

TEST(Wav, BrokenFilesGiveNoClipAndSayWhy) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* mention;
    };
    std::vector<uint8_t> sixteen = wavImage(1, 1, 44100, 16, {1, 0, 2, 0});
    // Twelve bytes are the 8-byte chunk header and two 16-bit samples. The RIFF size still counts
    // them.
    std::vector<uint8_t> noData(sixteen.begin(), sixteen.end() - 12);  // drop the data chunk
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF"},
        {"adpcm", wavImage(2, 1, 44100, 4, {1, 2, 3, 4}), "not PCM or float"},
        {"12-bit", wavImage(1, 1, 44100, 12, {1, 2, 3, 4}), "12-bit"},
        {"six channels", wavImage(1, 6, 44100, 16, std::vector<uint8_t>(24)), "6 channels"},
        {"no data", noData, "no data chunk"},
        {"silly rate", wavImage(1, 1, 10, 16, {1, 0}), "sample rate"},
    };
    Log::setEcho(false);
    // Lines left by earlier tests must go first, or the first case would count more than one.
    Log::takeNew();
    for (const Case& c : cases) {
        EXPECT_FALSE(AudioClip::fromWavBytes(c.bytes, "x", c.what)) << c.what;
        auto lines = Log::takeNew();
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_NE(lines[0].find(c.what), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.mention), std::string::npos) << lines[0];
    }
    EXPECT_FALSE(AudioClip::loadWav("/nonexistent/folder/sound.wav"));
    EXPECT_NE(Log::takeNew().at(0).find("/nonexistent/folder/sound.wav"), std::string::npos);
    Log::setEcho(true);
}

TEST(Wav, TruncatedDataIsUsedAsFarAsItGoes) {
    auto image = wavImage(1, 1, 44100, 16, {0x00, 0x40, 0x00, 0x20, 0x00, 0x10});
    // Three of the six data bytes remain, though the header still promises six: one whole sample,
    // 0x4000 = 16384 / 32768 = 0.5, and a stray byte.
    image.resize(image.size() - 3);  // half of the last sample gone too
    Log::setEcho(false);
    auto clip = AudioClip::fromWavBytes(image, "cut", "cut.wav");
    Log::setEcho(true);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 1);
    EXPECT_FLOAT_EQ(clip->data()[0], 0.5f);
}

TEST(Wav, WrittenFilesReadBackUnchanged) {
    fs::path dir = fs::temp_directory_path() / "cubby_wav_test";
    fs::create_directories(dir);
    for (bool asFloat : {false, true}) {
        for (int channels : {1, 2}) {
            auto clip = AudioClip::create("t", 1000, channels, 32000);
            for (size_t i = 0; i < clip->data().size(); ++i) {
                // 16-bit values exactly, so the PCM round trip is lossless too
                clip->data()[i] = std::round(std::sin(i * 0.01) * 30000) / 32768.0f;
            }
            clip->data()[3] = 1.5f;  // out of range: clamped on the way out
            std::string path = (dir / "t.wav").string();
            ASSERT_TRUE(clip->writeWav(path, asFloat));
            auto back = AudioClip::loadWav(path);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->name(), "t");
            EXPECT_EQ(back->channels(), channels);
            EXPECT_EQ(back->frequency(), 32000);
            ASSERT_EQ(back->samples(), 1000);
            // One 16-bit step of slack, because PCM can store no more than 32767 / 32768.
            EXPECT_NEAR(back->data()[3], 1.0f, 1.0f / 32768);
            for (size_t i = 0; i < clip->data().size(); ++i) {
                if (i != 3) {
                    ASSERT_EQ(back->data()[i], clip->data()[i]) << i;
                }
            }
        }
    }
    fs::remove_all(dir);
}

TEST(AudioClip, GetAndSetDataWrapRoundTheEnd) {
    auto clip = AudioClip::create("c", 4, 1, 44100);
    const float in[] = {1, 2, 3};
    // Starting at index 3, the 1 fills the last place and the 2 and 3 wrap to indexes 0 and 1.
    // Index 2 keeps its initial 0.
    ASSERT_TRUE(clip->setData(in, 3, 3));
    float out[4];
    ASSERT_TRUE(clip->getData(out, 4, 0));
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{2, 3, 0, 1}));
    // Only the run wraps, not its start: an offset equal to the clip's length is refused.
    EXPECT_FALSE(clip->getData(out, 1, 4));
    EXPECT_FLOAT_EQ(clip->length(), 4 / 44100.0f);
    Log::setEcho(false);
    EXPECT_FALSE(AudioClip::create("bad", 0, 1, 44100));
    EXPECT_FALSE(AudioClip::create("bad", 10, 1, 50));
    Log::setEcho(true);
}

}  // namespace
}  // namespace cubby::audio
