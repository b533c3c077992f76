// The engine's microphone recorder (the game reaches it through `Microphone` in
// platform/microphone.h): start a recording into a clip that fills as samples arrive, ask how
// far it has got, end it. Samples come from a CaptureDriver (SDL capture in a window, a
// WAV file headless), at the device's rate, and are resampled to the rate the game asked for.
//
// With no driver, no device or no permission, start() still gives a silent clip of the asked
// length whose position stays 0 and isRecording() is false; the reason is logged once. Waits
// for the first samples must therefore be bounded by the caller.
//
// The recording lives only in memory: nothing here writes it anywhere.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/CaptureResampler.h"

namespace cubby::audio {

class CaptureDriver;

class Recorder {
  public:
    /// Name of the clips the microphone records into.
    static constexpr const char* kClipName = "Microphone";

    explicit Recorder(CaptureDriver* driver = nullptr);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    /// The backend; nullptr means no capture at all. Ends a running recording.
    void setDriver(CaptureDriver* driver);
    CaptureDriver* driver() const { return driver_; }

    /// Whether the player allowed recording (the permission facility's answer). Refusing ends a
    /// running recording.
    void setPermission(bool granted);
    bool permission() const { return permission_; }

    /// Capture device names, the default first; empty with no driver.
    std::vector<std::string> devices() const;

    /// Starts recording `device` (empty = the default) into a new mono clip of `lengthSec`
    /// seconds at `frequency` Hz. A looping recording wraps round to the start of the clip when
    /// it is full; otherwise the recording ends there. A running recording is replaced. Length
    /// and rate out of range (1..3600 s, 1000..192000 Hz) are clamped with a log line.
    std::shared_ptr<AudioClip> start(const std::string& device, bool loop, int lengthSec,
                                     int frequency);
    /// Ends the recording; the clip keeps what was recorded.
    void end(const std::string& device);
    bool isRecording(const std::string& device) const;
    /// The next frame the recording will write (it wraps when looping); 0 when not recording.
    int getPosition(const std::string& device) const;
    /// Rates the device records at, {0, 0} meaning any; {0, 0} as well when there is no device.
    void getDeviceCaps(const std::string& device, int& minFreq, int& maxFreq) const;

    /// Called by the driver with mono samples at `rate` Hz.
    void onCaptured(const float* samples, int count, int rate);

  private:
    bool matchesDevice(const std::string& device) const;
    void failOnce(const std::string& why);
    void stopRecording();
    void publishHead();

    CaptureDriver* driver_ = nullptr;
    bool permission_ = true;
    bool loggedFailure_ = false;

    std::shared_ptr<AudioClip> clip_;  // the running recording, or null
    std::string device_;
    bool loop_ = false;
    int position_ = 0;
    int64_t written_ = 0;
    CaptureResampler resampler_;
    std::vector<float> converted_;
};

}  // namespace cubby::audio
