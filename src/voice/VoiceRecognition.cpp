/*
 * Records one utterance, detects when it ends, plays it back and returns the microphone to the
 * sound check. Record() opens the microphone, and startRecording() waits for samples before
 * CheckWhenToStop() follows the loudness; enough quiet leads to PlaySound(), which schedules
 * MuteIt(). Record() raises the shared isPlaying flag and MuteIt() lowers it, also when no samples
 * come. The debug panel in onGui() shares the AudioSource but keeps its own recording in myClip.
 */
#include "voice/VoiceRecognition.h"

#include "platform/microphone.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "voice/MicrophoneWait.h"
#include "voice/SoundAvailabilityDetection.h"

namespace cubby {

CUBBY_COMPONENT(VoiceRecognition) {
    using V = VoiceRecognition;
    b.field("averageVolumeBuffer", &V::averageVolumeBuffer);
    b.field("myClip", &V::myClip);
    b.op("Record", &V::Record);
    b.op("CheckWhenToStop", &V::CheckWhenToStop);
    b.op("PlaySound", &V::PlaySound);
    b.op("MuteIt", &V::MuteIt);
    b.op("StopIt", &V::StopIt);
}

namespace {
constexpr float kStep = 0.02f;  // what each waited frame adds to the timers
}

void VoiceRecognition::start() {
    averageVolumeBuffer = 0.08f;
    if (AudioSource* src = recorder())
        src->mute = true;
    else
        Log::line("VoiceRecognition on \"" + gameObject()->path() +
                  "\" has no AudioSource to record into; add one beside it.");
}

void VoiceRecognition::onDestroy() {
    if (AudioSource* src = recorder()) {
        src->Stop();
        src->clip.reset();
    }
    myClip.reset();
    // The flag is static and outlives this object; left true, it would keep a sound check from
    // triggering.
    SoundAvailabilityDetection::isPlaying = false;
}

float VoiceRecognition::GetAveragedVolume() {
    return volume_.averaged(recorder());
}

float VoiceRecognition::LastSamplesVolume() {
    return volume_.newest(recorder());
}

void VoiceRecognition::Record() {
    AudioSource* src = recorder();
    // Without a source isPlaying is left alone, so a recording that never began does not block the
    // sound check.
    if (!src) return;
    src->pitch = 1;
    Log::line("record");
    // Not looping and 10 s long: speech after that is not recorded.
    src->clip = Microphone::Start("", false, 10, 44100);
    // Taken at once, so the sound check does not trigger again while the first samples come.
    SoundAvailabilityDetection::isPlaying = true;
    stopRoutine("StartRecording");
    startRoutine(startRecording(), "StartRecording");
}

Routine VoiceRecognition::startRecording() {
    MicrophoneStart heard = MicrophoneStart::NotStarted;
    co_await waitForMicrophone(heard);
    // Leaving without MuteIt() would keep isPlaying true, and the sound check would not trigger
    // again.
    if (heard != MicrophoneStart::Heard) {
        if (heard == MicrophoneStart::Silent && !loggedSilentMicrophone_)
            Log::line(microphoneSilentLine("The voice check's recorder"));
        loggedSilentMicrophone_ = true;
        MuteIt();  // the microphone goes back to the sound check
        co_return;
    }
    Log::line("while condition");
    AudioSource* src = recorder();
    if (!src) co_return;
    src->Play();
    src->mute = true;
    startRoutine(CheckWhenToStop(), "CheckWhenToStop");
}

// Ends after ten quiet passes in a row. The first takes one frame and the other nine take five
// each, 46 frames in all; a loud pass clears onceZero, which makes the next quiet pass count from
// 1 again. clipTime grows by 0.02 per timed frame: one loud pass and then quiet give 0.01 + 0.12 +
// 9 * 0.08 = 0.85, so PlaySound() gets 1.15.
Routine VoiceRecognition::CheckWhenToStop() {
    float timer = 0;
    float clipTime = 0.01f;
    int consecutiveNullVoice = 0;
    bool onceZero = false;
    while (true) {
        if (LastSamplesVolume() > averageVolumeBuffer) {
            // Five sums of 0.02 stay just below 0.1 in single precision: six frames.
            while (timer < 0.1f) {
                timer += kStep;
                clipTime += kStep;
                co_await nextFrame();
            }
            timer = 0;
            onceZero = false;
            co_await nextFrame();
            Log::line("funct");
            continue;
        }
        if (onceZero) {
            consecutiveNullVoice += 1;
            timer = 0;
            while (timer < 0.08f) {
                timer += kStep;
                clipTime += kStep;
                co_await nextFrame();
            }
            timer = 0;
        } else {
            consecutiveNullVoice = 1;
        }
        onceZero = true;
        Log::line("consecutiveNullVoice = " + std::to_string(consecutiveNullVoice));
        co_await nextFrame();
        if (consecutiveNullVoice >= 10) {
            PlaySound(clipTime + 0.3f);
            co_return;
        }
    }
}

void VoiceRecognition::PlaySound(float clipTime) {
    AudioSource* src = recorder();
    if (!src) return;
    src->pitch = 1;
    Microphone::End("");
    src->mute = false;
    Log::line("play");
    src->Stop();  // from the start of the recording
    src->Play();
    Log::line("Clip Length = " + formatNumber(clipTime));
    // A mute still pending from an earlier playback would cut this one short.
    cancelInvoke("MuteIt");
    invoke("MuteIt", clipTime);
}

void VoiceRecognition::MuteIt() {
    Log::line("mute");
    if (AudioSource* src = recorder()) {
        src->Stop();
        src->mute = true;
    }
    // Cleared before RecordAgain(), so the flag no longer holds the check back once it hears
    // again.
    SoundAvailabilityDetection::isPlaying = false;
    Camera* cam = Camera::main();
    auto* check = cam ? cam->getComponent<SoundAvailabilityDetection>() : nullptr;
    if (check) check->RecordAgain();
}

void VoiceRecognition::StopIt() {
    Log::line("stop");
    Microphone::End("");
}

void VoiceRecognition::onGui() {
    if (Gui::Button({10, 70, 60, 50}, "Record")) {
        Log::line("record");
        myClip = Microphone::Start("", false, 3, 44100);
        // The delay equals the 3 s length given to Start() above; change both together.
        invoke("StopIt", 3);
    }
    if (Gui::Button({110, 70, 60, 50}, "Play")) {
        if (AudioSource* src = recorder()) {
            src->clip = myClip;
            src->Play();
            src->mute = false;
        }
    }
    Gui::Label({100, 200, 100, 100}, "Vol = " + formatNumber(GetAveragedVolume()));
    Gui::Label({200, 200, 100, 100}, "Last Samples Vol = " + formatNumber(LastSamplesVolume()));
}

}  // namespace cubby
