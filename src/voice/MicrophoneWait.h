// The bounded wait for a microphone's first samples, shared by the listen-and-repeat loop and
// the voice check. A recording that could not start (no device, permission refused) ends the
// wait at once; a device that opened but delivers nothing ends it after kMicrophoneWaitSeconds
// of real time. Either way the caller goes on without listening and nothing spins.
#pragma once

#include <string>

#include "platform/time.h"

namespace cubby {

/// Real seconds a started microphone may take to deliver its first samples.
inline constexpr float kMicrophoneWaitSeconds = 2.0f;

enum class MicrophoneStart {
    Heard,       // the first samples came
    NotStarted,  // no device or no permission: the microphone has logged why
    Silent,      // the device opened but delivered nothing in time
};

/// Waits until the default microphone reports a position above 0, or until it is plain that it
/// never will. `result` tells which.
Routine waitForMicrophone(MicrophoneStart& result);

/// The log line for a microphone that gave nothing: names `who` and what it does instead.
std::string microphoneSilentLine(const std::string& who);

}  // namespace cubby
