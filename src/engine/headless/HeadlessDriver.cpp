/*
 * Binds the headless sound output and file microphone to the driver interface, passing failures
 * back as error text. start opens the output, pumpOutput feeds it game time, and stop closes it.
 */
#include "engine/headless/HeadlessDriver.h"

namespace cubby::headless {

bool HeadlessDriver::start(audio::Mixer& mixer, std::string& error) {
    output_.open(mixer);
    if (!recordPath_.empty() && !output_.recordTo(recordPath_)) {
        error = "cannot write " + recordPath_;
        // started_ is still false here, so stop would not close the output.
        output_.close();
        return false;
    }
    started_ = true;
    return true;
}

bool HeadlessDriver::stop() {
    // Stopping twice, or without a successful start, counts as success; otherwise the result tells
    // whether the recording was written in full.
    if (!started_) return true;
    started_ = false;
    return output_.close();
}

bool HeadlessDriver::hearFile(const std::string& wavPath, std::string& error) {
    std::string why;
    if (capture_.play(wavPath, &why)) return true;
    error = "cannot read the sound file " + wavPath + ": " + why;
    return false;
}

void HeadlessDriver::pumpOutput(float gameSeconds) {
    // The mixer runs on game time: a paused app mixes nothing, as the clock stands still.
    if (gameSeconds > 0) output_.step(gameSeconds);
}

bool HeadlessDriver::screenshot(const std::string&, std::string& error) {
    error = "there is no screen in a headless run";
    return false;
}

bool HeadlessDriver::renderReset(bool, std::string& error) {
    error = "there is no graphics driver in a headless run";
    return false;
}

}  // namespace cubby::headless
