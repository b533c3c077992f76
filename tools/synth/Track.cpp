/*
 * Mixes, trims and levels one buffer of float samples, then writes it as a WAV. Pieces are summed
 * in with no limit on level, so the buffer may pass 1.0 until `finish` scales it; a loop is folded
 * before that, because folding adds samples and changes the peak.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {

void Track::ensure(double seconds) {
    auto n = static_cast<size_t>(samplesFor(seconds));
    if (s_.size() < n) s_.resize(n, 0.0f);
}

void Track::add(const Track& other, double atSeconds, float gain) {
    auto at = static_cast<size_t>(std::max(0, samplesFor(atSeconds)));
    if (s_.size() < at + other.size()) s_.resize(at + other.size(), 0.0f);
    for (size_t i = 0; i < other.size(); ++i) s_[at + i] += other[i] * gain;
}

void Track::scale(float gain) {
    for (float& v : s_) v *= gain;
}

float Track::peak() const {
    float p = 0;
    for (float v : s_) p = std::max(p, std::abs(v));
    return p;
}

// The modulo lets a tail longer than the loop wrap more than once: with n = 100, sample 250 lands
// on 50. The loop must be at least one sample long, as n is the divisor.
void Track::foldLoop(double loopSeconds) {
    auto n = static_cast<size_t>(samplesFor(loopSeconds));
    ensure(loopSeconds);
    for (size_t i = n; i < s_.size(); ++i) s_[(i - n) % n] += s_[i];
    s_.resize(n);
}

// Lengths are capped at the track's size, and the outermost sample at each end becomes exactly 0.
// A zero length skips its loop, so nothing is divided by zero.
void Track::ramps(double inSeconds, double outSeconds) {
    auto in = std::min(s_.size(), static_cast<size_t>(samplesFor(inSeconds)));
    auto out = std::min(s_.size(), static_cast<size_t>(samplesFor(outSeconds)));
    for (size_t i = 0; i < in; ++i) s_[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) {
        s_[s_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

void Track::fitTo(double seconds, double fadeSeconds) {
    s_.resize(static_cast<size_t>(samplesFor(seconds)), 0.0f);
    auto fade = std::min(s_.size(), static_cast<size_t>(samplesFor(fadeSeconds)));
    for (size_t i = 0; i < fade; ++i) {
        double x = static_cast<double>(i) / static_cast<double>(fade);
        s_[s_.size() - fade + i] *= static_cast<float>(std::cos(0.5 * kPi * x));
    }
}

// The order matters: an offset would distort both peak readings, the cut decides where the end
// ramp falls, and scaling comes last because the ramps may lower the peak.
void Track::finish(double peakDb, double rampIn, double rampOut, bool keepLength) {
    // DC blocker: a first-order high-pass at about 15 Hz.
    const double r = 1.0 - kTwoPi * 15.0 / kRate;
    double x1 = 0, y1 = 0;
    for (float& v : s_) {
        double y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = static_cast<float>(y);
    }
    if (!keepLength) {
        // In a silent track the floor is 0 and no sample is below it, so the length stays.
        const float floor = peak() * 0.001f;  // -60 dB
        size_t end = s_.size();
        while (end > 0 && std::abs(s_[end - 1]) < floor) --end;
        s_.resize(std::min(s_.size(), end + static_cast<size_t>(samplesFor(0.01))));
    }
    ramps(rampIn, rampOut);
    float p = peak();
    if (p > 0) scale(static_cast<float>(std::pow(10.0, peakDb / 20.0) / p));
}

bool Track::writeWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    // Writes the low byte first whatever the host's byte order: 44100 (0xAC44) in 4 bytes gives 44
    // AC 00 00.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto dataBytes = static_cast<uint32_t>(s_.size() * 2);
    out.write("RIFF", 4);
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    for (float v : s_) {
        long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        put(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(q))), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace synth
