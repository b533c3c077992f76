// The receiver of the rooms' clip events, one on each animated object; every event acts on the
// object that carries it: its state machine's bools ("isJumping", "isFlying", "isRinging",
// "isWave") and triggers ("Interact", "AddBonusCoins"), its sprite animator, its sound, and, on
// the bedroom's bonus coin, the five coins of a good night's sleep.
#pragma once

#include "platform/scene.h"

namespace cubby {

class Animator;
class SpriteAnimator;

class AnimationEventTriggerScript : public Component {
  public:
    /// The coins a collected sleep bonus adds.
    static constexpr int kBonusCoins = 5;

    /// A glow hidden when the sprite animation makes its entrance, or none.
    Ref<GameObject> glow;

    void onEnable() override;

    void jumpingAnimationStarted();
    void jumpingAnimationEnded();
    void flyInAnimationEnded();
    void ringingAnimationEnded();
    void wavingAnimationEnded();
    void SpriteAnimatorEntrance();
    void SpriteAnimatorExit();
    void SpriteAnimatorStopAnimations();
    void SpriteAnimatorPlayAnimation(int i);
    void Object3EndindAnimation();
    void BonusCoin();
    void BonusCoinEnded();
    void ActivateBonusCollectButton();
    void DeactivateBonusCollectButton();

  private:
    void setBool(const char* name, bool value);
    SpriteAnimator* sprites();
    void collectButton(bool pressable);
};

}  // namespace cubby
