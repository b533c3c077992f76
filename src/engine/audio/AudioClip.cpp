/*
 * Builds clips from WAV files, blocks of bytes or plain silence and hands out their samples as
 * floats or 16-bit values. A clip opened from a file first carries only a note of where its
 * samples lie; loadAudioData later turns that note into one of two buffers. Asking for floats
 * through data() replaces the 16-bit buffer for good, while getData converts as it copies and
 * leaves the buffer alone. Loading and converting change mutable members inside const methods
 * without a lock, so even reads of one clip must not overlap on different threads.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/audio/WavCodec.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace cubby::audio {

// Where the samples of a clip opened from a file wait to be read.
struct AudioClip::Pending {
    std::string path;
    WavCodec::Layout layout;
};

namespace {

/// A sound longer than the game keeps in memory is refused with a log line that says the limit.
bool fitsInMemory(uint64_t frames, const WavCodec::Layout& layout, const std::string& what) {
    const uint64_t samples = frames * static_cast<uint64_t>(layout.channels);
    if (samples <= WavCodec::kMaxSoundSamples) return true;
    // Whole minutes, rounded down: 26,460,000 frames at 44,100 Hz last 600 seconds, which gives
    // 10.
    const uint64_t minutes = frames / static_cast<uint64_t>(layout.frequency) / 60;
    Log::line("Sound \"" + what + "\" is too long to keep: it holds " + std::to_string(samples) +
              " samples (" + std::to_string(minutes) + " minutes) and " +
              WavCodec::soundLimitText() + ". The sound stays silent; shorten the file.");
    return false;
}

}  // namespace

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(samples),
      channels_(channels),
      frequency_(frequency),
      data_(static_cast<size_t>(samples) * static_cast<size_t>(channels), 0.0f) {
    assert(samples > 0 && channels > 0 && frequency > 0);
}

// Leaves both sample buffers empty, so the caller must fill one with count() samples or set
// pending_ before handing the clip out; getData would otherwise index an empty vector.
AudioClip::AudioClip(NoFill, std::string name, int samples, int channels, int frequency)
    : name_(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency) {
    assert(samples > 0 && channels > 0 && frequency > 0);
}

// Defined here because Pending is complete only in this file, and unique_ptr needs the full type
// to delete it.
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int samples, int channels,
                                             int frequency) {
    // Checked before construction because the constructor only asserts, which does nothing under
    // NDEBUG, and a negative count cast to size_t would ask for a huge buffer.
    if (samples <= 0 || channels < 1 || channels > 8 || frequency < 1000 || frequency > 192000) {
        Log::line("Audio clip \"" + name + "\" cannot be made with " + std::to_string(samples) +
                  " frames, " + std::to_string(channels) + " channels at " +
                  std::to_string(frequency) +
                  " Hz; give at least one frame, 1 to 8 channels and 1000 to 192000 Hz.");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), samples, channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::string& path, std::string name) {
    auto clip = openWav(path, std::move(name));
    // A failed read of the samples still returns a clip, filled with silence; nullptr comes only
    // from openWav refusing the file.
    if (clip) clip->loadAudioData();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::openWav(const std::string& path, std::string name) {
    std::string whyNot;
    if (!isRegularFile(path, whyNot)) {
        Log::line("Sound \"" + path + "\" cannot be loaded: " + whyNot +
                  ". Check the path; the sound stays silent.");
        return nullptr;
    }
    WavCodec::Layout layout = WavCodec::parseFile(path);
    if (!layout.error.empty()) {
        Log::line("Sound \"" + path + "\" cannot be loaded: " + layout.error +
                  ". The sound stays silent.");
        return nullptr;
    }
    if (!layout.warning.empty()) Log::line("Sound \"" + path + "\": " + layout.warning + ".");
    const uint64_t frames = layout.frames();
    if (frames == 0) {
        Log::line("Sound \"" + path + "\" holds no samples; the sound stays silent.");
        return nullptr;
    }
    if (!fitsInMemory(frames, layout, path)) return nullptr;
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    std::shared_ptr<AudioClip> clip(new AudioClip(
        NoFill{}, std::move(name), static_cast<int>(frames), layout.channels, layout.frequency));
    // Only the path and layout are kept, not an open file, so the file may have changed or
    // vanished by the time its samples are read.
    clip->pending_ = std::make_unique<Pending>(Pending{path, layout});
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromWavBytes(std::span<const uint8_t> bytes, std::string name,
                                                   const std::string& what) {
    WavCodec::Layout l = WavCodec::parse(bytes, bytes.size());
    if (!l.error.empty()) {
        Log::line("Sound \"" + what + "\" cannot be loaded: " + l.error +
                  ". The sound stays silent.");
        return nullptr;
    }
    if (!l.warning.empty()) Log::line("Sound \"" + what + "\": " + l.warning + ".");
    if (l.frames() == 0) {
        Log::line("Sound \"" + what + "\" holds no samples; the sound stays silent.");
        return nullptr;
    }
    if (!fitsInMemory(l.frames(), l, what)) return nullptr;
    const auto frames = static_cast<int>(l.frames());
    std::shared_ptr<AudioClip> clip(
        new AudioClip(NoFill{}, std::move(name), frames, l.channels, l.frequency));
    // Both branches below write into the clip's own buffer, so `bytes` need not outlive this call.
    const uint8_t* samples = bytes.data() + l.dataOffset;
    if (l.bits == 16 && !l.isFloat) {
        clip->pcm16_ = std::make_unique_for_overwrite<int16_t[]>(clip->count());
        WavCodec::toPcm16(samples, clip->count(), clip->pcm16_.get());
    } else {
        clip->data_.resize(clip->count());
        WavCodec::toFloat(samples, clip->count(), l, clip->data_.data());
    }
    return clip;
}

void AudioClip::loadAudioData() const {
    if (!pending_) return;
    // Moved out first, so isLoaded() is true from here on whatever the outcome: a failed read is
    // reported once and not tried again.
    std::unique_ptr<Pending> p = std::move(pending_);
    const WavCodec::Layout& l = p->layout;
    const size_t n = count();
    // 1,000 stereo frames of 24-bit sound are 2,000 samples of 3 bytes, so 6,000 bytes to read.
    const size_t bytes = n * static_cast<size_t>(l.bits / 8);
    std::string error;
    size_t got = 0;
    if (l.bits == 16 && !l.isFloat) {
        // The file's bytes are the samples: read them straight into place.
        pcm16_ = std::make_unique_for_overwrite<int16_t[]>(n);
        auto* raw = reinterpret_cast<uint8_t*>(pcm16_.get());
        // A short read counts as a failure even without an error text, which catches a file cut
        // short after its header was parsed.
        if (readFileRange(p->path, l.dataOffset, bytes, raw, got, error) && got == bytes) {
            if constexpr (std::endian::native != std::endian::little)
                WavCodec::toPcm16(raw, n, pcm16_.get());
            return;
        }
        // The partly filled buffer must go: a non-null pcm16_ marks the clip as 16-bit and would
        // be read instead of the silent floats set below.
        pcm16_.reset();
    } else {
        std::vector<uint8_t> raw(bytes);
        if (readFileRange(p->path, l.dataOffset, bytes, raw.data(), got, error) && got == bytes) {
            data_.resize(n);
            WavCodec::toFloat(raw.data(), n, l, data_.data());
            return;
        }
    }
    if (error.empty()) error = "the file changed since it was opened";
    Log::line("Sound \"" + p->path + "\" cannot be read: " + error + ". The sound stays silent.");
    // Keeps the rule that a loaded clip holds count() samples, so readers can index a failed clip
    // like any other.
    data_.assign(n, 0.0f);
}

// Afterwards data_ holds the samples and pcm16_ is null, so spans taken earlier from pcm16()
// dangle. 16384 becomes 0.5 and -32768 becomes -1. A clip that already has floats is left as it
// is.
void AudioClip::toFloats() const {
    loadAudioData();
    if (!pcm16_) return;
    std::vector<float> f(count());
    for (size_t i = 0; i < f.size(); ++i) f[i] = static_cast<float>(pcm16_[i]) * kPcm16Scale;
    data_ = std::move(f);
    pcm16_.reset();
}

size_t AudioClip::sampleBytes() const {
    if (pending_) return 0;
    return pcm16_ ? count() * sizeof(int16_t) : data_.size() * sizeof(float);
}

std::span<const float> AudioClip::data() const {
    toFloats();
    return data_;
}

std::span<float> AudioClip::data() {
    toFloats();
    return data_;
}

std::span<const int16_t> AudioClip::pcm16() const {
    loadAudioData();
    if (!pcm16_) return {};
    return {pcm16_.get(), count()};
}

bool AudioClip::writeWav(const std::string& path, bool asFloat) const {
    // data() turns a 16-bit clip into floats for good, so saving one doubles the memory its
    // samples take, even if silent16Bit made it.
    std::vector<uint8_t> bytes = WavCodec::encode(data(), channels_, frequency_, asFloat);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Log::line("Audio clip \"" + name_ + "\" cannot be written to \"" + path +
                  "\"; check that the folder exists and is writable.");
        return false;
    }
    return true;
}

bool AudioClip::getData(float* out, size_t count, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples >= samples_) return false;
    loadAudioData();
    size_t total = this->count();
    // From frames to an interleaved index: frame 3 of a stereo clip starts at 6.
    size_t at = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
    for (size_t i = 0; i < count; ++i) {
        out[i] = pcm16_ ? static_cast<float>(pcm16_[at]) * kPcm16Scale : data_[at];
        // Wrapping sample by sample lets `count` exceed the clip's length; the output then repeats
        // the clip.
        if (++at == total) at = 0;
    }
    return true;
}

bool AudioClip::setData(const float* data, size_t count, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples >= samples_) return false;
    // A clip made by silent16Bit keeps its 16-bit buffer here, unless data() has already turned it
    // into floats; from then on writes go to data_.
    if (writes16Bit_)
        loadAudioData();
    else
        toFloats();
    const size_t total = this->count();
    size_t at = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
    for (size_t i = 0; i < count; ++i) {
        if (pcm16_) {
            // Scaling by 32768 mirrors kPcm16Scale: 0.5 gives 16384. 1.0 gives 32768, one more
            // than int16_t holds, hence the second clamp to 32767.
            const float v = std::lrint(std::clamp(data[i], -1.0f, 1.0f) * 32768.0f);
            pcm16_[at] = static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f));
        } else {
            data_[at] = data[i];
        }
        // If `count` is longer than the clip, later samples overwrite the ones written first.
        if (++at == total) at = 0;
    }
    return true;
}

std::shared_ptr<AudioClip> AudioClip::silent16Bit(std::string name, int samples, int channels,
                                                  int frequency) {
    // make_shared cannot reach the private constructor, so the clip is built with new.
    std::shared_ptr<AudioClip> clip(
        new AudioClip(NoFill{}, std::move(name), samples, channels, frequency));
    clip->pcm16_ = std::make_unique<int16_t[]>(clip->count());  // value-initialised: silence
    clip->writes16Bit_ = true;
    return clip;
}

int64_t AudioClip::framesReadableFrom(double frame) const {
    // A quarter of the maximum leaves callers room to add to the result without overflow.
    if (!record_.active) return std::numeric_limits<int64_t>::max() / 4;
    auto reader = static_cast<int64_t>(frame);
    // Negative when the reader's index is past the head. In a looping clip of 48,000 frames with
    // the head at 100 after 48,100 written, a reader at 47,900 gets -47,800 here and 200 after the
    // correction below.
    int64_t ahead = record_.position - reader;
    // Once a looping recording has wrapped, a reader "behind" the head in ring order is one
    // that sits after it in the buffer.
    if (record_.loops && record_.totalWritten > samples_ && ahead < 0) ahead += samples_;
    return ahead;
}

}  // namespace cubby::audio
