/*
 * Lets a scene object play sound through a mixer voice of its own. Content and code set the public
 * fields, and sync() copies them to the voice in lateUpdate() and before the calls that start,
 * resume or seek. The voice is made in awake(), or by Play() if that comes first; other calls that
 * find none do nothing or answer with silence, zero or false. The listener functions at the end
 * act on the one mixer that all sources share.
 */
#include "engine/sound/AudioSource.h"

#include "engine/content/Registry.h"
#include "engine/sound/AudioSystem.h"

namespace cubby {

namespace audio {
std::vector<std::pair<const char*, Bus>> cubbyEnumNames(Bus) {
    return {{"sounds", Bus::Sounds}, {"music", Bus::Music}, {"voice", Bus::Voice}};
}
}  // namespace audio

CUBBY_COMPONENT(AudioSource) {
    b.field("clip", &AudioSource::clip);
    b.field("loop", &AudioSource::loop);
    b.field("volume", &AudioSource::volume);
    b.field("pitch", &AudioSource::pitch);
    b.field("mute", &AudioSource::mute);
    b.field("playOnAwake", &AudioSource::playOnAwake);
    b.field("bus", &AudioSource::bus);
    b.op("Play", &AudioSource::Play);
    b.op("Stop", &AudioSource::Stop);
    b.op("Pause", &AudioSource::Pause);
    b.op("UnPause", &AudioSource::UnPause);
}

void AudioSource::awake() {
    voice_ = AudioSystem::mixer().createVoice();
}

void AudioSource::onEnable() {
    // Runs at each enabling, not just the first, so a source with playOnAwake set starts again
    // whenever it comes back; without it the source stays stopped after onDisable().
    if (playOnAwake && clip) Play();
}

void AudioSource::onDisable() {
    if (voice_) voice_->stop();
}

// Fields may be changed by content, animation or code at any time; the voice follows them.
void AudioSource::sync() const {
    if (!voice_) return;
    if (voice_->clip() != clip) voice_->setClip(clip);
    voice_->setLoop(loop);
    voice_->setVolume(volume);
    voice_->setPitch(pitch);
    voice_->setMute(mute);
    voice_->setBus(bus);
}

void AudioSource::lateUpdate() {
    sync();
}

void AudioSource::Play() {
    if (!voice_) voice_ = AudioSystem::mixer().createVoice();
    if (!isActiveAndEnabled()) return;  // an inactive source makes no sound
    sync();
    voice_->play();
}

void AudioSource::Stop() {
    if (voice_) voice_->stop();
}
void AudioSource::Pause() {
    if (voice_) voice_->pause();
}
void AudioSource::UnPause() {
    if (voice_) {
        sync();
        voice_->unPause();
    }
}
bool AudioSource::isPlaying() const {
    // The clip test matters between a change of the field and the next sync(): the voice may still
    // play the old clip, and the source then reports that it is not playing.
    return voice_ && voice_->clip() == clip && voice_->isPlaying();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!voice_ || !c || !isActiveAndEnabled()) return;
    sync();
    voice_->playOneShot(c, volumeScale);
}

int AudioSource::timeSamples() const {
    return voice_ ? voice_->timeSamples() : 0;
}
void AudioSource::setTimeSamples(int frame) {
    if (!voice_) return;
    // The field may hold a new clip the voice has not received yet, so syncing first makes the
    // position apply to that clip.
    sync();
    voice_->setTimeSamples(frame);
}
float AudioSource::time() const {
    return voice_ ? voice_->time() : 0;
}
void AudioSource::setTime(float seconds) {
    if (!voice_) return;
    sync();
    voice_->setTime(seconds);
}

void AudioSource::GetOutputData(std::vector<float>& out, int channel) const {
    if (!voice_) {
        // The caller chooses the length of out; without a voice it is zeroed, so samples from an
        // earlier call do not linger.
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    voice_->getOutputData(out, channel);
}

void AudioSource::GetSpectrumData(std::vector<float>& out, int channel, FftWindow window) const {
    if (!voice_) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    voice_->getSpectrumData(out, channel, window);
}

void AudioListener::setPause(bool paused) {
    AudioSystem::mixer().setListenerPaused(paused);
}
bool AudioListener::pause() {
    return AudioSystem::mixer().listenerPaused();
}
void AudioListener::setVolume(float v) {
    AudioSystem::mixer().setMasterVolume(v);
}
float AudioListener::volume() {
    return AudioSystem::mixer().masterVolume();
}
void AudioListener::setBusVolume(AudioBus bus, float v) {
    AudioSystem::mixer().setBusVolume(bus, v);
}
float AudioListener::busVolume(AudioBus bus) {
    return AudioSystem::mixer().busVolume(bus);
}

}  // namespace cubby
