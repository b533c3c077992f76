// The sounds the build synthesises: every one the content can name exists and is fit to play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"

namespace cubby::audio {
namespace {

// Both bounds are inclusive. The name is the WAV file's stem and also the test's suffix, so it
// must be unique and hold only letters, digits or underscores.
struct Expected {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

// Instrument performances run 6 to 12 s; the alphabet song covers 26 letters 0.8 s apart.
const Expected kSounds[] = {
    {"snoring", 1, 6},
    {"fart", 0.3, 3},
    {"yippee", 0.3, 2},
    {"brush", 0.5, 4},
    {"tickling", 0.5, 3},
    {"feetJump", 0.2, 2},
    {"loo", 0.5, 5},
    {"jump", 0.2, 2},
    {"flush", 1, 5},
    {"gym", 2, 10},
    {"slap", 0.05, 1},
    {"punch", 0.05, 1},
    {"dance", 4, 16},
    {"headhit", 0.5, 3},
    {"wakeUp", 0.5, 4},
    {"towel", 0.3, 3},
    {"ball", 0.3, 3},
    {"violin", 6, 12},
    {"drums", 6, 12},
    {"synthesizer", 6, 12},
    {"guitar", 6, 12},
    {"trumpet", 6, 12},
    {"whistle", 6, 12},
    {"harp", 6, 12},
    {"piano", 6, 12},
    {"saxophone", 6, 12},
    {"xylophone", 6, 12},
    {"mixer", 6, 12},
    {"balaphone", 6, 12},
    {"sing", 6, 12},
    {"flute", 6, 12},
    {"titleMusic", 8, 30},
    {"bedroomAmbient", 8, 30},
    {"mainRoomMusic", 8, 16},
    {"bathRoomMusic", 8, 16},
    {"gymMusic", 8, 16},
    {"playGroundMusic", 8, 16},
    {"alphabetSong", 20.8, 30},
    {"tvSwitch", 0.05, 1},
    {"clockRing", 0.5, 4},
    {"toySqueak", 0.1, 1},
    {"toyBounce", 0.1, 1.5},
    {"birdTweet", 0.2, 2},
    {"eggCrack", 0.1, 1.5},
    {"splash", 0.2, 2},
    {"waterLoop", 2, 8},
    {"showerLoop", 2, 8},
    {"soapFoam", 0.2, 2},
    {"doorSlide", 0.5, 2},
    {"coinPickup", 0.1, 1},
    {"buttonClick", 0.02, 0.5},
    {"gymBallBoing", 0.2, 1.5},
    {"kettlebellClonk", 0.2, 1.5},
    {"dumbbellClank", 0.2, 1.5},
    {"lampClick", 0.1, 1},
    {"rockKnock", 0.1, 1},
    {"pictureCreak", 0.2, 1.5},
    {"sofaPoof", 0.1, 1},
    {"jumperSfx0", 0.05, 1},
    {"jumperSfx1", 0.1, 2},
    {"jumperSfx2", 0.5, 4},
    {"jumperSfx3", 0.3, 3},
    {"jumperSfx4", 0.3, 3},
    {"ninjaHit", 0.1, 1},
    {"ninjaMusic", 6, 30},
    {"fairyMusic", 6, 30},
    {"fairyFlight", 0.2, 2},
    {"fairyWin", 0.5, 4},
    {"fairyClick", 0.05, 1},
    {"jumperBreak", 0.2, 2},
    {"jumperPickup", 0.2, 3},
    {"jumperBuzz", 1, 4},
    {"jumperMusic", 6, 30},
};

// Full scale, 1.0, gives 0 dB and 0.5 gives about -6 dB. The floor of 1e-9 keeps the logarithm
// finite for silence, which comes out as -180 dB.
double dbfs(float amplitude) {
    return 20.0 * std::log10(std::max(amplitude, 1e-9f));
}

// Runs once for each row of kSounds, so one bad sound fails under its own name and does not hide
// the others.
class GeneratedSound : public ::testing::TestWithParam<Expected> {};

TEST_P(GeneratedSound, IsMonoFullRateAtTheRightLevelAndStartsAndEndsQuietly) {
    const Expected& e = GetParam();
    std::string path = std::string(CUBBY_BIN_DIR) + "/content/sounds/" + e.name + ".wav";
    auto clip = AudioClip::loadWav(path);
    // ASSERT, because everything below dereferences the clip.
    ASSERT_TRUE(clip) << path << " was not generated";
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_GE(clip->length(), e.minSeconds);
    EXPECT_LE(clip->length(), e.maxSeconds);

    auto d = clip->data();
    float peak = 0;
    double energy = 0;
    for (float s : d) {
        peak = std::max(peak, std::abs(s));
        // Widened to double before multiplying: a 12 s sound adds up 529,200 squares, and a float
        // sum would lose the small ones.
        energy += static_cast<double>(s) * s;
    }
    // The factor is 10, not 20, because this is the mean of squares and no root has been taken.
    // The added 1e-20 keeps pure silence finite, at -200 dB; the -40 dB limit below matches an RMS
    // of 0.01.
    double rmsDb = 10.0 * std::log10(energy / static_cast<double>(d.size()) + 1e-20);
    EXPECT_GT(rmsDb, -40.0) << "not silent";
    // In amplitude the peak must lie between about 0.50 and 0.89: loud enough to be heard, with
    // headroom left before clipping.
    EXPECT_GE(dbfs(peak), -6.0);
    EXPECT_LE(dbfs(peak), -1.0);

    // No click: the first and last samples are near zero and the ends rise and fall gently.
    EXPECT_LT(std::abs(d.front()), 0.01f);
    EXPECT_LT(std::abs(d.back()), 0.01f);
    // 16 samples are about 0.36 ms at 44,100 Hz. With i = 0 the second check reads the very last
    // sample and then walks backwards. ASSERT stops at the first loud sample, so one click does
    // not print up to 32 failures.
    for (size_t i = 0; i < 16; ++i) {
        ASSERT_LT(std::abs(d[i]), 0.1f) << "sample " << i;
        ASSERT_LT(std::abs(d[d.size() - 1 - i]), 0.1f) << "sample " << i << " from the end";
    }
}

// Names each test after its sound instead of its row number, for example ending in "/snoring", so
// a single sound can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(EverySound, GeneratedSound, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cubby::audio
