/*
 * Checks the spectrum code with inputs whose answers can be worked out by hand: pure tones,
 * written-out bin values and bin counts outside the accepted range. compute() is given twice as
 * many samples as there are output bins, so bin k stands for k * 44100 / (2 * bins) Hz. peakBin()
 * then turns the filled bins into the index of the loudest one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Spectrum.h"

namespace cubby::audio {
namespace {

std::vector<float> sine(double hz, int count, float amplitude = 0.5f, int rate = 44100) {
    std::vector<float> v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        v[static_cast<size_t>(i)] =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
    }
    return v;
}

class SpectrumOfOneKilohertz : public ::testing::TestWithParam<int> {};

TEST_P(SpectrumOfOneKilohertz, PeaksAtTheBinNearestTheTone) {
    const int bins = GetParam();
    auto samples = sine(1000.0, 2 * bins);
    for (FftWindow w : {FftWindow::BlackmanHarris, FftWindow::Hanning, FftWindow::Rectangular}) {
        std::vector<float> out(static_cast<size_t>(bins));
        Spectrum::compute(samples, w, out);
        // With 64 bins the tone falls at 2.90 and rounds to bin 3; with 8192 it falls at 371.52
        // and rounds to 372.
        int expected = static_cast<int>(std::lround(1000.0 * 2 * bins / 44100.0));
        EXPECT_EQ(Spectrum::peakBin(out), expected) << bins << " bins, window " << int(w);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBinCount, SpectrumOfOneKilohertz,
                         ::testing::Values(64, 128, 256, 512, 1024, 2048, 4096, 8192));

TEST(Spectrum, ABinCentredSineReadsItsAmplitude) {
    const int bins = 1024;
    // Exactly 100 periods fit in the 2048 samples, so even the rectangular window does not spread
    // the tone into other bins.
    const double hz = 100 * 44100.0 / (2 * bins);  // exactly bin 100
    auto samples = sine(hz, 2 * bins, 0.3f);
    for (FftWindow w : {FftWindow::Rectangular, FftWindow::Triangle, FftWindow::Hamming,
                        FftWindow::Hanning, FftWindow::Blackman, FftWindow::BlackmanHarris}) {
        std::vector<float> out(bins);
        Spectrum::compute(samples, w, out);
        // The same amplitude is expected from each window, so the result must be scaled to make up
        // for what the window takes away.
        EXPECT_NEAR(out[100], 0.3f, 0.003f) << "window " << int(w);
    }
}

TEST(Spectrum, BlackmanHarrisKeepsLeakageFarFromThePeakLow) {
    const int bins = 4096;
    auto samples = sine(1234.5, 2 * bins);
    std::vector<float> out(bins);
    Spectrum::compute(samples, FftWindow::BlackmanHarris, out);
    int peak = Spectrum::peakBin(out);
    for (int k = 1; k < bins; ++k) {
        // Eight bins on each side leave room for the window's wide main lobe; beyond that the
        // level must be 80 dB below the peak.
        if (std::abs(k - peak) > 8) {
            ASSERT_LT(out[k], out[peak] * 1e-4f) << "bin " << k;
        }
    }
}

TEST(Spectrum, PeakBinTiesKeepTheLowestAndSkipsTheFirstBin) {
    struct Case {
        std::vector<float> bins;
        int firstBin;
        int expected;
    };
    const Case cases[] = {
        {{9, 1, 5, 5, 2}, 1, 2},  // bin 0 is skipped; the tie between 2 and 3 keeps 2
        {{0, 3, 3, 3}, 1, 1},     // a flat run keeps its first bin
        {{0, 0, 0, 0}, 1, 0},     // nothing above zero gives 0
        {{-1, -2, -0.5f}, 1, 0},  // negative values never win
        {{4, 1, 2}, 0, 0},        // from bin 0 when asked
        {{0, 1, 2, 7}, 1, 3},     // the last bin counts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Spectrum::peakBin(c.bins, c.firstBin), c.expected);
    }
}

TEST(Spectrum, BinCountsMustBePowersOfTwoInRange) {
    // 32 and 16384 are powers of two just outside the range of 64 to 8192, while 1000 is inside it
    // but no power of two.
    EXPECT_FALSE(Spectrum::validBinCount(32));
    EXPECT_FALSE(Spectrum::validBinCount(1000));
    EXPECT_FALSE(Spectrum::validBinCount(16384));
    EXPECT_TRUE(Spectrum::validBinCount(64));
    EXPECT_TRUE(Spectrum::validBinCount(8192));
    // The output starts at one, so the zeros expected below prove that compute cleared it for the
    // refused count.
    std::vector<float> out(1000, 1.0f);
    Spectrum::compute(sine(1000, 2000), FftWindow::Hanning, out);
    for (float v : out) ASSERT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace cubby::audio
