// A sound in memory: interleaved float samples in [-1, 1] with a name, a channel count and a
// sample rate. Clips are shared (std::shared_ptr) between the content that loads them, the voices
// that play them and the microphone that records into them; all of that happens on the main loop.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace cubby::audio {

class AudioClip {
  public:
    /// A silent clip of `samples` frames. Arguments out of range (no frames, channels outside
    /// 1..8, rate outside 1000..192000 Hz) give nullptr and a log line naming the clip.
    static std::shared_ptr<AudioClip> create(std::string name, int samples, int channels,
                                             int frequency);

    /// Reads a WAV file: 8, 16, 24 or 32-bit PCM or 32-bit float, mono or stereo. The clip is
    /// named after the file (without folder and extension) unless `name` is given. A missing or
    /// broken file gives nullptr and one log line that names the file and what is wrong.
    static std::shared_ptr<AudioClip> loadWav(const std::string& path, std::string name = {});

    /// Same, from the bytes of a WAV file; `what` names the source in log lines.
    static std::shared_ptr<AudioClip> fromWavBytes(std::span<const uint8_t> bytes, std::string name,
                                                   const std::string& what);

    /// Writes the clip as a WAV file (16-bit PCM, or 32-bit float when `asFloat`). Samples are
    /// clamped to [-1, 1]. Returns false, with a log line, when the file cannot be written.
    bool writeWav(const std::string& path, bool asFloat = false) const;

    AudioClip(std::string name, int samples, int channels, int frequency);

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
    /// Writes `count` interleaved floats at frame `offsetSamples`, wrapping like getData.
    bool setData(const float* data, size_t count, int offsetSamples);

    std::span<const float> data() const { return data_; }
    std::span<float> data() { return data_; }
    /// Sample of one frame and channel, no bounds check beyond an assertion.
    float sample(int frame, int channel) const {
        return data_[static_cast<size_t>(frame) * static_cast<size_t>(channels_) +
                     static_cast<size_t>(channel)];
    }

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
    std::string name_;
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<float> data_;
    RecordHead record_;
};

}  // namespace cubby::audio
