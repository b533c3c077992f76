/*
 * Runs a pooled tile from being enabled to being returned. onEnable fixes the kind, picture and,
 * for moving kinds, the path; update swings the tile along that path and hands it back once the
 * floor has passed it. Landing is handled in the trigger callback, which calls the player's jump,
 * drops the tile, or both, depending on tileType.
 */
#include "minigames/jumper/Tile.h"

#include "minigames/jumper/GameManager.h"
#include "minigames/jumper/Player.h"
#include "minigames/jumper/SoundManager.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace cubby {

CUBBY_COMPONENT(Tile) {
    b.field("Game", &Tile::Game);
    b.field("tileType", &Tile::tileType);
    b.field("startPosition", &Tile::startPosition);
    b.field("distance", &Tile::distance);
    b.field("speed", &Tile::speed);
    b.field("direction", &Tile::direction);
    b.field("mySprites", &Tile::mySprites);
    b.field("SFXManager", &Tile::SFXManager);
}

void Tile::onEnable() {
    const std::string& tag = gameObject()->tag;
    // Only a single digit from 0 to 5 counts; with another tag the tile keeps its previous kind.
    if (tag.size() == 1 && tag[0] >= '0' && tag[0] <= '5') tileType = tag[0] - '0';

    if (auto* sr = getComponent<SpriteRenderer>();
        sr && tileType < static_cast<int>(mySprites.size()))
        sr->sprite = mySprites[static_cast<size_t>(tileType)];

    // The swing is centred on the position read here, so a moving tile must be in place before it
    // is enabled.
    if ((tileType == 4 || tileType == 5) && Game) {
        startPosition = transform().position();
        const GameSettings& s = Game->Advanced;
        distance =
            tileType == 4 ? s.movingTilesHorizontal.distance : s.movingTilesVertical.distance;
        speed = tileType == 4 ? s.movingTilesHorizontal.speed : s.movingTilesVertical.speed;
    }
}

void Tile::update() {
    if (tileType == 4 || tileType == 5) {
        bool alongX = tileType == 4;
        float step = (direction == 1 ? speed : -speed) * Time::deltaTime();
        transform().translate(alongX ? Vec3{step, 0, 0} : Vec3{0, step, 0});
        // Start minus current position, so the value is negative after moving in the positive
        // direction. From x = 1 with distance 2, direction 1 flips once x passes 3, and direction
        // 0 flips once x falls below -1.
        Vec3 d = startPosition - transform().position();
        float along = alongX ? d.x : d.y;
        if (direction == 1 && along < -distance)
            direction = 0;
        else if (direction == 0 && along > distance)
            direction = 1;
    }
    GameManager* game = Game.get();
    if (game && game->floor && game->floor->transform.position().y > transform().position().y + 1) {
        // Undoes drop(), otherwise a reused tile would still be under gravity.
        if (auto* rb = getComponent<Rigidbody2D>()) rb->gravityScale = 0;
        game->addInactiveTile(gameObject());
    }
}

void Tile::drop() {
    if (auto* rb = getComponent<Rigidbody2D>()) rb->gravityScale = 1;
}

void Tile::onTriggerEnter2D(Collider2D* other) {
    GameObject* g = other ? other->gameObject() : nullptr;
    if (!g || g->name.find("Player") == std::string::npos) return;
    auto* player = g->getComponent<Player>();
    auto* rb = g->getComponent<Rigidbody2D>();
    // A rising figure passes through; zero vertical speed still counts as landing.
    if (!player || !rb || rb->velocity.y > 0) return;
    switch (tileType) {
        // This kind gives no bounce: the tile falls away and the figure keeps falling.
        case 1:
            drop();
            if (SFXManager) {
                SFXManager->setVolume(0.9f);
                SFXManager->playSFX(2);
            }
            break;
        case 2:
            player->jump(1);
            drop();
            break;
        case 3:
            player->jump(1.5f);
            break;
        // Kinds 0, 4 and 5 bounce normally and stay in place or on their path.
        default:
            player->jump(1);
            break;
    }
}

}  // namespace cubby
