// A sound: interleaved samples in [-1, 1] with a name, a channel count and a sample rate. Clips
// are shared (std::shared_ptr) between the content that loads them, the voices that play them and
// the microphone that records into them; all of that happens on the main loop.
//
// A clip opened from a WAV file (openWav) reads only the file's header at first: its length and
// format are known at once, its samples are read the first time they are needed (a voice starts
// it, or someone reads them). Samples a file holds as 16-bit PCM stay 16-bit in memory, half the
// size of floats; the mixer converts them as it mixes, to exactly the floats a decoder would make.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Assert.h"

namespace cubby::audio {

class AudioClip {
  public:
    /// A silent clip of `samples` frames. Arguments out of range (no frames, channels outside
    /// 1..8, rate outside 1000..192000 Hz) give nullptr and a log line naming the clip.
    static std::shared_ptr<AudioClip> create(std::string name, int samples, int channels,
                                             int frequency);
    /// The same silent clip kept as 16-bit samples, half the memory of floats: the microphone
    /// records into one (its samples come from a 16-bit world anyway). Arguments are the
    /// caller's to check.
    static std::shared_ptr<AudioClip> silent16Bit(std::string name, int samples, int channels,
                                                  int frequency);

    /// Reads a WAV file: 8, 16, 24 or 32-bit PCM or 32-bit float, mono or stereo. The clip is
    /// named after the file (without folder and extension) unless `name` is given. A missing or
    /// broken file gives nullptr and one log line that names the file and what is wrong.
    static std::shared_ptr<AudioClip> loadWav(const std::string& path, std::string name = {});

    /// Like loadWav, but reads only the header now (a file that is missing or broken is refused
    /// at once, the same way); the samples are read on first use.
    static std::shared_ptr<AudioClip> openWav(const std::string& path, std::string name = {});

    /// Same, from the bytes of a WAV file; `what` names the source in log lines.
    static std::shared_ptr<AudioClip> fromWavBytes(std::span<const uint8_t> bytes, std::string name,
                                                   const std::string& what);

    /// Writes the clip as a WAV file (16-bit PCM, or 32-bit float when `asFloat`). Samples are
    /// clamped to [-1, 1]. Returns false, with a log line, when the file cannot be written.
    bool writeWav(const std::string& path, bool asFloat = false) const;

    AudioClip(std::string name, int samples, int channels, int frequency);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int channels() const { return channels_; }
    /// Sample rate in Hz.
    int frequency() const { return frequency_; }
    /// Length in frames (one frame = one sample per channel).
    int samples() const { return samples_; }
    /// Length in seconds.
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

    /// Copies `count` interleaved floats starting at frame `offsetSamples` into `out`, wrapping
    /// round to the start of the clip when the end is reached. False (nothing copied) when the
    /// offset is outside the clip.
    bool getData(float* out, size_t count, int offsetSamples) const;
    /// Writes `count` interleaved floats at frame `offsetSamples`, wrapping like getData. A clip
    /// read from a 16-bit file turns into floats first; one made by silent16Bit stays 16-bit
    /// (the floats are clamped to [-1, 1] and rounded).
    bool setData(const float* data, size_t count, int offsetSamples);

    /// Reads the samples into memory now if they are not yet (a voice does this when it starts
    /// the clip). A file that can no longer be read leaves a silent clip and a log line.
    void loadAudioData() const;
    /// The samples are in memory.
    bool isLoaded() const { return !pending_; }
    /// The samples are kept as 16-bit (see pcm16()), not as floats.
    bool is16Bit() const { return isLoaded() && pcm16_ != nullptr; }
    /// Bytes the samples take in memory (0 while they are not loaded).
    size_t sampleBytes() const;

    /// The samples as floats. A clip kept as 16-bit is turned into floats for good the first
    /// time this is asked (the mixer reads pcm16() instead and never asks).
    std::span<const float> data() const;
    std::span<float> data();
    /// The 16-bit samples of a clip that keeps them so (is16Bit()), else empty.
    std::span<const int16_t> pcm16() const;
    /// Sample of one frame and channel, no bounds check beyond an assertion.
    float sample(int frame, int channel) const {
        CUBBY_ASSERT(frame >= 0 && frame < samples_ && channel >= 0 && channel < channels_,
                     "a sample read outside the clip: frame < samples(), channel < channels()");
        loadAudioData();
        size_t i = static_cast<size_t>(frame) * static_cast<size_t>(channels_) +
                   static_cast<size_t>(channel);
        return pcm16_ ? static_cast<float>(pcm16_[i]) * kPcm16Scale : data_[i];
    }

    /// From a 16-bit sample to a float, exactly as the WAV decoder does it.
    static constexpr float kPcm16Scale = 1.0f / 32768.0f;

    /// While a microphone records into the clip it publishes how far it has written, so that a
    /// voice playing the clip never reads past the fresh samples (see Voice). `position` is the
    /// next frame the recorder writes, `totalWritten` counts every frame since the start.
    struct RecordHead {
        bool active = false;
        bool loops = false;
        int position = 0;
        int64_t totalWritten = 0;
    };
    const RecordHead& recordHead() const { return record_; }
    void setRecordHead(const RecordHead& head) { record_ = head; }

    /// Frames that a reader at `frame` may still read before it meets the record head; a very
    /// large number when nobody records into the clip.
    int64_t framesReadableFrom(double frame) const;

  private:
    struct Pending;
    struct NoFill {};
    AudioClip(NoFill, std::string name, int samples, int channels, int frequency);
    void toFloats() const;
    size_t count() const { return static_cast<size_t>(samples_) * static_cast<size_t>(channels_); }

    std::string name_;
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    // Either floats or 16-bit samples; neither while the file is still to be read (pending_).
    mutable std::vector<float> data_;
    mutable std::unique_ptr<int16_t[]> pcm16_;
    mutable std::unique_ptr<Pending> pending_;
    bool writes16Bit_ = false;  // made by silent16Bit: writing keeps it 16-bit
    RecordHead record_;
};

}  // namespace cubby::audio
