// Piano, synthesiser voices and bells.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Biquad.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillators.h"

namespace synth {
namespace {

// Renders single notes of keyboard, synthesiser and bell sounds, each call building its own Track.
// Piano, music box and bell sum decaying sines, the last two through struck. The synth voices
// shape oscillators with an Adsr and then a low-pass filter, retuned every 32 or 64 samples from
// sample 0 on. seedOf mixes the bits of pitch and length into a noise seed, so the same note comes
// out the same every time.
uint64_t seedOf(double hz, double seconds) {
    uint64_t a, b;
    std::memcpy(&a, &hz, sizeof a);
    std::memcpy(&b, &seconds, sizeof b);
    return (a ^ 0xA0761D6478BD642Full) * 0xE7037ED1A0B428DBull + b;
}

// Sine partials at fixed ratios, each with its own amplitude and ring time.
Track struck(double hz, double length, const double* ratio, const double* amp, const double* t60,
             int count, Noise& rng) {
    Track t(length);
    for (int k = 0; k < count; ++k) {
        double f = hz * ratio[k];
        // Drops partials that are too high, such as the 11.2 ratio of a 2000 Hz music box note, at
        // 22400 Hz. Because this is continue and not break, the ratios need not rise in order.
        if (f > 18000) continue;
        addDecayingSine(t, 0, f, rng.uniform() * kTwoPi, amp[k], t60[k]);
    }
    return t;
}

}  // namespace

Track piano(double hz, double seconds, float velocity) {
    Noise rng(seedOf(hz, seconds));
    const double release = 0.25;
    // A key held longer than 4 s is treated as let go at 4 s, which bounds the note's length and
    // cost.
    double held = std::min(seconds, 4.0);
    Track t(held + release);
    // Stiff strings push the upper partials sharp: at 261.6 Hz the tenth is multiplied by
    // sqrt(1.035), about 1.7% above ten times the pitch.
    const double inharm = 0.00035 * std::pow(hz / 261.6, 0.5);
    const double slow = std::clamp(7.0 * std::pow(261.6 / hz, 0.6), 1.5, 12.0);
    const double rolloff = 0.42 - 0.22 * velocity;  // harder keys are brighter
    for (int k = 1; k <= 14; ++k) {
        double fk = k * hz * std::sqrt(1.0 + inharm * k * k);
        if (fk > 15000) break;
        double amp = std::exp(-(k - 1) * rolloff) / k;
        double t60 = slow / std::pow(k, 0.8);
        for (double detune : {-0.0005, 0.0005}) {  // two strings a hair apart: the piano's shimmer
            double phase = rng.uniform() * kTwoPi;
            // Prompt sound then aftersound: the two-stage decay of a struck string.
            addDecayingSine(t, 0, fk * (1.0 + detune), phase, 0.5 * amp * 0.55, t60 * 0.12);
            // Both stages use the same phase, so they add up fully at the start: 55% of the level
            // dies in 12% of the ring time and 45% lasts for all of it.
            addDecayingSine(t, 0, fk * (1.0 + detune), phase, 0.5 * amp * 0.45, t60);
        }
    }
    // The damper comes down when the key is let go.
    for (size_t i = static_cast<size_t>(samplesFor(held)); i < t.size(); ++i) {
        double after = static_cast<double>(i) / kRate - held;
        t[i] *= static_cast<float>(std::max(0.0, 1.0 - after / release));
    }
    Biquad thump;
    thump.lowpass(1800, 0.8);
    for (size_t i = 0; i < std::min<size_t>(t.size(), 800); ++i) {
        t[i] += static_cast<float>(0.08 * velocity * thump.process(rng.white()) *
                                   decayAt(static_cast<double>(i) / kRate, 0.012));
    }
    // Has to follow the thump. The partials start at random phases, so the first sample is rarely
    // zero, and this fade brings them and the noise up from silence without a click.
    for (size_t i = 0; i < std::min<size_t>(t.size(), 60); ++i)
        t[i] *= static_cast<float>(i) / 60.0f;
    t.scale(0.5f + 0.5f * velocity);
    return t;
}

Track synthLead(double hz, double seconds, float velocity) {
    Adsr amp{0.006, 0.25, 0.7, 0.15};
    Track t(amp.total(seconds));
    Noise rng(seedOf(hz, seconds));
    Phasor a(rng.uniform()), b(rng.uniform()), sub(rng.uniform());
    Biquad filter;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        // Velocity opens the filter here and does not scale the level. At 440 Hz and velocity 0.8
        // the cutoff falls from 4660 Hz towards 660 Hz.
        if (i % 32 == 0) filter.lowpass(hz * 1.5 + 5000.0 * velocity * decayAt(time, 0.5), 2.2);
        // Each step has to come before its dt, which returns the latest increment. At 440 Hz the
        // two saws are about 4 Hz apart and beat at that rate.
        double pa = a.step(hz * 1.0046), pb = b.step(hz * 0.9954), ps = sub.step(hz * 0.5);
        double x = 0.4 * sawAt(pa, a.dt()) + 0.4 * sawAt(pb, b.dt()) + 0.25 * pulseAt(ps, sub.dt());
        t[i] = filter.process(static_cast<float>(x * amp.at(time, seconds)));
    }
    return t;
}

Track synthBass(double hz, double seconds, float velocity) {
    Adsr amp{0.003, 0.15, 0.65, 0.06};
    Track t(amp.total(seconds));
    // Both phases start at 0 with no noise involved, so each bass note begins with the same firm
    // edge.
    Phasor a, b;
    Biquad filter;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        if (i % 32 == 0) filter.lowpass(180 + 1400.0 * velocity * decayAt(time, 0.18), 2.8);
        double pa = a.step(hz), pb = b.step(hz * 1.003);
        double x = 0.6 * sawAt(pa, a.dt()) + 0.4 * pulseAt(pb, b.dt(), 0.4);
        t[i] = filter.process(static_cast<float>(x * amp.at(time, seconds)));
    }
    return t;
}

Track synthPad(double hz, double seconds, float velocity) {
    // A note shorter than the 0.45 s attack never reaches full level: the release starts from
    // where it got to, which is half level for a 0.225 s note.
    Adsr amp{0.45, 0.4, 0.85, 0.9};
    Track t(amp.total(seconds));
    Noise rng(seedOf(hz, seconds));
    const double detunes[] = {-0.006, -0.0023, 0.0021, 0.0058};
    std::vector<Phasor> osc;
    for (int k = 0; k < 4; ++k) osc.emplace_back(rng.uniform());
    Biquad filter;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        if (i % 64 == 0) filter.lowpass(900 + 500 * std::sin(kTwoPi * 0.3 * time), 0.9);
        double x = 0;
        for (int k = 0; k < 4; ++k) {
            double p = osc[static_cast<size_t>(k)].step(hz * (1.0 + detunes[k]));
            x += 0.25 * sawAt(p, osc[static_cast<size_t>(k)].dt());
        }
        t[i] = filter.process(static_cast<float>(x * amp.at(time, seconds) * velocity));
    }
    return t;
}

Track musicBox(double hz, double seconds, float velocity) {
    Noise rng(seedOf(hz, seconds));
    const double ratio[] = {1.0, 2.0, 5.95, 11.2};
    const double amp[] = {1.0, 0.18, 0.22, 0.06};
    const double t60[] = {1.8, 1.0, 0.25, 0.08};
    // The held length only sizes the track, with a floor of 0.2 s. The partials fade at their own
    // fixed rates, so a short note is not damped; 0.5 s gives a 2.1 s track.
    Track t = struck(hz, std::max(seconds, 0.2) + 1.6, ratio, amp, t60, 4, rng);
    t.scale(0.4f + 0.6f * velocity);
    t.ramps(0.0015, 0.1);
    return t;
}

Track bell(double hz, double seconds, float velocity) {
    Noise rng(seedOf(hz, seconds));
    const double ratio[] = {1.0, 2.756, 5.404, 8.933};
    const double amp[] = {1.0, 0.35, 0.14, 0.05};
    const double t60[] = {2.2, 0.8, 0.35, 0.15};
    Track t = struck(hz, std::max(seconds, 0.2) + 2.0, ratio, amp, t60, 4, rng);
    t.scale(0.4f + 0.6f * velocity);
    t.ramps(0.001, 0.1);
    return t;
}

}  // namespace synth
