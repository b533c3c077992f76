/*
 * Passes captured blocks on with the current rate, dropping empty ones and those arriving while no
 * microphone is attached.
 */
#include "engine/audio/CaptureDriver.h"

#include "engine/audio/Recorder.h"

namespace cubby::audio {

void CaptureDriver::deliver(const float* samples, int count) {
    if (microphone_ && count > 0) microphone_->onCaptured(samples, count, rate());
}

}  // namespace cubby::audio
