// The clip events of a main-room toy's animated child: its clips mark their start and end
// ("isAnimating" on and off, the end also stopping the sprite animator), start and stop the
// sprite animator's first animation, and play the child's own sound.
#pragma once

#include "platform/animation.h"
#include "platform/scene.h"

namespace cubby {

class MainRoomAnimationsParameters : public Component {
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
