// The clip events of a room toy's animated child, shared by the main room's toys
// (MainRoomAnimationsParameters) and the playground's (PlaygroundAnimationsParameters); content
// binds both names. The clips mark their start and end ("isAnimating" on and off, so a toy
// cannot be restarted while its clip runs), start and stop the sprite animator's first
// animation, and play the child's own sound. The two rooms differ only in what the end of a
// clip does besides, and in whether a disabled sprite animator is left alone.
#pragma once

#include "platform/animation.h"
#include "platform/scene.h"

namespace cubby {

class SpriteAnimator;

class ToyClipEvents : public Component {
  public:
    /// The object's own state machine, found before the first frame.
    Ref<Animator> animator;

    void start() override;

    void AnimationStarted();
    void AnimationEnded();
    void StartSpiteAnimation();
    void StopSpriteAnimation();
    void PlayOneShotAudio();

  protected:
    /// The sprite operations leave a disabled sprite animator alone.
    bool onlyAnEnabledSpriteAnimator = false;

  private:
    /// What the end of a clip does after "isAnimating" went off.
    virtual void afterTheEnd() {}
    SpriteAnimator* sprites() const;
};

}  // namespace cubby
