// A main-room toy that plays its child's animation when pressed: the child carries the state
// machine ("isAnimating", trigger "Animate"), the sound and the clip events
// (MainRoomAnimationsParameters), so a toy cannot be restarted while its clip runs.
#pragma once

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

class MainRoomAnimations : public Component {
  public:
    /// The first child, its state machine and its sound, found before the first frame.
    Ref<GameObject> child;
    Ref<Animator> childAnimator;
    Ref<AudioSource> sound;
    /// An effect played with the animation, or none.
    Ref<ParticleSystem> ParticleVFX;

    void start() override;
    void onPointerDown() override;
};

}  // namespace cubby
