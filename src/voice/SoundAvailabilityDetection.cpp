/*
 * Listens to the microphone through a muted AudioSource and passes loud sound in the voice range
 * on to a recorder. listen() starts the recording and plays it once samples arrive, and update()
 * measures that source. A hit calls VoiceRecognition::Record(), which sets isPlaying and so blocks
 * further hits until its MuteIt() clears the flag and calls RecordAgain() to restart listen().
 */
#include "voice/SoundAvailabilityDetection.h"

#include "platform/microphone.h"
#include "platform/screen.h"
#include "voice/MicrophoneWait.h"
#include "voice/VoiceRecognition.h"

namespace cubby {

CUBBY_COMPONENT(SoundAvailabilityDetection) {
    using S = SoundAvailabilityDetection;
    b.field("averageVolumeBuffer", &S::averageVolumeBuffer);
    b.field("samplerate", &S::samplerate);
    b.staticField("isPlaying", &S::isPlaying);
    b.op("RecordAgain", &S::RecordAgain);
}

void SoundAvailabilityDetection::start() {
    averageVolumeBuffer = 0.06f;
    Screen::setSleepTimeout(Screen::kNeverSleep);
    startRoutine(listen(false), "Listen");
}

void SoundAvailabilityDetection::onDestroy() {
    if (AudioSource* src = detector()) {
        // Ended only while this clip is still being recorded into, so a recording into another
        // clip is left running.
        if (src->clip && src->clip->recordHead().active) Microphone::End("");
        src->Stop();
        src->clip.reset();
    }
}

void SoundAvailabilityDetection::RecordAgain() {
    Log::line("record again");
    // A wait left from an earlier start must end first, or two listen() routines would work on one
    // source.
    stopRoutine("Listen");
    startRoutine(listen(true), "Listen");
}

// Records the microphone looping, muted, and starts hearing it once the first samples come (the
// wait is bounded: without a microphone the check simply never triggers).
Routine SoundAvailabilityDetection::listen(bool again) {
    AudioSource* src = detector();
    if (!src) {
        Log::line("SoundAvailabilityDetection on \"" + gameObject()->path() +
                  "\" has no AudioSource to listen through; add one beside it.");
        co_return;
    }
    src->clip = Microphone::Start("", true, 100, 44100);
    if (!again) {
        src->loop = true;
        src->mute = true;
    }
    MicrophoneStart heard = MicrophoneStart::NotStarted;
    co_await waitForMicrophone(heard);
    if (heard != MicrophoneStart::Heard) {
        if (heard == MicrophoneStart::Silent && !loggedSilentMicrophone_)
            Log::line(microphoneSilentLine("The voice check"));
        loggedSilentMicrophone_ = true;
        co_return;
    }
    // Looked up again because the AudioSource may have gone during the frames spent waiting.
    src = detector();
    if (!src) co_return;
    src->Play();
    if (again)
        src->mute = true;
    else
        Log::line("playing");
}

float SoundAvailabilityDetection::GetAveragedVolume() {
    return volume_.averaged(detector());
}

float SoundAvailabilityDetection::GetFundamentalFrequency() {
    AudioSource* src = detector();
    if (!src) return 0;
    src->GetSpectrumData(spectrum_, 0, FftWindow::BlackmanHarris);
    int best = 0;
    float top = 0;
    // Bin 0, the constant part, is skipped; if no bin is above 0 the result is 0 Hz, which
    // update() refuses.
    for (int i = 1; i < static_cast<int>(spectrum_.size()); ++i)
        if (spectrum_[static_cast<size_t>(i)] > top) {
            top = spectrum_[static_cast<size_t>(i)];
            best = i;
        }
    // Integer division rounds down: at samplerate 11024, bin 22 gives 29, which update() refuses,
    // while bins 23 (30) to 2527 (3400) pass.
    return static_cast<float>(best * samplerate / 8192);
}

void SoundAvailabilityDetection::update() {
    // Loudness is tested first, so quiet frames fetch no spectrum.
    if (GetAveragedVolume() > averageVolumeBuffer && GetFundamentalFrequency() >= 30 &&
        GetFundamentalFrequency() <= 3400 && !isPlaying) {
        GameObject* cube = GameObject::find("Cube");
        auto* recognition = cube ? cube->getComponent<VoiceRecognition>() : nullptr;
        if (recognition) recognition->Record();
    }
}

}  // namespace cubby
