// The room's quiet music or ambience: the looping AudioSource beside it (on the music bus, so
// the grown-ups' music volume sets it), played while the sound switch is on and held where it is
// while the app is in the background (under a full-screen advert the game's whole sound holds).
//
// It ducks while Cubby listens or answers (RoomHolds::cubbyListens): on a phone the microphone
// hears the speaker, and music at its full level must never be taken for a child speaking. The
// duck comes quickly and lifts slowly, and the music starts ducked, so the microphone never hears
// more than the ducked level while it records; even the full level stays under the voice loop's
// loudness threshold. The source's own volume in content is the full level.
#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace cubby {

class RoomMusic : public Component {
  public:
    /// Gain (0 .. 1) under the full level while Cubby listens or answers.
    float duckTo = 0.3f;
    /// Seconds to go most of the way down (to the duck) and back up.
    float duckSeconds = 0.1f, riseSeconds = 1.5f;

    void start() override;
    void lateUpdate() override;
    void onApplicationPause(bool paused) override;
    void onDisable() override;

    /// The gain it applies now (1: full level).
    float gain() const { return gain_; }
    AudioSource* source() const { return getComponent<AudioSource>(); }

  private:
    float full_ = 1;
    float gain_ = 1;
    bool held_ = false;  // paused in the background
    bool appPaused_ = false;
    bool started_ = false;
};

}  // namespace cubby
