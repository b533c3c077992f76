/*
 * Works out the coefficients that the filters in the header run on. Retuning leaves their stored
 * signal state alone, so a filter can be swept while it runs.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>

#include "Track.h"

namespace synth {
namespace {
// Above half the sample rate the sine in the designs turns negative and the filter would blow up.
double clampHz(double hz) {
    return std::clamp(hz, 10.0, kRate * 0.45);
}
}  // namespace

void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::lowpass(double hz, double q) {
    double w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::highpass(double hz, double q) {
    double w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::bandpass(double hz, double q) {
    double w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
    set(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

void Biquad::peak(double hz, double q, double db) {
    // Dividing by 40 gives half the gain, as A counts twice at the centre: for 6 dB, A is about
    // 1.41 and the peak about 2.
    double A = std::pow(10.0, db / 40), w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w);
    double a = std::sin(w) / (2 * q);
    set(1 + a * A, -2 * c, 1 - a * A, 1 + a / A, -2 * c, 1 - a / A);
}

void OnePole::lowpass(double hz) {
    a_ = 1.0 - std::exp(-kTwoPi * clampHz(hz) / kRate);
}

}  // namespace synth
