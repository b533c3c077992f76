// One pooled tile of the jumping game. It takes its kind from the tag the manager gave it,
// shows that kind's picture, moves if it is a moving kind, bounces (or drops) the falling figure
// that lands on it, and hands itself back to the manager once it is below the floor.
#pragma once

#include <memory>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

class GameManager;
class SoundManager;
class Collider2D;

class Tile : public Component {
  public:
    Ref<GameManager> Game;
    /// 0 normal, 1 broken, 2 one time only, 3 spring, 4 moving along x, 5 moving along y.
    int tileType = 0;
    Vec3 startPosition;
    float distance = 0;
    float speed = 0;
    /// 1 towards +x (or +y), 0 towards -x (or -y); kept when the tile is reused.
    int direction = 0;
    std::vector<std::shared_ptr<Sprite>> mySprites;
    Ref<SoundManager> SFXManager;

    void onEnable() override;
    void update() override;
    void onTriggerEnter2D(Collider2D* other) override;

  private:
    void drop();
};

}  // namespace cubby
