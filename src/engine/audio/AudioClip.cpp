#include "engine/audio/AudioClip.h"

#include <cassert>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/audio/WavCodec.h"
#include "engine/base/Log.h"

namespace cubby::audio {

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(samples),
      channels_(channels),
      frequency_(frequency),
      data_(static_cast<size_t>(samples) * static_cast<size_t>(channels), 0.0f) {
    assert(samples > 0 && channels > 0 && frequency > 0);
}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int samples, int channels,
                                             int frequency) {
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
    std::vector<uint8_t> bytes;
    std::string error;
    if (!WavCodec::readFile(path, bytes, error)) {
        Log::line("Sound \"" + path + "\" cannot be loaded: " + error +
                  ". Check the path; the sound stays silent.");
        return nullptr;
    }
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    return fromWavBytes(bytes, std::move(name), path);
}

std::shared_ptr<AudioClip> AudioClip::fromWavBytes(std::span<const uint8_t> bytes, std::string name,
                                                   const std::string& what) {
    WavCodec::Decoded d = WavCodec::decode(bytes);
    if (!d.error.empty()) {
        Log::line("Sound \"" + what + "\" cannot be loaded: " + d.error +
                  ". The sound stays silent.");
        return nullptr;
    }
    if (!d.warning.empty()) Log::line("Sound \"" + what + "\": " + d.warning + ".");
    int frames = static_cast<int>(d.samples.size() / static_cast<size_t>(d.channels));
    if (frames == 0) {
        Log::line("Sound \"" + what + "\" holds no samples; the sound stays silent.");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), frames, d.channels, d.frequency);
    clip->data_ = std::move(d.samples);
    return clip;
}

bool AudioClip::writeWav(const std::string& path, bool asFloat) const {
    std::vector<uint8_t> bytes = WavCodec::encode(data_, channels_, frequency_, asFloat);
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
    size_t total = data_.size();
    size_t at = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
    for (size_t i = 0; i < count; ++i) {
        out[i] = data_[at];
        if (++at == total) at = 0;
    }
    return true;
}

bool AudioClip::setData(const float* data, size_t count, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples >= samples_) return false;
    size_t total = data_.size();
    size_t at = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
    for (size_t i = 0; i < count; ++i) {
        data_[at] = data[i];
        if (++at == total) at = 0;
    }
    return true;
}

int64_t AudioClip::framesReadableFrom(double frame) const {
    if (!record_.active) return std::numeric_limits<int64_t>::max() / 4;
    auto reader = static_cast<int64_t>(frame);
    int64_t ahead = record_.position - reader;
    // Once a looping recording has wrapped, a reader "behind" the head in ring order is one
    // that sits after it in the buffer.
    if (record_.loops && record_.totalWritten > samples_ && ahead < 0) ahead += samples_;
    return ahead;
}

}  // namespace cubby::audio
