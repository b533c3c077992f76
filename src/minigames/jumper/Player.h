// The jumping game's figure: a flat physics body under gravity that bounces off tiles with a
// fixed upward impulse, steered sideways only by tilting the device, wrapping round at the
// screen's borders. It wears the power-ups: spring boots for a while, a shield bubble until an
// enemy bursts it (then two blinking seconds of safety).
#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class GameManager;
class SoundManager;
class Rigidbody2D;
class BoxCollider2D;
class Collider2D;
struct Collision2D;

class Player : public Component {
  public:
    Ref<GameManager> Game;
    Ref<GameObject> jumpBlue;
    Ref<GameObject> jumpOrange;
    /// Round the figure while the shield is on; its name contains "Bubble".
    Ref<GameObject> shieldBubble;
    Ref<GameObject> springBoots;
    /// Drawing scale; the sign of the x scale is the facing.
    float characterScale = 1;
    Ref<SoundManager> SFXManager;
    /// World x of the wrap-around borders, from the camera's view at set-up.
    float leftBorder = 0;
    float rightBorder = 0;
    bool isSpringBoot = false;
    bool isIndestructable = false;

    void jump(float x);
    void switchOnShield();
    void switchOffShield();
    void switchOnSpringBoots();
    void switchOffSpringBoots();
    void setIndestructable(bool state);
    void switchOn(std::string name);
    void switchOff(std::string name);
    /// Safe and blinking for 2 s after the shield burst.
    Routine BubbleShieldCollision();
    /// Takes the boots off after the manager's springBootsTime.
    Routine stopSpringBoots();

    void start() override;
    void update() override;
    void onTriggerEnter2D(Collider2D* other) override;
    void onCollisionEnter2D(const Collision2D& c) override;

    Rigidbody2D* body() const;

  private:
    void contact(GameObject* other);
    void showFigure(bool shown);
};

}  // namespace cubby
