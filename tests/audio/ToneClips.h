// Small clips for the audio tests.
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/audio/AudioClip.h"

namespace cubby::audio::test {

inline std::shared_ptr<AudioClip> sineClip(double hz, int frames, int rate = 44100,
                                           float amplitude = 0.5f) {
    auto clip = AudioClip::create("sine" + std::to_string(static_cast<int>(hz)), frames, 1, rate);
    auto d = clip->data();
    for (int i = 0; i < frames; ++i) {
        d[static_cast<size_t>(i)] =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
    }
    return clip;
}

/// Sample i holds top * (i + 1) / frames: every frame is different, so positions can be read
/// back. Mixed samples above the mixer's limiter ceiling (0.89) come out limited.
inline std::shared_ptr<AudioClip> rampClip(int frames, int rate = 44100, float top = 1.0f) {
    auto clip = AudioClip::create("ramp", frames, 1, rate);
    auto d = clip->data();
    for (int i = 0; i < frames; ++i) {
        d[static_cast<size_t>(i)] = top * static_cast<float>(i + 1) / static_cast<float>(frames);
    }
    return clip;
}

}  // namespace cubby::audio::test
