// A playground toy that plays its child's animation when pressed, as the main room's toys do
// (the child's "isAnimating" keeps it from restarting), with a particle effect that the child's
// clip stops at its end.
#pragma once

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

class PlaygroundAnimations : public Component {
  public:
    /// The playground toy set up last.
    static inline Ref<PlaygroundAnimations> instance;

    /// The first child, its state machine and its sound, found before the first frame.
    Ref<GameObject> child;
    Ref<Animator> childAnimator;
    Ref<AudioSource> sound;
    /// An effect played with the animation, or none.
    Ref<ParticleSystem> particleVFX;

    void start() override;
    void onDestroy() override;
    void onPointerDown() override;

    void StopParticleVFX();
};

}  // namespace cubby
