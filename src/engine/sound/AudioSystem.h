// The one mixer and the one microphone of the running game, and the sound clips as content
// assets ("sounds/fart.wav"). The drivers (SDL in the window, the fixed clock headless) pull the
// mixer and feed the microphone; scene components reach both through AudioSource and Microphone.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Recorder.h"

namespace cubby {

class AudioSystem {
  public:
    static audio::Mixer& mixer();
    static audio::Recorder& microphone();
    /// Clip names started since the last call (the runner's "print sounds").
    static std::vector<std::string> takeStartedClips();
    /// Stops every voice (tests, shutdown).
    static void reset();
};

}  // namespace cubby
