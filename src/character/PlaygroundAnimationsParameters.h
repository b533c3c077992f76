// The clip events of a playground toy's animated child: start and end ("isAnimating"; the end
// stops the particle effect of the playground toy set up last), the sprite animator's first
// animation, and the child's own sound.
#pragma once

#include "platform/animation.h"
#include "platform/scene.h"

namespace cubby {

class PlaygroundAnimationsParameters : public Component {
  public:
    /// The object's own state machine, found before the first frame.
    Ref<Animator> animator;

    void start() override;

    void AnimationStarted();
    void AnimationEnded();
    void StartSpiteAnimation();
    void StopSpriteAnimation();
    void PlayOneShotAudio();
};

}  // namespace cubby
