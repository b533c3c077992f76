// The game's view of the microphone: start the default device with a loop flag, a length in
// seconds and a sample rate into a clip that fills as samples arrive; the recording position;
// the device's rate range. No device or no permission: the clip's position stays 0, so every
// wait for it must be bounded. Recordings stay in memory and are never written anywhere.
#pragma once

#include <memory>
#include <string>

#include "engine/sound/AudioSystem.h"

namespace cubby {

class Microphone {
  public:
    static std::shared_ptr<audio::AudioClip> Start(const std::string& device, bool loop,
                                                   int lengthSec, int frequency) {
        return AudioSystem::microphone().start(device, loop, lengthSec, frequency);
    }
    static void End(const std::string& device) { AudioSystem::microphone().end(device); }
    static bool IsRecording(const std::string& device) {
        return AudioSystem::microphone().isRecording(device);
    }
    static int GetPosition(const std::string& device) {
        return AudioSystem::microphone().getPosition(device);
    }
    /// The player allowed the game to record (the permission's answer).
    static bool IsAllowed() { return AudioSystem::microphone().permission(); }
    static void GetDeviceCaps(const std::string& device, int& minFreq, int& maxFreq) {
        AudioSystem::microphone().getDeviceCaps(device, minFreq, maxFreq);
    }
};

}  // namespace cubby
