// The headless microphone: a capture device that hears a WAV file, played into it at clock pace,
// and silence before and after. The script runner's "mic FILE.wav" calls play(); each clock step
// calls advance(). While the microphone has the device open the samples go to it; while it is
// closed the file still runs on, as a sound in the room would.
//
// The device rate is the file's rate (44100 Hz before any file); the microphone resamples to the
// rate it records at. Stereo files are mixed down to mono. The file is read a block at a time as
// the clock reaches it (WavStream), so a file of any length starts at once and costs a few
// kilobytes of memory; only its header must lie within its first 64 KB.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/CaptureDriver.h"
#include "engine/audio/WavStream.h"

namespace cubby::headless {

class FileCapture : public audio::CaptureDriver {
  public:
    static constexpr const char* kDeviceName = "Headless microphone";

    /// The microphone hears `wavPath` from now on, then silence. Only a regular file is read (a
    /// folder, an empty name or a pipe is refused, never waited on). A file that cannot be read
    /// gives a log line and silence; `whyNot` then says why. Returns whether the file was read.
    bool play(const std::string& wavPath, std::string* whyNot = nullptr);
    /// Plays samples given directly (mono, at `rate`).
    void playSamples(std::vector<float> mono, int rate);
    /// Moves the clock on by `seconds` and delivers the samples that time covers.
    void advance(double seconds);
    /// With no device, open() fails as on a machine without a microphone.
    void setDevicePresent(bool present) { present_ = present; }
    /// Samples of the current file still to be heard.
    int64_t remaining() const;

    std::vector<std::string> devices() const override;
    bool open(const std::string& device, int preferredRate, std::string& whyNot) override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    int rate() const override { return rate_; }
    void rateRange(int& minRate, int& maxRate) const override;

  private:
    bool present_ = true;
    bool open_ = false;
    int rate_ = 44100;
    std::vector<float> samples_;                // samples given directly, mono
    std::unique_ptr<audio::WavStream> stream_;  // or the file, read as the clock reaches it
    int64_t total_ = 0;                         // samples of the current file or samples_
    int64_t played_ = 0;                        // samples of it already heard (or passed)
    double clock_ = 0;                          // seconds since the current file (or the start)
    int64_t due_ = 0;                           // samples the clock has covered
    std::vector<float> block_;
};

}  // namespace cubby::headless
