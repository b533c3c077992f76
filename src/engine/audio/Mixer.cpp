/*
 * Sums the voices into one stereo block, scales it by the master volume, limits it and spreads it
 * over the output channels. The mixer shares ownership of its voices and drops those nobody else
 * holds, so whoever starts a sound must keep its pointer for it to stay audible.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace cubby::audio {

Mixer::~Mixer() {
    // Voices held elsewhere outlive us; they go on as silent, unmixed voices.
    for (auto& v : voices_) v->mixer_ = nullptr;
}

std::shared_ptr<Voice> Mixer::createVoice() {
    reap();
    std::shared_ptr<Voice> v(new Voice(this));
    voices_.push_back(v);
    return v;
}

// Leaves out voices that only the mixer still holds; they go at the next reap.
size_t Mixer::voiceCount() const {
    return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(),
                                             [](const auto& v) { return v.use_count() > 1; }));
}

void Mixer::reap() {
    std::erase_if(voices_, [](const std::shared_ptr<Voice>& v) { return v.use_count() == 1; });
}

void Mixer::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::setBusVolume(Bus bus, float volume) {
    busVolume_[static_cast<size_t>(bus)] = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::notifyClipStarted(const std::string& name) const {
    if (clipStarted_) clipStarted_(name);
}

void Mixer::mix(float* out, int frames, int channels) {
    if (frames <= 0 || channels <= 0) return;
    // Counted before the pause check, so silent blocks advance it too.
    framesMixed_ += frames;
    auto total = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    if (listenerPaused_ || held_) {
        std::fill(out, out + total, 0.0f);
        return;
    }
    // Runs before rendering, so a voice released since the last block is not heard in this one.
    reap();
    auto stereo = static_cast<size_t>(frames) * 2;
    // The buffers only grow, so blocks no larger than an earlier one allocate nothing here.
    if (bus_.size() < stereo) {
        bus_.resize(stereo);
        scratch_.resize(stereo);
    }
    std::fill(bus_.begin(), bus_.begin() + static_cast<long>(stereo), 0.0f);
    for (auto& v : voices_)
        v->render(bus_.data(), scratch_.data(), frames, kRate,
                  busVolume_[static_cast<size_t>(v->bus())]);

    const float gain = masterVolume_;
    for (int f = 0; f < frames; ++f) {
        float l = bus_[static_cast<size_t>(f) * 2] * gain;
        float r = bus_[static_cast<size_t>(f) * 2 + 1] * gain;
        // Comes after the master volume, so the ceiling holds for the level put out.
        limiter_.process(l, r);
        float* o = out + static_cast<size_t>(f) * static_cast<size_t>(channels);
        if (channels == 1) {
            // Averaging keeps mono within the ceiling: 0.6 and 0.2 give 0.4.
            o[0] = 0.5f * (l + r);
            continue;
        }
        o[0] = l;
        o[1] = r;
        for (int c = 2; c < channels; ++c) o[c] = 0.0f;
    }
}

}  // namespace cubby::audio
