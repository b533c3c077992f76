// A pooled power-up of the jumping game. Its type comes from the tag the manager gave it:
// 2 spring boots, 3 shield, any other a flight that carries the figure straight up for
// itemPower[type] seconds with the physics off (it passes through tiles and enemies).
#pragma once

#include <memory>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class GameManager;
class SoundManager;
class Collider2D;

class Powerup : public Component {
  public:
    /// A flight given by this item is running.
    bool jump = false;
    /// The figure during a flight.
    Ref<GameObject> player;
    /// Flight seconds by item type.
    std::vector<float> itemPower;
    Ref<GameManager> Game;
    int itemType = 0;
    std::vector<std::shared_ptr<Sprite>> mySprites;
    /// The flight effect shown on the figure during each type's flight.
    std::vector<Ref<GameObject>> myObjects;
    Ref<SoundManager> SFXManager;

    /// Ends the flight after itemPower[itemType] seconds.
    Routine stopJumping();

    void onEnable() override;
    void update() override;
    void onTriggerEnter2D(Collider2D* other) override;
};

}  // namespace cubby
