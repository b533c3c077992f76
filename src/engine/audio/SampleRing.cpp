/*
 * Keeps recent stereo frames in a circular buffer whose write_ index marks both the next slot and
 * the oldest frame.
 */
#include "engine/audio/SampleRing.h"

#include <algorithm>

namespace cubby::audio {

void SampleRing::push(const float* stereo, int frames) {
    if (data_.empty()) {
        bool anySound =
            std::any_of(stereo, stereo + frames * kChannels, [](float s) { return s != 0.0f; });
        if (!anySound) return;  // still all silence: nothing to keep yet
        data_.assign(static_cast<size_t>(kCapacity) * kChannels, 0.0f);
    }
    // A block of 20000 frames starts at 3616, leaving exactly 16384 to write.
    int start = std::max(0, frames - kCapacity);  // only the tail of a huge block survives
    for (int f = start; f < frames; ++f) {
        data_[static_cast<size_t>(write_) * kChannels] = stereo[f * kChannels];
        data_[static_cast<size_t>(write_) * kChannels + 1] = stereo[f * kChannels + 1];
        if (++write_ == kCapacity) write_ = 0;
    }
    silentRun_ = 0;
}

void SampleRing::pushSilence(int frames) {
    if (data_.empty() || silentRun_ >= kCapacity) return;  // already all zeros
    // One full turn zeroes the whole ring, after which the value of write_ no longer matters.
    int n = std::min(frames, kCapacity);
    for (int f = 0; f < n; ++f) {
        data_[static_cast<size_t>(write_) * kChannels] = 0.0f;
        data_[static_cast<size_t>(write_) * kChannels + 1] = 0.0f;
        if (++write_ == kCapacity) write_ = 0;
    }
    silentRun_ = std::min(kCapacity, silentRun_ + frames);
}

void SampleRing::latest(int channel, std::span<float> out) const {
    std::fill(out.begin(), out.end(), 0.0f);
    if (data_.empty() || channel < 0 || channel >= kChannels) return;
    int n = static_cast<int>(std::min<size_t>(out.size(), kCapacity));
    size_t pad = out.size() - static_cast<size_t>(n);
    // Step back n frames from the write index, wrapping once: write_ 100 with n 1024 gives -924,
    // then 15460. As n is at most the capacity, one correction is enough.
    int at = write_ - n;
    if (at < 0) at += kCapacity;
    for (int i = 0; i < n; ++i) {
        out[pad + static_cast<size_t>(i)] =
            data_[static_cast<size_t>(at) * kChannels + static_cast<size_t>(channel)];
        if (++at == kCapacity) at = 0;
    }
}

}  // namespace cubby::audio
