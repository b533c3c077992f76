/*
 * Waits, within a time limit, for a recording to deliver sound and words the log line for when it
 * does not.
 */
#include "voice/MicrophoneWait.h"

#include "platform/microphone.h"

namespace cubby {

// The routine writes through the reference after its wait, so the caller's variable must outlive
// it.
Routine waitForMicrophone(MicrophoneStart& result) {
    result = MicrophoneStart::NotStarted;
    if (!Microphone::IsRecording("")) co_return;  // refused or no device: the microphone said why
    const double giveUp = Time::realtimeSinceStartup() + kMicrophoneWaitSeconds;
    co_await until([giveUp] {
        return Microphone::GetPosition("") > 0 || !Microphone::IsRecording("") ||
               Time::realtimeSinceStartup() >= giveUp;
    });
    // The position is read afresh, so samples that arrive right at the deadline still count as
    // Heard.
    result = Microphone::GetPosition("") > 0 ? MicrophoneStart::Heard : MicrophoneStart::Silent;
}

std::string microphoneSilentLine(const std::string& who) {
    return who + ": the microphone gave no sound within " +
           std::to_string(static_cast<int>(kMicrophoneWaitSeconds)) +
           " s; not listening until it is started again.";
}

}  // namespace cubby
