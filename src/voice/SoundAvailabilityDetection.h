// The voice check's listener, on the main camera of the "VoiceCheck" development scene: it hears
// the microphone all the time through a muted, looping recording and, when something loud with
// its strongest frequency between 30 Hz and 3400 Hz comes in, hands over to the VoiceRecognition
// on the object "Cube", which records it afresh and plays it back. `isPlaying` is shared with the
// pet's listen-and-repeat loop: whichever listener records sets it, and the check stays quiet.
#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "voice/VolumeMeter.h"

namespace cubby {

class SoundAvailabilityDetection : public Component {
  public:
    /// A listener (this check's VoiceRecognition or the pet's loop) records or plays back.
    static inline bool isPlaying = false;

    /// Loudness threshold.
    float averageVolumeBuffer = 0.1f;
    /// Rate factor of the frequency estimate: bin index * samplerate / 8192 Hz.
    int samplerate = 11024;

    void start() override;
    void update() override;
    void onDestroy() override;

    void RecordAgain();
    float GetAveragedVolume();
    float GetFundamentalFrequency();

  private:
    Routine listen(bool again);
    AudioSource* detector() const { return getComponent<AudioSource>(); }

    VolumeMeter volume_;
    std::vector<float> spectrum_ = std::vector<float>(8192);
    bool listening_ = false;
    bool loggedSilentMicrophone_ = false;
};

}  // namespace cubby
