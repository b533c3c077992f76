/*
 * Walks an enemy to and fro about the spot where it was enabled, with its sprite, speed and range
 * picked by the number in its tag. It hands itself to the GameManager once the floor has risen
 * past it, and touching the figure ends the game through that same manager. The set-up sits in
 * onEnable, so it is repeated whenever a pooled enemy is switched on again.
 */
#include "minigames/jumper/Enemy.h"

#include <charconv>

#include "minigames/jumper/GameManager.h"
#include "minigames/jumper/Player.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace cubby {

CUBBY_COMPONENT(Enemy) {
    b.field("Game", &Enemy::Game);
    b.field("startPosition", &Enemy::startPosition);
    b.field("distance", &Enemy::distance);
    b.field("speed", &Enemy::speed);
    b.field("mySprites", &Enemy::mySprites);
    b.field("enemySpeed", &Enemy::enemySpeed);
    b.field("enemyDistance", &Enemy::enemyDistance);
    b.field("direction", &Enemy::direction);
    b.field("enemyType", &Enemy::enemyType);
}

void Enemy::onEnable() {
    // The walk is centred on this point, so the enemy must be placed before it is enabled.
    startPosition = transform().position();
    std::string_view t = gameObject()->tag;
    if (size_t at = t.find("EnemyType"); at != std::string_view::npos) t.remove_prefix(at + 9);
    int v = enemyType;
    // "EnemyType2" loses its nine-letter prefix and reads as 2; if no number can be read,
    // enemyType keeps its former value.
    if (std::from_chars(t.data(), t.data() + t.size(), v).ec == std::errc()) enemyType = v;
    Log::line("Enemy type is " + std::to_string(enemyType));
    auto i = static_cast<size_t>(enemyType);
    if (enemyType < 0) return;
    if (auto* sr = getComponent<SpriteRenderer>(); sr && i < mySprites.size())
        sr->sprite = mySprites[i];
    if (i < enemySpeed.size()) speed = enemySpeed[i];
    if (i < enemyDistance.size()) distance = enemyDistance[i];
}

void Enemy::update() {
    float step = (direction == 1 ? speed : -speed) * Time::deltaTime();
    transform().translate({step, 0, 0});
    Vec3 d = startPosition - transform().position();
    // d.x is start minus position, so it is negative to the right: from 5 with a distance of 2,
    // the turn comes once x passes 7. Testing direction as well prevents turning again while still
    // outside the range.
    if (direction == 1 && d.x < -distance) {
        direction = 0;
        transform().localScale = {-1, 1, 1};
    } else if (direction == 0 && d.x > distance) {
        direction = 1;
        transform().localScale = {1, 1, 1};
    }
    GameManager* game = Game.get();
    if (!game) return;
    if (game->floor && game->floor->transform.position().y > transform().position().y + 1) {
        game->addInactiveEnemy(gameObject());
        return;
    }
    if (game->isGameOver)
        if (auto* voice = getComponent<AudioSource>(); voice && voice->enabled())
            voice->setEnabled(false);
}

void Enemy::onTriggerEnter2D(Collider2D* other) {
    GameObject* g = other ? other->gameObject() : nullptr;
    GameManager* game = Game.get();
    if (!g || !game || !game->player) return;
    Player* figure = game->player.get();
    if (g->name.find("Player") != std::string::npos) {
        if (figure->isIndestructable) return;
        if (auto* rb = figure->body()) {
            rb->velocity = {0, 0};
            rb->gravityScale = 3;
        }
        if (auto* box = figure->getComponent<BoxCollider2D>()) box->setEnabled(false);
        // Recorded before endGame runs, and only while the game is still on, so a touch after the
        // end does not change the cause.
        if (!game->isGameOver) game->endedByEnemy = true;
        game->endGame();
    } else if (g->name.find("Bubble") != std::string::npos) {
        figure->switchOffShield();
    }
}

}  // namespace cubby
