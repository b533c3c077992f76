// Band-limited oscillators (PolyBLEP) and envelopes: the raw material of every instrument.
#pragma once

#include <cmath>

#include "Track.h"

namespace synth {

/// A phase in [0, 1) advanced by a frequency that may change every sample (vibrato, glides).
class Phasor {
  public:
    explicit Phasor(double phase = 0) : phase_(phase) {}
    /// Moves on by one sample at `hz` and returns the phase before the step.
    double step(double hz) {
        double p = phase_;
        dt_ = hz / kRate;
        phase_ += dt_;
        phase_ -= std::floor(phase_);
        return p;
    }
    double dt() const { return dt_; }

  private:
    double phase_;
    double dt_ = 0;
};

/// PolyBLEP correction for a step at phase 0 of a waveform with increment dt.
inline double polyBlep(double t, double dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0;
}

inline double sawAt(double t, double dt) {
    return 2.0 * t - 1.0 - polyBlep(t, dt);
}

/// Pulse of duty `width`, band-limited.
inline double pulseAt(double t, double dt, double width = 0.5) {
    double t2 = t + (1.0 - width);
    t2 -= std::floor(t2);
    return (t < width ? 1.0 : -1.0) + polyBlep(t, dt) - polyBlep(t2, dt);
}

inline double sineAt(double t) {
    return std::sin(kTwoPi * t);
}

/// Triangle (its corners are soft enough at the pitches we use).
inline double triangleAt(double t) {
    return 1.0 - 4.0 * std::abs(t - 0.5);
}

/// Attack, decay, sustain level and release, in seconds; `length` is when the release starts.
struct Adsr {
    double attack = 0.01, decay = 0.1, sustain = 0.8, release = 0.1;

    double at(double t, double length) const {
        if (t < 0) return 0;
        double v;
        if (t < attack) {
            v = t / attack;
        } else if (t < attack + decay) {
            v = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        } else {
            v = sustain;
        }
        if (t > length) {
            // release from the level reached at `length`
            double atLength =
                length < attack
                    ? length / attack
                    : (length < attack + decay ? 1.0 - (1.0 - sustain) * (length - attack) / decay
                                               : sustain);
            double r = (t - length) / release;
            return r >= 1 ? 0 : atLength * (1.0 - r);
        }
        return v;
    }
    double total(double length) const { return length + release; }
};

/// Exponential decay to -60 dB in `t60` seconds.
inline double decayAt(double t, double t60) {
    return std::exp(-6.9077552789821 * t / t60);
}

/// Adds `amp * sin(phase + 2 pi hz t)`, decaying to -60 dB in `t60` seconds, to `out` from
/// sample `from` on. A rotating phasor and a running decay factor keep it cheap: the struck and
/// plucked instruments sum dozens of these per note.
inline void addDecayingSine(Track& out, size_t from, double hz, double phase, double amp,
                            double t60) {
    const double w = kTwoPi * hz / kRate;
    const double cw = std::cos(w), sw = std::sin(w);
    const double d = std::exp(-6.9077552789821 / (t60 * kRate));
    double re = std::cos(phase), im = std::sin(phase), env = amp;
    for (size_t i = from; i < out.size(); ++i) {
        out[i] += static_cast<float>(env * im);
        double r = re * cw - im * sw;
        im = re * sw + im * cw;
        re = r;
        env *= d;
        if ((i & 1023) == 0) {  // keep the phasor on the unit circle
            double n = 1.0 / std::sqrt(re * re + im * im);
            re *= n;
            im *= n;
        }
        if (env < 1e-6 * amp) break;
    }
}

/// A bubble (or a drop at the water's surface): a short sine whose pitch rises as it closes,
/// by `rise` times its start.
inline Track bubble(double hz, double seconds, double rise = 1.5) {
    Track t(seconds);
    Phasor ph;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double f = hz * (1.0 + rise * time / seconds);
        t[i] = static_cast<float>(sineAt(ph.step(f)) * std::sin(kPi * time / seconds));
    }
    return t;
}

/// Frequency of a MIDI note number.
inline double midiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace synth
