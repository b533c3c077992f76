// Cubby says it back. On the pet's object, beside the pet's rig and the listening source (an
// AudioSource that plays the microphone's recording muted, so that its output can be measured
// while nothing is heard): a frame-counted listening routine notices when the child starts and
// stops speaking, then the replay source (the scene object "CharacterAudioSource") plays the
// spoken stretch of the recording at pitch 1.6 while Cubby plays a talking clip, and listening
// starts again 0.4 s after the replay.
//
// Touching the screen holds the loop off; so does whatever holds the room (a reaction or
// performance of the pet, a slap, the alphabet TV, an open pop-up or coin panel, a dragged
// bathroom tool, the toilet flush), which the loop learns from RoomHolds::whyNotListen() alone.
// It resumes by itself once they are over. In the bedroom it does not start with the scene; the
// first recording there comes 51 s after the room opened, once Cubby is awake.
//
// A pause of the app, a full-screen advert, Cubby's sleep and an open pop-up or coin panel close
// the microphone altogether (RoomHolds::closesTheMicrophone): what was heard or being answered is
// dropped, and listening starts afresh with a new recording when they are over. The listening
// sign (the child "ListeningSign", an ear by Cubby) shows exactly while the microphone records.
// Hearing the child counts as playing with Cubby: he does not look around in the middle of a
// sentence, and the recording is never renewed under one. The recording stays in memory and goes
// with the room.
//
// The timers count 0.02 per waited frame whatever the frame time is, so the decisions are in
// frames: the replay starts 56 frames after the speech ends. The routines and the scheduled
// calls go by name ("CheckWhenToStop", "WaitingForTalkToStop", "Record", "RecordAgain").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "voice/VolumeMeter.h"

namespace cubby {

class Animation;
class AnimationHandler;

class VoiceRecognitionRepeating : public Component {
  public:
    /// The player is touching the screen, or let go less than 1 s ago, or the pet has not been
    /// idle since: listening is held off.
    bool dontRecord = false;
    /// Seconds since the last frame with a touch, counted while dontRecord is set.
    float notTouchTime = 0;
    /// Listening-source position (samples) at the latest quiet check before speech began.
    int myTimeSamples = 0;
    /// Position at the quiet check before that one: the replay starts here.
    int lastSample = 0;
    /// Position when the routine decided to replay: the replay stops 5000 samples before it.
    int finalSample = 0;
    /// Loudness threshold (mean absolute amplitude of the latest 256 output samples).
    float averageVolumeBuffer = 0;
    /// Seconds since the microphone was last started.
    float timerSinceMicrophoneStarted = 0;
    /// The default microphone's sample-rate range, Hz (0, 0: any rate).
    int minFreq = 0, maxFreq = 0;
    /// A listening routine runs; at most one does.
    bool checkingWhenToStop = false;
    /// The pet's idle clip.
    std::string idleAnim;
    /// The talking clip of the current replay.
    std::string talkAnim;
    /// The talking clips a replay picks from (at least one).
    std::vector<std::string> myTalkAnimations;
    /// The scene object whose AudioSource replays the recording.
    Ref<GameObject> characterAudioSource;
    /// Shown exactly while the microphone records (default: the child "ListeningSign").
    Ref<GameObject> listeningSign;

    void start() override;
    void update() override;
    void lateUpdate() override;
    void onApplicationPause(bool isPaused) override;
    void onDestroy() override;

    void Record();
    void RecordAgain();
    Routine CheckWhenToStop();
    Routine WaitingForTalkToStop();
    void PlaySound(float clipTime);
    void StopListen();
    void MuteIt();
    void StopIt();
    void SubsequentRecord();
    float GetAveragedVolume();

    /// The listening source (the AudioSource on this object), or nullptr.
    AudioSource* listeningSource() const {
        return listeningSource_.get(this, [this] { return getComponent<AudioSource>(); });
    }
    /// The replay source (on "CharacterAudioSource"), or nullptr.
    AudioSource* replaySource() const;

  private:
    Routine startMicrophone();
    void closeMicrophone();
    void listenAgain();
    bool busyWithTheChild();
    bool recording() const;
    void showSign(bool on);
    Routine finishReplay();
    Animation* clipPlayer() const;
    bool isPlaying(const std::string& state) const;
    void play(const std::string& state);
    bool mayResume() const;
    bool heardAndIdle() const;
    bool controllerSoundPlaying() const;
    int position() const;
    /// The grown-ups switched the microphone off (said once in the log).
    bool microphoneOff();

    VolumeMeter volume_;
    /// Set by StopIt and touches while a microphone start waits for its first samples, so that
    /// the listening routine does not begin behind their back.
    bool heldDuringStart_ = false;
    bool loggedSilentMicrophone_ = false;
    bool loggedMicrophoneOff_ = false;
    /// A sentence is being heard (the listening routine has heard speech and not yet decided).
    bool hearing_ = false;
    /// The app is in the background.
    bool paused_ = false;
    /// The loop closed the microphone for a pause or a hold (closeMicrophone).
    bool microphoneClosed_ = false;
    /// Cubby listens in this room (not yet in the bedroom before its first recording).
    bool wantsToListen_ = false;
    bool loggedNoReplaySource_ = false;
    // Asked every frame: found again only when the tree changes.
    KeptSearch<AudioSource> listeningSource_, replaySource_;
    KeptSearch<Animation> clipPlayer_, controllerClips_;
};

}  // namespace cubby
