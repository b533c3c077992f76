/*
 * Turns clock time into microphone samples, taken from a WAV stream or from a vector, with silence
 * where neither has any left. play and playSamples choose the source and restart the counters;
 * advance then works out how many samples the elapsed time covers, fills a block and delivers it
 * if the device is open.
 */
#include "engine/headless/FileCapture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace cubby::headless {

bool FileCapture::play(const std::string& wavPath, std::string* whyNot) {
    std::string why;
    if (!isRegularFile(wavPath, why)) {
        Log::line("Microphone file \"" + wavPath + "\" cannot be heard: " + why +
                  ". Give a WAV file; the microphone hears silence.");
        if (whyNot) *whyNot = why;
        // Drops whatever was playing before, so a failed file leaves silence at the unchanged
        // rate.
        playSamples({}, rate_);
        return false;
    }
    auto stream = std::make_unique<audio::WavStream>();
    if (!stream->open(wavPath, why)) {
        Log::line("Microphone file \"" + wavPath + "\" cannot be heard: " + why +
                  ". Give a WAV file; the microphone hears silence.");
        if (whyNot) *whyNot = why;
        playSamples({}, rate_);
        return false;
    }
    if (!stream->warning().empty())
        Log::line("Microphone file \"" + wavPath + "\": " + stream->warning() + ".");
    // Must come before the stream is stored: playSamples resets the counters but also drops
    // stream_ and sets total_ to 0.
    playSamples({}, stream->frequency());
    total_ = stream->frames();
    stream_ = std::move(stream);
    return true;
}

void FileCapture::playSamples(std::vector<float> mono, int rate) {
    samples_ = std::move(mono);
    stream_.reset();
    total_ = static_cast<int64_t>(samples_.size());
    rate_ = rate > 0 ? rate : 44100;
    played_ = 0;
    clock_ = 0;
    due_ = 0;
}

int64_t FileCapture::remaining() const {
    // played_ keeps counting through the silence after the end, so the difference can go negative.
    return std::max<int64_t>(0, total_ - played_);
}

void FileCapture::advance(double seconds) {
    // Written this way round so that NaN is refused as well.
    if (!(seconds > 0)) return;
    clock_ += seconds;
    // Counting from the total time carries fractions over: at 8000 Hz, steps of 1/60 s give 133,
    // 133, then 134 samples. The small addition keeps a sum that rounding left just under a whole
    // sample from losing it.
    auto due = static_cast<int64_t>(std::floor(clock_ * rate_ + 1e-6));
    auto count = static_cast<size_t>(due - due_);
    due_ = due;
    if (count == 0) return;
    // Starts as silence, so a block that runs past the end of the sound needs no padding.
    block_.assign(count, 0.0f);
    if (played_ < total_) {
        auto n =
            static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(count), total_ - played_));
        if (stream_) {
            std::string why;
            if (!stream_->readMono(played_, n, block_.data(), why)) {
                Log::line("The microphone's file cannot be read any more (" + why +
                          "); the microphone hears silence.");
                stream_.reset();
                // Marks the sound as finished, so later blocks skip the source and stay silent.
                total_ = played_;
            }
        } else {
            std::copy_n(samples_.begin() + played_, n, block_.begin());
        }
    }
    played_ += static_cast<int64_t>(count);
    if (open_) deliver(block_.data(), static_cast<int>(count));
}

std::vector<std::string> FileCapture::devices() const {
    return present_ ? std::vector<std::string>{kDeviceName} : std::vector<std::string>{};
}

bool FileCapture::open(const std::string& device, int preferredRate, std::string& whyNot) {
    (void)preferredRate;  // the device runs at the file's rate; the microphone converts
    if (!present_) {
        whyNot = "this run has no microphone";
        return false;
    }
    if (!device.empty() && device != kDeviceName) {
        whyNot = "the only device is \"" + std::string(kDeviceName) + "\"";
        return false;
    }
    open_ = true;
    return true;
}

void FileCapture::rateRange(int& minRate, int& maxRate) const {
    // Like most phones: any rate, the system converts.
    minRate = 0;
    maxRate = 0;
}

}  // namespace cubby::headless
