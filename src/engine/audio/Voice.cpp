#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

namespace cubby::audio {
namespace {

// Margin a voice keeps behind a microphone's fresh samples, in seconds of the clip.
constexpr double kLiveMargin = 0.04;
// Interpolation reads one frame before and two after the playback position.
constexpr int kTapsAhead = 3;

// Cubic through x0 at t = 0 and x1 at t = 1, with the outer points setting the slopes. It can
// overshoot its inputs: 0, 1, 1, 0 at t = 0.5 gives 1.125.
inline float catmullRom(float xm1, float x0, float x1, float x2, float t) {
    float c1 = 0.5f * (x1 - xm1);
    float c2 = xm1 - 2.5f * x0 + 2.0f * x1 - 0.5f * x2;
    float c3 = 0.5f * (x2 - xm1) + 1.5f * (x0 - x1);
    return ((c3 * t + c2) * t + c1) * t + x0;
}

// The samples of a clip as the mixer reads them: floats as they are, 16-bit ones converted
// exactly as the WAV decoder would convert them, so both sound the same to the last bit.
struct FloatSamples {
    const float* d;
    float operator[](size_t i) const { return d[i]; }
};
struct Pcm16Samples {
    const int16_t* d;
    float operator[](size_t i) const { return static_cast<float>(d[i]) * AudioClip::kPcm16Scale; }
};

// Frame `j` of channel `c`, with the clip wrapping when it loops and silence outside otherwise.
template <class S>
inline float tap(S d, int n, int ch, int j, int c, bool loop) {
    if (j < 0 || j >= n) {
        if (!loop) return 0.0f;
        // The remainder keeps the sign of j, so -1 in a clip of 100 frames needs the second step
        // to become 99.
        j %= n;
        if (j < 0) j += n;
    }
    return d[static_cast<size_t>(j) * static_cast<size_t>(ch) + static_cast<size_t>(c)];
}

// Adds up to `frames` frames of a clip of `n` frames at `gain` into `out` (stereo), moving `pos`
// by `step` clip frames per output frame. Returns false when a non-looping clip has run out.
template <class S>
bool renderSamples(S d, int n, int ch, double& pos, double step, bool loop, float gain, float* out,
                   int frames) {
    // A mono clip feeds both sides; channels past the second are not read.
    const int right = ch > 1 ? 1 : 0;
    for (int f = 0; f < frames; ++f) {
        if (pos >= n) {
            if (!loop) return false;
            // A large step can jump past the end by more than one length, so take the remainder:
            // 250 in a clip of 100 becomes 50.
            pos = std::fmod(pos, static_cast<double>(n));
        }
        int i = static_cast<int>(pos);
        float t = static_cast<float>(pos - i);
        float l, r;
        const size_t at = static_cast<size_t>(i) * static_cast<size_t>(ch);
        // On a whole frame the sample is taken as it is, so a clip at the output rate and pitch 1
        // is not altered by interpolation.
        if (t == 0.0f) {
            l = d[at];
            r = d[at + static_cast<size_t>(right)];
        } else if (i >= 1 && i + 2 < n) {
            // All four taps lie inside the clip, so the bounds checks of tap() can be skipped.
            const size_t c = static_cast<size_t>(ch);
            l = catmullRom(d[at - c], d[at], d[at + c], d[at + 2 * c], t);
            const size_t a = at + static_cast<size_t>(right);
            r = catmullRom(d[a - c], d[a], d[a + c], d[a + 2 * c], t);
        } else {
            // The first frame and the last two have a tap outside the clip, which tap() wraps or
            // reads as silence.
            l = catmullRom(tap(d, n, ch, i - 1, 0, loop), tap(d, n, ch, i, 0, loop),
                           tap(d, n, ch, i + 1, 0, loop), tap(d, n, ch, i + 2, 0, loop), t);
            r = right == 0
                    ? l
                    : catmullRom(tap(d, n, ch, i - 1, 1, loop), tap(d, n, ch, i, 1, loop),
                                 tap(d, n, ch, i + 1, 1, loop), tap(d, n, ch, i + 2, 1, loop), t);
        }
        out[2 * f] += l * gain;
        out[2 * f + 1] += r * gain;
        pos += step;
    }
    // Report the end in the block that reaches it, so the voice does not count as playing for one
    // block more.
    if (!loop && pos >= n) return false;
    return true;
}

bool renderClip(const AudioClip& clip, double& pos, double step, bool loop, float gain, float* out,
                int frames) {
    // Load before taking the data pointers below. The sample format is then chosen once per block,
    // not per sample.
    clip.loadAudioData();
    if (clip.is16Bit())
        return renderSamples(Pcm16Samples{clip.pcm16().data()}, clip.samples(), clip.channels(),
                             pos, step, loop, gain, out, frames);
    return renderSamples(FloatSamples{clip.data().data()}, clip.samples(), clip.channels(), pos,
                         step, loop, gain, out, frames);
}

}  // namespace

void Voice::setClip(std::shared_ptr<AudioClip> clip) {
    // Stopping also drops the one-shots and any start position set for the old clip.
    stop();
    clip_ = std::move(clip);
}

void Voice::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Voice::setPitch(float pitch) {
    // NaN and infinities fall back to normal speed; negative values become 0, which holds the
    // position still.
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, kMaxPitch) : 1.0f;
}

void Voice::play() {
    if (!clip_) {
        Log::line("Audio source told to play with no clip; give it a clip first. Nothing plays.");
        return;
    }
    clip_->loadAudioData();
    // A position set while stopped applies to one play() only; the next starts from 0.
    position_ = startAt_.value_or(0.0);
    startAt_.reset();
    playing_ = true;
    paused_ = false;
    liveWaiting_ = clip_->recordHead().active;
    if (mixer_) mixer_->notifyClipStarted(clip_->name());
}

void Voice::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    startAt_.reset();
    oneShots_.clear();
}

void Voice::pause() {
    // With nothing sounding the flag stays clear; otherwise a later one-shot would be held until
    // unPause().
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void Voice::unPause() {
    paused_ = false;
}

void Voice::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::line("Audio source told to play a one-shot with no clip; nothing plays.");
        return;
    }
    clip->loadAudioData();
    // At the limit the oldest one-shot is cut off to make room.
    if (oneShots_.size() >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    // The name is read before the clip is moved into the list.
    if (mixer_) mixer_->notifyClipStarted(clip->name());
    oneShots_.push_back({std::move(clip), 0.0, std::clamp(volumeScale, 0.0f, 1.0f)});
}

int Voice::timeSamples() const {
    if (!clip_) return 0;
    if (!playing_) return static_cast<int>(startAt_.value_or(0.0));
    // A looping position may rest at or past the end until the next render wraps it, so 100 in a
    // clip of 100 frames reads as 99.
    return std::min(static_cast<int>(position_), clip_->samples() - 1);
}

void Voice::setTimeSamples(int frame) {
    if (!clip_) return;
    double at = std::clamp(frame, 0, clip_->samples() - 1);
    if (playing_) {
        position_ = at;
        // After a seek in a live clip the margin must be met again.
        liveWaiting_ = clip_->recordHead().active;
    } else {
        startAt_ = at;
    }
}

float Voice::time() const {
    return clip_ ? static_cast<float>(timeSamples()) / static_cast<float>(clip_->frequency())
                 : 0.0f;
}

void Voice::setTime(float seconds) {
    // A non-finite time is ignored, as casting it to int would be undefined.
    if (!clip_ || !std::isfinite(seconds)) return;
    setTimeSamples(static_cast<int>(std::floor(static_cast<double>(seconds) * clip_->frequency())));
}

void Voice::getOutputData(std::span<float> out, int channel) const {
    history_.latest(channel, out);
}

std::vector<float> Voice::getOutputData(int samples, int channel) const {
    std::vector<float> out(static_cast<size_t>(std::max(samples, 0)));
    getOutputData(out, channel);
    return out;
}

void Voice::getSpectrumData(std::span<float> out, int channel, FftWindow window) const {
    int bins = static_cast<int>(out.size());
    if (!Spectrum::validBinCount(bins)) {
        std::fill(out.begin(), out.end(), 0.0f);
        if (!warnedSpectrum_) {
            Log::line("Spectrum asked with " + std::to_string(bins) +
                      " bins; use a power of two from 64 to 8192. The spectrum reads zero.");
            warnedSpectrum_ = true;
        }
        return;
    }
    // n bins need 2n samples; a voice with a shorter past gets zeros at the front.
    std::vector<float> samples(static_cast<size_t>(2 * bins));
    history_.latest(channel, samples);
    Spectrum::compute(samples, window, out);
}

std::vector<float> Voice::getSpectrumData(int bins, int channel, FftWindow window) const {
    std::vector<float> out(static_cast<size_t>(std::max(bins, 0)));
    getSpectrumData(out, channel, window);
    return out;
}

// Returns how many output frames can be rendered now without overtaking the recorder. While
// waiting it gives 0 until the margin is there, 1764 frames at 44100 Hz.
int Voice::liveFrameBudget(int frames, double step) {
    int64_t readable = clip_->framesReadableFrom(position_);
    if (liveWaiting_) {
        if (readable < static_cast<int64_t>(kLiveMargin * clip_->frequency())) return 0;
        liveWaiting_ = false;
    }
    // At pitch 0 the position does not move, and dividing by the step must be avoided.
    if (step <= 0) return frames;
    // With 500 readable frames and step 1 the budget is 497; with step 2 it is 248.
    int64_t budget = readable < kTapsAhead
                         ? 0
                         : static_cast<int64_t>(static_cast<double>(readable - kTapsAhead) / step);
    if (budget < frames) {
        liveWaiting_ = true;  // caught up with the recorder: wait for a fresh margin
        return static_cast<int>(std::max<int64_t>(budget, 0));
    }
    return frames;
}

void Voice::render(float* bus, float* scratch, int frames, int outRate, float busGain) {
    bool mainActive = playing_ && !paused_ && clip_;
    bool shotsActive = !oneShots_.empty() && !paused_;
    if (!mainActive && !shotsActive) {
        history_.pushSilence(frames);
        return;
    }
    std::fill(scratch, scratch + static_cast<size_t>(frames) * 2, 0.0f);
    // What the game measures (the latest output samples) is what the voice really played: a
    // voice that caught up with a live recording and waits for fresh samples adds no silence of
    // its own there, or a loud voice would measure quiet whenever the mixer ran ahead.
    int produced = frames;
    if (mainActive) {
        double step = static_cast<double>(pitch_) * clip_->frequency() / outRate;
        const bool live = clip_->recordHead().active;
        int budget = live ? liveFrameBudget(frames, step) : frames;
        if (live && !shotsActive) produced = budget;
        if (budget > 0 && !renderClip(*clip_, position_, step, loop_, volume_, scratch, budget)) {
            playing_ = false;  // a non-looping clip ran out: rewind for the next play
            position_ = 0;
        }
    }
    if (shotsActive) {
        for (auto& s : oneShots_) {
            double step = static_cast<double>(pitch_) * s.clip->frequency() / outRate;
            if (!renderClip(*s.clip, s.position, step, false, volume_ * s.volume, scratch, frames))
                s.clip.reset();
        }
        std::erase_if(oneShots_, [](const OneShot& s) { return !s.clip; });
    }
    if (produced > 0) history_.push(scratch, produced);
    if (!mute_ && busGain > 0.0f) {
        for (size_t i = 0; i < static_cast<size_t>(frames) * 2; ++i) bus[i] += scratch[i] * busGain;
    }
}

}  // namespace cubby::audio
