// The voice check's recorder, on the object "Cube" of the "VoiceCheck" development scene: when
// the sound check hears somebody it records the microphone afresh, waits for 46 quiet frames,
// plays the recording back at normal pitch and hands the microphone back to the sound check.
// Its debugging panel records and plays three seconds by hand and shows two loudness readouts.
#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "voice/VolumeMeter.h"

namespace cubby {

class VoiceRecognition : public Component {
  public:
    /// Loudness threshold of the end-of-speech routine.
    float averageVolumeBuffer = 0.08f;
    /// The recording made with the panel's "Record" button.
    std::shared_ptr<AudioClip> myClip;

    void start() override;
    void onGui() override;
    void onDestroy() override;

    void Record();
    Routine CheckWhenToStop();
    void PlaySound(float clipTime);
    void MuteIt();
    void StopIt();
    float LastSamplesVolume();
    float GetAveragedVolume();

  private:
    Routine startRecording();
    AudioSource* recorder() const { return getComponent<AudioSource>(); }

    VolumeMeter volume_;
    bool loggedSilentMicrophone_ = false;
};

}  // namespace cubby
