// A pooled enemy of the jumping game: it walks back and forth around where it was placed,
// turning round at the ends of its range, and ends the game when it touches the figure (unless
// the figure is safe); touching the shield bubble only bursts the shield.
#pragma once

#include <memory>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

class GameManager;
class Collider2D;

class Enemy : public Component {
  public:
    Ref<GameManager> Game;
    Vec3 startPosition;
    float distance = 0;
    float speed = 0;
    std::vector<std::shared_ptr<Sprite>> mySprites;
    /// Walking speed (units per second) and range either side of the start, by enemy type.
    std::vector<float> enemySpeed;
    std::vector<float> enemyDistance;
    /// 1 walking towards +x, 0 towards -x; kept when the enemy is reused.
    int direction = 0;
    int enemyType = 0;

    void onEnable() override;
    void update() override;
    void onTriggerEnter2D(Collider2D* other) override;
};

}  // namespace cubby
