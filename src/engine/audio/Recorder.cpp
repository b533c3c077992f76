/*
 * Runs one microphone recording at a time, from a capture driver into a clip. start() builds the
 * clip and opens the driver, which then delivers samples through onCaptured(); these are
 * resampled, written at position_ and announced through the clip's record head, which voices
 * playing the clip read. A non-null clip_ is what marks a recording as running, and every way of
 * ending one goes through stopRecording().
 */
#include "engine/audio/Recorder.h"

#include <algorithm>

#include "engine/audio/CaptureDriver.h"
#include "engine/base/Log.h"

namespace cubby::audio {

Recorder::Recorder(CaptureDriver* driver) {
    setDriver(driver);
}

Recorder::~Recorder() {
    stopRecording();
    if (driver_) driver_->attach(nullptr);
}

void Recorder::setDriver(CaptureDriver* driver) {
    stopRecording();
    // The old driver has to be closed and detached while driver_ still points to it, so it must
    // still be alive here and in the destructor.
    if (driver_) driver_->attach(nullptr);
    driver_ = driver;
    if (driver_) driver_->attach(this);
}

void Recorder::setPermission(bool granted) {
    permission_ = granted;
    if (!granted) stopRecording();
}

std::vector<std::string> Recorder::devices() const {
    return driver_ ? driver_->devices() : std::vector<std::string>{};
}

bool Recorder::matchesDevice(const std::string& device) const {
    return device.empty() || device == device_;
}

// loggedFailure_ is not reset, so a recorder logs its first failure only, even if a later one has
// another cause.
void Recorder::failOnce(const std::string& why) {
    if (loggedFailure_) return;
    loggedFailure_ = true;
    Log::line("Microphone: " + why +
              "; recordings stay silent and the game goes on without "
              "listening.");
}

std::shared_ptr<AudioClip> Recorder::start(const std::string& device, bool loop, int lengthSec,
                                           int frequency) {
    stopRecording();
    if (lengthSec < 1 || lengthSec > 3600 || frequency < 1000 || frequency > 192000) {
        Log::line("Microphone asked to record " + std::to_string(lengthSec) + " s at " +
                  std::to_string(frequency) +
                  " Hz; recording 1 to 3600 s at 1000 to 192000 Hz instead.");
        // The upper limits also keep the frame count within an int: 3600 * 192000 is 691,200,000.
        lengthSec = std::clamp(lengthSec, 1, 3600);
        frequency = std::clamp(frequency, 1000, 192000);
    }
    // 16-bit: the voice loop's 50 s at 44.1 kHz take 4.4 MB instead of 8.8 as floats.
    auto clip = AudioClip::silent16Bit(kClipName, lengthSec * frequency, 1, frequency);
    if (!permission_) {
        failOnce("recording is not allowed (permission refused)");
        return clip;
    }
    if (!driver_) {
        failOnce("there is no sound capture on this system");
        return clip;
    }
    std::string whyNot;
    if (!driver_->open(device, frequency, whyNot)) {
        failOnce("no capture device" + (device.empty() ? std::string() : " \"" + device + "\"") +
                 " could be opened" + (whyNot.empty() ? std::string() : " (" + whyNot + ")"));
        return clip;
    }
    // clip_ is set only once the driver is open, so a failed start leaves isRecording() false.
    clip_ = clip;
    // The default device is stored under its real name, so later calls may pass either that name
    // or an empty string.
    device_ = device.empty()
                  ? (driver_->devices().empty() ? std::string() : driver_->devices().front())
                  : device;
    loop_ = loop;
    position_ = 0;
    written_ = 0;
    resampler_.reset(driver_->rate(), frequency);
    // Marks the clip as live before the caller gets it, so a voice played at once waits for
    // samples.
    publishHead();
    return clip;
}

void Recorder::end(const std::string& device) {
    if (matchesDevice(device)) stopRecording();
}

void Recorder::stopRecording() {
    if (!clip_) return;
    // The caller or a voice may still hold the clip, so its head is cleared before the recorder
    // lets go of it.
    clip_->setRecordHead({});
    clip_.reset();
    position_ = 0;
    if (driver_ && driver_->isOpen()) driver_->close();
}

bool Recorder::isRecording(const std::string& device) const {
    return clip_ && matchesDevice(device);
}

int Recorder::getPosition(const std::string& device) const {
    return isRecording(device) ? position_ : 0;
}

void Recorder::getDeviceCaps(const std::string& device, int& minFreq, int& maxFreq) const {
    minFreq = 0;
    maxFreq = 0;
    (void)device;  // one capture device at a time: the driver speaks for it
    if (driver_ && permission_) driver_->rateRange(minFreq, maxFreq);
}

void Recorder::publishHead() {
    if (clip_) clip_->setRecordHead({true, loop_, position_, written_});
}

void Recorder::onCaptured(const float* samples, int count, int rate) {
    if (!clip_ || count <= 0 || rate <= 0) return;
    if (rate != resampler_.inRate()) resampler_.reset(rate, clip_->frequency());
    resampler_.process(samples, count, converted_);
    const int length = clip_->samples();
    size_t at = 0;
    while (at < converted_.size()) {
        // A block may cross the end of the clip. With 44100 frames, position_ at 44000 and 300 new
        // samples, 100 go to the end and 200 to the start; position_ ends at 200 while written_
        // grows by 300.
        size_t room = static_cast<size_t>(length - position_);
        size_t n = std::min(room, converted_.size() - at);
        clip_->setData(converted_.data() + at, n, position_);
        at += n;
        position_ += static_cast<int>(n);
        written_ += static_cast<int64_t>(n);
        if (position_ == length) {
            if (!loop_) {
                stopRecording();  // a full non-looping clip ends the recording
                // clip_ is null from here on, so the rest of the block is dropped.
                return;
            }
            position_ = 0;
        }
    }
    publishHead();
}

}  // namespace cubby::audio
