#include "voice/VoiceRecognitionRepeating.h"

#include "catalogue/GrownUpSettings.h"
#include "character/AnimationHandler.h"
#include "platform/animation.h"
#include "platform/input.h"
#include "platform/microphone.h"
#include "platform/screen.h"
#include "platform/store.h"
#include "room/RoomContext.h"
#include "room/RoomHolds.h"
#include "voice/CannotHearNotice.h"
#include "voice/MicrophoneWait.h"
#include "voice/SoundAvailabilityDetection.h"

namespace cubby {

CUBBY_COMPONENT(VoiceRecognitionRepeating) {
    using V = VoiceRecognitionRepeating;
    b.field("dontRecord", &V::dontRecord);
    b.field("notTouchTime", &V::notTouchTime);
    b.field("myTimeSamples", &V::myTimeSamples);
    b.field("lastSample", &V::lastSample);
    b.field("finalSample", &V::finalSample);
    b.field("averageVolumeBuffer", &V::averageVolumeBuffer);
    b.field("timerSinceMicrophoneStarted", &V::timerSinceMicrophoneStarted);
    b.field("minFreq", &V::minFreq);
    b.field("maxFreq", &V::maxFreq);
    b.field("checkingWhenToStop", &V::checkingWhenToStop);
    b.field("idleAnim", &V::idleAnim);
    b.field("talkAnim", &V::talkAnim);
    b.field("myTalkAnimations", &V::myTalkAnimations);
    b.field("characterAudioSource", &V::characterAudioSource);
    b.field("listeningSign", &V::listeningSign);
    b.op("Record", &V::Record);
    b.op("RecordAgain", &V::RecordAgain);
    b.op("CheckWhenToStop", &V::CheckWhenToStop);
    b.op("WaitingForTalkToStop", &V::WaitingForTalkToStop);
    b.op("PlaySound", &V::PlaySound);
    b.op("StopListen", &V::StopListen);
    b.op("MuteIt", &V::MuteIt);
    b.op("StopIt", &V::StopIt);
    b.op("SubsequentRecord", &V::SubsequentRecord);
}

namespace {

constexpr float kStep = 0.02f;  // what each waited frame adds to the timers
constexpr float kLoudFrames = 0.08f;
constexpr int kQuietChecksBeforeDecision = 10;
constexpr float kShortestReply = 0.905f;
constexpr int kReplayCut = 5000;  // samples before the decision point that are never replayed
constexpr float kReplayPitch = 1.6f;
constexpr float kTalkSpeed = 0.6f;
constexpr float kRenewAfter = 51.0f;  // the 50-second recording has run out
constexpr int kRecordSeconds = 50;
// A recording this old is renewed at the next quiet moment, so that a sentence begun later still
// has a long stretch of recording ahead of it.
constexpr float kRenewWhenQuiet = 30.0f;

AnimationHandler* controller() {
    return AnimationHandler::_instance.get();
}

}  // namespace

// Helpers ----------------------------------------------------------------------------------------

AudioSource* VoiceRecognitionRepeating::replaySource() const {
    GameObject* g = characterAudioSource.get();
    return replaySource_.get(g, [g] { return g ? g->getComponent<AudioSource>() : nullptr; });
}

Animation* VoiceRecognitionRepeating::clipPlayer() const {
    return clipPlayer_.get(
        this, [this] { return gameObject()->getComponentInChildren<Animation>(true); });
}

// An empty name counts as not playing, which covers talkAnim before the first replay and an unset
// idleAnim. play() ignores empty names in the same way.
bool VoiceRecognitionRepeating::isPlaying(const std::string& state) const {
    Animation* a = clipPlayer();
    return a && !state.empty() && a->IsPlaying(state);
}

void VoiceRecognitionRepeating::play(const std::string& state) {
    if (Animation* a = clipPlayer(); a && !state.empty()) a->Play(state);
}

// The microphone can pick up the pet's own sounds, so CheckWhenToStop treats a loud check as quiet
// while this is true and does not reply during it.
bool VoiceRecognitionRepeating::controllerSoundPlaying() const {
    const AnimationHandler* ah = controller();
    const AudioSource* player = ah ? ah->audioPlayingSource.get() : nullptr;
    return player && player->isPlaying();
}

// Without a listening source the position is 0, so callers need no null check.
int VoiceRecognitionRepeating::position() const {
    AudioSource* src = listeningSource();
    return src ? src->timeSamples() : 0;
}

float VoiceRecognitionRepeating::GetAveragedVolume() {
    return volume_.averaged(listeningSource());
}

// Lifecycle --------------------------------------------------------------------------------------

void VoiceRecognitionRepeating::start() {
    Time::setTargetFrameRate(60);
    averageVolumeBuffer = 0.06f;
    wantsToListen_ = !RoomContext::petSleepsHere();
    if (wantsToListen_) invoke("Record", 0.3f);
    if (!listeningSign) listeningSign = gameObject()->findChild("ListeningSign");
    showSign(false);
    characterAudioSource = GameObject::find("CharacterAudioSource");
    if (!listeningSource())
        Log::line("VoiceRecognitionRepeating on \"" + gameObject()->path() +
                  "\" has no AudioSource to listen through; add a muted one beside it. Cubby "
                  "will not listen.");
    if (!replaySource())
        Log::line("VoiceRecognitionRepeating on \"" + gameObject()->path() +
                  "\" finds no object \"CharacterAudioSource\" with an AudioSource; Cubby will "
                  "listen but not repeat.");
    if (myTalkAnimations.empty())
        Log::line("VoiceRecognitionRepeating on \"" + gameObject()->path() +
                  "\" has no talking clips in myTalkAnimations; Cubby repeats without moving.");
}

// The recording of the child's voice goes with the room.
void VoiceRecognitionRepeating::onDestroy() {
    AudioSource* src = listeningSource();
    if (src && src->clip && src->clip->recordHead().active) Microphone::End("");
    if (src) {
        src->Stop();
        src->clip.reset();
    }
    if (AudioSource* replay = replaySource()) {
        replay->Stop();
        replay->clip.reset();
    }
    SoundAvailabilityDetection::isPlaying = false;
    RoomHolds::cubbyListens = false;
}

void VoiceRecognitionRepeating::update() {
    timerSinceMicrophoneStarted += Time::deltaTime();
    // An advert, sleep or a panel closes the microphone; nothing else runs until it is over.
    if (paused_ || RoomHolds::closesTheMicrophone(RoomHolds::whyNotListen())) {
        if (!microphoneClosed_) closeMicrophone();
        return;
    }
    // Hearing the child is playing with Cubby: he does not look around in the middle of it, and
    // an idle action of his own (a look-around, a yawn) under way when the child begins ends there,
    // so that the sentence is heard from its start.
    if (AnimationHandler* ah = controller(); ah && busyWithTheChild()) {
        ah->sinceLastInteraction = 0;
        if (ah->playingIdleAction() && RoomHolds::whyNotListen() == ListenHold::PetBusy) {
            ah->RevertToIdle();
            if (!dontRecord && !checkingWhenToStop) SubsequentRecord();
        }
    }
    // The 50-second recording has run out: renewed, but never under a sentence being heard.
    if (!microphoneClosed_ && timerSinceMicrophoneStarted > kRenewAfter && !dontRecord &&
        !hearing_ && RoomHolds::mayListen() && !isPlaying(talkAnim))
        Record();

    if (Input::touchCount() > 0) {
        if (!dontRecord) {  // the touch has just begun
            if (isPlaying(talkAnim)) {
                if (Animation* a = clipPlayer()) a->Stop(talkAnim);
                stopRoutine("WaitingForTalkToStop");
                // What was being said still finishes, but no further than the cut point.
                startRoutine(finishReplay(), "FinishReplay");
            }
            if (isPlaying("Listen")) StopListen();
            checkingWhenToStop = false;
            hearing_ = false;
            stopRoutine("CheckWhenToStop");
            heldDuringStart_ = true;
        }
        notTouchTime = 0;
        dontRecord = true;
        return;
    }
    if (!dontRecord) {
        if (microphoneClosed_) {
            if (mayResume()) listenAgain();
            return;
        }
        // A hold that no touch began (the pet's own look-around, a reaction the game started)
        // ends with nobody to give the listening back: once the pet is idle again, it resumes.
        if (!checkingWhenToStop && mayResume() && heardAndIdle()) SubsequentRecord();
        return;
    }
    notTouchTime += Time::deltaTime();
    if (notTouchTime > 1.0f && mayResume()) {
        dontRecord = false;
        listenAgain();
    }
}

void VoiceRecognitionRepeating::lateUpdate() {
    const bool open = !paused_ && !microphoneClosed_ && recording();
    showSign(open);
    AudioSource* replay = replaySource();
    RoomHolds::cubbyListens = open || (replay && replay->isPlaying());
}

// The child is being heard, or answered.
bool VoiceRecognitionRepeating::busyWithTheChild() {
    if (hearing_ || isPlaying("Listen") || isPlaying(talkAnim)) return true;
    if (AudioSource* replay = replaySource(); replay && replay->isPlaying()) return true;
    AudioSource* src = listeningSource();
    return src && src->isPlaying() && GetAveragedVolume() > averageVolumeBuffer;
}

// The microphone records into the clip the listening source plays (from the frame it was
// started, whatever the device's own timing, so that the sign is the same in every run).
bool VoiceRecognitionRepeating::recording() const {
    AudioSource* src = listeningSource();
    return src && src->clip && src->clip->recordHead().active && Microphone::IsRecording("");
}

void VoiceRecognitionRepeating::showSign(bool on) {
    if (GameObject* g = listeningSign.get(); g && g->activeSelf() != on) g->setActive(on);
}

// Everything stops and the recording goes: what was heard or being said is dropped, so that
// nothing of it plays on silently under the pause, the advert or the sleep. When the hold is
// over, listenAgain() starts a fresh recording.
void VoiceRecognitionRepeating::closeMicrophone() {
    microphoneOff();  // says so once when it is the grown-ups' switch
    StopIt();
    hearing_ = false;
    stopRoutine("FinishReplay");
    stopRoutine("StartMicrophone");
    cancelInvoke("Record");
    cancelInvoke("RecordAgain");
    if (isPlaying(talkAnim)) {
        if (Animation* a = clipPlayer()) a->Stop(talkAnim);
        play(idleAnim);
    }
    StopListen();
    if (AudioSource* replay = replaySource()) {
        replay->Stop();
        replay->clip.reset();
    }
    AudioSource* src = listeningSource();
    if (src && src->clip && src->clip->recordHead().active) Microphone::End("");
    if (src) {
        src->Stop();
        src->clip.reset();
    }
    SoundAvailabilityDetection::isPlaying = false;
    microphoneClosed_ = true;
    showSign(false);
}

// After a hold: a fresh recording where Cubby was listening (or about to), else the loop goes
// on where it was.
void VoiceRecognitionRepeating::listenAgain() {
    if (!microphoneClosed_) {
        SubsequentRecord();
        return;
    }
    microphoneClosed_ = false;
    if (wantsToListen_) Record();
}

// The pet is back at rest (its clip idle, its controller's own clips still) and the room holds
// nothing (RoomHolds::whyNotListen): what the per-frame check waits for after a touch.
bool VoiceRecognitionRepeating::mayResume() const {
    Animation* a = clipPlayer();
    const bool idle = !a || !a->isPlaying() || isPlaying(idleAnim);
    const AnimationHandler* ah = controller();
    const Animation* own =
        controllerClips_.get(ah, [ah] { return ah ? ah->getComponent<Animation>() : nullptr; });
    return idle && !(own && own->isPlaying()) && RoomHolds::mayListen();
}

// The microphone is heard and no replay or restart is under way.
bool VoiceRecognitionRepeating::heardAndIdle() const {
    AudioSource* src = listeningSource();
    AudioSource* replay = replaySource();
    return src && src->isPlaying() && !(replay && replay->isPlaying()) &&
           !isRoutineRunning("StartMicrophone") && !isRoutineRunning("WaitingForTalkToStop") &&
           !isInvoking("RecordAgain");
}

// A pause drops the answer under way with the recording; the resume starts listening afresh
// (in the bedroom too, once Cubby has listened there) as soon as nothing holds him.
void VoiceRecognitionRepeating::onApplicationPause(bool isPaused) {
    Screen::setOrientation(ScreenOrientation::Portrait);
    paused_ = isPaused;
    if (isPaused) {
        closeMicrophone();
        return;
    }
    dontRecord = false;
    if (!RoomHolds::closesTheMicrophone(RoomHolds::whyNotListen())) listenAgain();
}

// Recording --------------------------------------------------------------------------------------

// With the microphone switched off on the grown-ups' page no recording starts at all.
bool VoiceRecognitionRepeating::microphoneOff() {
    if (RoomHolds::whyNotListen() != ListenHold::MicrophoneOff) return false;
    if (!loggedMicrophoneOff_) {
        Log::line("Cubby does not listen: the microphone is off on the grown-ups' page.");
        // Said once on the screen too, until the microphone is switched on again.
        if (!PlayerPrefs::HasKey(GrownUpSettings::MIC_OFF_SAID) &&
            CannotHearNotice::showOnce("microphone off", CannotHearNotice::kMicrophoneOffWords))
            PlayerPrefs::SetInt(GrownUpSettings::MIC_OFF_SAID, 1);
    }
    loggedMicrophoneOff_ = true;
    return true;
}

void VoiceRecognitionRepeating::Record() {
    if (microphoneOff()) return;
    if (AnimationHandler* ah = controller()) ah->sinceLastInteraction = 0;
    wantsToListen_ = true;
    microphoneClosed_ = false;
    AudioSource* src = listeningSource();
    if (src) src->setTimeSamples(0);
    myTimeSamples = 0;
    timerSinceMicrophoneStarted = 0;
    lastSample = 0;
    Microphone::GetDeviceCaps("", minFreq, maxFreq);
    if (minFreq + maxFreq == 0) maxFreq = 44100;
    auto clip = Microphone::Start("", false, kRecordSeconds, maxFreq);
    if (!Microphone::IsAllowed())
        CannotHearNotice::showOnce("not allowed", CannotHearNotice::kNotAllowedWords);
    if (!src) return;
    src->clip = std::move(clip);
    stopRoutine("StartMicrophone");
    heldDuringStart_ = false;
    startRoutine(startMicrophone(), "StartMicrophone");
}

void VoiceRecognitionRepeating::RecordAgain() {
    if (microphoneOff()) return;
    wantsToListen_ = true;
    microphoneClosed_ = false;
    AudioSource* src = listeningSource();
    if (src) src->setTimeSamples(0);
    myTimeSamples = 0;
    timerSinceMicrophoneStarted = 0;
    if (src) src->pitch = 1;
    auto clip = Microphone::Start("", false, kRecordSeconds, 44100);
    if (!src) return;
    src->clip = std::move(clip);
    stopRoutine("StartMicrophone");
    heldDuringStart_ = false;
    startRoutine(startMicrophone(), "StartMicrophone");
}

// The microphone's first samples may take a moment (or never come): the wait is bounded, and
// without them Cubby simply does not listen until the next start.
Routine VoiceRecognitionRepeating::startMicrophone() {
    MicrophoneStart heard = MicrophoneStart::NotStarted;
    co_await waitForMicrophone(heard);
    if (heard != MicrophoneStart::Heard) {
        if (heard == MicrophoneStart::Silent && !loggedSilentMicrophone_)
            Log::line(microphoneSilentLine("Cubby's voice loop"));
        loggedSilentMicrophone_ = true;
        // The source stays unplayed, so heardAndIdle is false and update does not start listening
        // to silence.
        co_return;
    }
    if (AudioSource* src = listeningSource()) src->Play();
    SoundAvailabilityDetection::isPlaying = true;
    // The source plays even when held, because update later resumes through SubsequentRecord,
    // which does not start the microphone.
    if (!heldDuringStart_) startRoutine(CheckWhenToStop(), "CheckWhenToStop");
}

// Listening --------------------------------------------------------------------------------------

Routine VoiceRecognitionRepeating::CheckWhenToStop() {
    if (checkingWhenToStop) co_return;
    checkingWhenToStop = true;
    averageVolumeBuffer = 0.06f;
    int consecutiveNullVoice = 0;
    float timer = 0;
    float clipTime = 0.01f;
    bool onceZero = false;
    bool gotASound = false;
    float timerTocheck = 0;
    myTimeSamples = lastSample = position();

    while (consecutiveNullVoice <= kQuietChecksBeforeDecision) {
        // While the room holds Cubby (the flush sounding, a panel up ...) what comes in is
        // not the child's voice: it counts as quiet.
        const bool loud = GetAveragedVolume() > averageVolumeBuffer && !controllerSoundPlaying() &&
                          RoomHolds::mayListen();
        if (loud) {
            consecutiveNullVoice = 0;
            if (!gotASound) {
                Log::debug("got sound");
                play("Listen");
                clipTime = 0.01f;
            }
            while (timer < kLoudFrames) {
                timer += kStep;
                clipTime += kStep;
                co_await nextFrame();
            }
            finalSample = position();
            timer = 0;
            onceZero = false;
            gotASound = hearing_ = true;
            co_await nextFrame();
        } else {
            if (!gotASound) {
                lastSample = myTimeSamples;
                myTimeSamples = position();
            }
            if (onceZero) {
                timerTocheck = kLoudFrames;
                timer = 0;
                consecutiveNullVoice += 1;
                while (timer < timerTocheck) {
                    timer += kStep;
                    clipTime += kStep;
                    co_await nextFrame();
                }
                timer = 0;
                onceZero = true;
                co_await nextFrame();
            } else {
                onceZero = true;
                co_await nextFrame();
            }
        }
    }

    checkingWhenToStop = false;
    hearing_ = false;
    if (dontRecord) co_return;
    if (gotASound && clipTime > kShortestReply && !controllerSoundPlaying() &&
        RoomHolds::mayListen()) {
        finalSample = position();
        PlaySound(clipTime);
    } else if (timerSinceMicrophoneStarted > kRenewWhenQuiet && !gotASound &&
               GetAveragedVolume() <= averageVolumeBuffer) {
        // Nobody is talking, not even starting to: a good moment for a fresh recording.
        play("Idle");
        RecordAgain();
    } else {
        play("Idle");
        SubsequentRecord();
    }
}

// Starts another listening round and leaves microphone, clip and source running as they are, in
// spite of the name.
void VoiceRecognitionRepeating::SubsequentRecord() {
    dontRecord = false;
    startRoutine(CheckWhenToStop(), "CheckWhenToStop");
}

void VoiceRecognitionRepeating::StopIt() {
    checkingWhenToStop = false;
    hearing_ = false;
    heldDuringStart_ = true;
    stopRoutine("CheckWhenToStop");
    stopRoutine("WaitingForTalkToStop");
}

// Acts only on the "Listen" clip, so a talking clip or a reaction is not cut off.
void VoiceRecognitionRepeating::StopListen() {
    if (isPlaying("Listen")) play(idleAnim);
}

// Replaying --------------------------------------------------------------------------------------

void VoiceRecognitionRepeating::PlaySound(float /*clipTime*/) {
    if (AnimationHandler* ah = controller()) ah->sinceLastInteraction = 0;
    AudioSource* replay = replaySource();
    AudioSource* src = listeningSource();
    if (replay && src) {
        // Both sources now hold the same clip, so emptying the replay source afterwards does not
        // take the recording from the listening source.
        replay->clip = src->clip;
        replay->setTimeSamples(lastSample);
        // Faster as well as higher: one second of speech is over in 1 / 1.6 = 0.625 s.
        replay->pitch = kReplayPitch;
        replay->Play();
    } else if (!loggedNoReplaySource_) {
        loggedNoReplaySource_ = true;
        Log::line(
            "VoiceRecognitionRepeating: nothing to replay through (no \"CharacterAudioSource\").");
    }
    if (!myTalkAnimations.empty()) {
        talkAnim = myTalkAnimations[static_cast<size_t>(
            Random::range(0, static_cast<int>(myTalkAnimations.size())))];
        if (Animation* a = clipPlayer()) {
            a->Play(talkAnim);
            if (AnimationState* s = a->findState(talkAnim)) s->speed = kTalkSpeed;
        }
    }
    // A finishReplay left from a touch during the previous replay watches the same source and
    // would stop and empty it under this new one.
    stopRoutine("FinishReplay");
    // Started even when nothing could be replayed: it then ends on its first check, and MuteIt
    // keeps the cycle going.
    startRoutine(WaitingForTalkToStop(), "WaitingForTalkToStop");
}

// With lastSample 10000 and finalSample 60000 the replay is cut at 55000. The decision falls 56
// frames after the speech, about 41,000 samples at 60 frames per second and 44100 Hz, so the 5000
// cut off are silence.
Routine VoiceRecognitionRepeating::WaitingForTalkToStop() {
    while (true) {
        AudioSource* replay = replaySource();
        // A replay that is not sounding any more (its source gone or stopped) ends here too, so
        // the loop cannot stay stuck in the talking state.
        if (!replay || !replay->isPlaying() || replay->timeSamples() >= finalSample - kReplayCut) {
            MuteIt();
            co_return;
        }
        co_await nextFrame();
    }
}

// After a touch cut the talking short: the sound ends at the cut point like a finished replay,
// without the idle clip and without restarting the microphone.
Routine VoiceRecognitionRepeating::finishReplay() {
    while (true) {
        AudioSource* replay = replaySource();
        if (!replay || !replay->isPlaying()) co_return;
        if (replay->timeSamples() >= finalSample - kReplayCut) {
            replay->Stop();
            replay->clip.reset();
            co_return;
        }
        co_await nextFrame();
    }
}

// Returns the pet to its idle clip, which mayResume waits for, and leaves the restart to
// RecordAgain. Until that call heardAndIdle stays false, and startMicrophone raises the static
// flag again once samples come.
void VoiceRecognitionRepeating::MuteIt() {
    if (AudioSource* replay = replaySource()) {
        replay->Stop();
        replay->clip.reset();
    }
    SoundAvailabilityDetection::isPlaying = false;
    play(idleAnim);
    invoke("RecordAgain", 0.4f);
}

}  // namespace cubby
