// The rooms' small extras, pressed: a prop that plays its own sound (the toilet's flush lever
// also holds the pet's listening for 2 s, so Cubby does not repeat the flush), toys that jump on
// their state machine ("isJumping", trigger "Jump") with a burst of particles, and the bedroom's
// one-shot night light, which brings the light back, wakes the pet for a while and leaves a
// star behind.
#pragma once

#include "platform/render.h"
#include "platform/scene.h"
#include "room/RoomHolds.h"

namespace cubby {

class ExtraInteractions : public Component {
  public:
    /// A toilet flush sound is running: the voice loop does not listen.
    /// The room's flush hold.
    static inline bool& stopSoundRecordingDueToFlush = RoomHolds::flush;

    /// A toy or an effect answers a press.
    bool isObjectClickable = false;
    Ref<ParticleSystem> myParticles, myParticles2;
    /// A toy that jumps: an object with a state machine and a sound, or none.
    Ref<GameObject> myToy;
    /// The room's light, set on the one-shot night light only.
    Ref<Light> roomLight;
    /// Shown with its sound when the night light is used up.
    Ref<GameObject> myStar;

    void onPointerDown() override;

    /// Ends the flush hold.
    void MakeItFalse();

  private:
    void toyPress();
    void nightLightPress();
};

}  // namespace cubby
