// What the microphone needs from a sound-capture backend (SDL capture in a window, a WAV file in
// headless runs). The microphone opens and closes the device; while it is open the backend pushes
// mono samples at its own rate with deliver(), from the main loop.
#pragma once

#include <string>
#include <vector>

namespace cubby::audio {

class Recorder;

class CaptureDriver {
  public:
    virtual ~CaptureDriver() = default;

    /// Names of the capture devices; the first is the default.
    virtual std::vector<std::string> devices() const = 0;

    /// Opens `device` (empty = the default) and starts delivering. `preferredRate` is the rate
    /// the recording wants; a backend that can convert should deliver at it. Returns false and
    /// fills `whyNot` when there is no such device or access is refused.
    virtual bool open(const std::string& device, int preferredRate, std::string& whyNot) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    /// The rate, in Hz, of the samples delivered while open.
    virtual int rate() const = 0;
    /// Rates the device can record at; {0, 0} means any rate.
    virtual void rateRange(int& minRate, int& maxRate) const = 0;

    /// Set by Recorder::setDriver.
    void attach(Recorder* microphone) { microphone_ = microphone; }

  protected:
    /// Hands `count` mono samples at rate() to the attached microphone.
    void deliver(const float* samples, int count);

  private:
    Recorder* microphone_ = nullptr;
};

}  // namespace cubby::audio
