// Windowed magnitude spectrum of a stretch of samples, with KissFFT.
//
// How bins map to frequency: for `bins` = n (a power of two from 64 to 8192) the spectrum is
// taken over the latest 2n samples, so bin k (0 <= k < n) holds frequency k * rate / (2n) Hz,
// where rate is the rate of the samples (the mixer's 44100 Hz for a voice's output). The bins
// thus run from 0 Hz up to just below the Nyquist frequency, each rate / (2n) wide (2.69 Hz for
// 8192 bins at 44100 Hz). A sine of amplitude A whose frequency sits on a bin centre reads about
// A in that bin (the magnitude is scaled by 2 / sum of the window), whatever the window.
#pragma once

#include <span>

namespace cubby::audio {

/// The windows applied before the transform. They are the periodic forms (denominator 2n), the
/// usual choice for spectral analysis.
enum class FftWindow {
    Rectangular,
    Triangle,
    Hamming,
    Hanning,
    Blackman,
    BlackmanHarris,
};

class Spectrum {
  public:
    static constexpr int kMinBins = 64;
    static constexpr int kMaxBins = 8192;

    /// True when `bins` is a power of two from 64 to 8192.
    static bool validBinCount(int bins);

    /// Fills `out` (n values) from `samples` (2n values, oldest first). `out.size()` must be a
    /// valid bin count and `samples.size()` twice that; other sizes leave `out` at zero.
    /// Not thread-safe: transform plans are cached for the main loop.
    static void compute(std::span<const float> samples, FftWindow window, std::span<float> out);

    /// Index of the largest bin, scanning from `firstBin` upwards. A later bin wins only when it
    /// is strictly larger, so ties keep the lowest bin; the result is 0 when no bin from
    /// `firstBin` on is above 0. The voice check skips bin 0 (DC) with firstBin = 1.
    static int peakBin(std::span<const float> bins, int firstBin = 1);

    /// Centre frequency of bin k for `bins` bins over samples at `rate` Hz.
    static double binFrequency(int k, int bins, int rate) {
        return static_cast<double>(k) * rate / (2.0 * bins);
    }
};

}  // namespace cubby::audio
