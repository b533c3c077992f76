#include "character/RoomMusic.h"

#include <cmath>

#include "catalogue/SoundSwitch.h"
#include "platform/time.h"
#include "room/RoomHolds.h"

namespace cubby {

CUBBY_COMPONENT(RoomMusic) {
    b.field("duckTo", &RoomMusic::duckTo);
    b.field("duckSeconds", &RoomMusic::duckSeconds);
    b.field("riseSeconds", &RoomMusic::riseSeconds);
}

void RoomMusic::start() {
    AudioSource* s = source();
    if (!s || !s->clip) {
        Log::line("RoomMusic on \"" + gameObject()->path() +
                  "\" has no AudioSource with a clip beside it; the room stays quiet.");
        return;
    }
    full_ = s->volume;
    gain_ = duckTo;  // ducked from the start: the microphone opens within the first second
    s->volume = full_ * gain_;
    started_ = true;
}

void RoomMusic::lateUpdate() {
    AudioSource* s = source();
    if (!started_ || !s) return;

    const float target = RoomHolds::cubbyListens ? duckTo : 1.0f;
    const float seconds = target < gain_ ? duckSeconds : riseSeconds;
    const float dt = Time::unscaledDeltaTime();
    gain_ = seconds > 0 ? target + (gain_ - target) * std::exp(-dt / seconds) : target;
    if (std::fabs(gain_ - target) < 1e-3f) gain_ = target;
    s->volume = full_ * gain_;

    // Under a full-screen advert the whole game's sound is already held where it is (the
    // advert's own rule); the background is this room's to hold.
    const bool hold = appPaused_;
    if (hold != held_) {
        held_ = hold;
        if (hold)
            s->Pause();
        else
            s->UnPause();
    }
    if (held_) return;
    const bool on = SoundSwitch::isOn();
    if (on && !s->isPlaying())
        s->Play();
    else if (!on && s->isPlaying())
        s->Stop();
}

void RoomMusic::onApplicationPause(bool paused) {
    appPaused_ = paused;
}

void RoomMusic::onDisable() {
    held_ = false;
}

}  // namespace cubby
