/*
 * Forwards volume, play and stop requests to one audio source, looked up afresh on every call;
 * without a source they do nothing.
 */
#include "minigames/jumper/SoundManager.h"

namespace cubby {

CUBBY_COMPONENT(SoundManager) {
    b.field("sfx", &SoundManager::sfx);
    b.op("setVolume", &SoundManager::setVolume);
    b.op("playSFX", &SoundManager::playSFX);
    b.op("stopSFX", &SoundManager::stopSFX);
}

AudioSource* SoundManager::source() const {
    return getComponent<AudioSource>();
}

// The level belongs to the source, so it also applies to later clips until changed.
void SoundManager::setVolume(float value) {
    if (AudioSource* s = source()) s->volume = value;
}

void SoundManager::playSFX(int id) {
    AudioSource* s = source();
    // Unknown ids and empty slots are silently skipped.
    if (!s || id < 0 || id >= static_cast<int>(sfx.size()) || !sfx[static_cast<size_t>(id)]) return;
    s->PlayOneShot(sfx[static_cast<size_t>(id)]);
}

void SoundManager::stopSFX() {
    if (AudioSource* s = source()) s->Stop();
}

}  // namespace cubby
