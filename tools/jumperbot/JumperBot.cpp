#include "JumperBot.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "minigames/jumper/Enemy.h"
#include "minigames/jumper/GameManager.h"
#include "minigames/jumper/Player.h"
#include "minigames/jumper/Powerup.h"
#include "minigames/jumper/Tile.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace cubby::jumperbot {
namespace {

// The figure's feet are the only part that meets anything: a box 0.5 wide, its bottom 0.6 below
// the figure's position. Enemies are 0.85 x 0.6, tiles 1.2 x 0.26, items a circle of 0.4.
constexpr float kFeetBottom = 0.6f;
constexpr float kFeetHalfWidth = 0.25f;
constexpr float kEnemyHalfWidth = 0.43f;
constexpr float kTileHalfHeight = 0.13f;
// A bounce from a plain tile climbs this high (12 u/s against twice the Earth's gravity).
constexpr float kBounceHeight = 3.7f;
// The figure moves 0.7 units a frame at full tilt; it aims to be there in two frames.
constexpr float kUnitsPerFullTiltFrame = 0.7f;
constexpr float kFramesToArrive = 2;
constexpr float kCloseEnough = 0.15f;

GameManager* findGame() {
    for (auto& o : World::get().objects())
        if (!o->isDestroyed())
            if (auto* g = o->getComponent<GameManager>()) return g;
    return nullptr;
}

}  // namespace

std::vector<GameObject*> activeWith(const char* typeName) {
    std::vector<GameObject*> out;
    for (auto& o : World::get().objects())
        if (!o->isDestroyed() && o->activeInHierarchy() && o->getComponent(typeName))
            out.push_back(o.get());
    return out;
}

float steer(const Goal& goal, const Style& style) {
    GameManager* game = findGame();
    Player* p = game ? game->player.get() : nullptr;
    if (!p || !p->body()) return 0;
    const float g = 9.81f * std::max(p->body()->gravityScale, 0.1f);
    const Vec3 pos = p->transform().position();
    const float vy = p->body()->velocity.y;
    const float feet = pos.y - kFeetBottom;
    const float apex = feet + (vy > 0 ? vy * vy / (2 * g) : 0);
    float floorTop = -1e9f;
    if (game->floor) floorTop = game->floor->transform.position().y + 0.5f;

    const std::vector<GameObject*> enemies = activeWith("Enemy");
    // An enemy's box reaches this far above and below its position.
    constexpr float kEnemyHalfHeight = 0.3f;
    auto walk = [](GameObject* e, float& lo, float& hi) {
        auto* en = e->getComponent<Enemy>();
        float x = e->transform.position().x;
        lo = std::min(x, en->startPosition.x - en->distance);
        hi = std::max(x, en->startPosition.x + en->distance);
    };
    // Is a landing on the tile at (x, y) near an enemy's walk, in the heights the feet will cross
    // on the way there and on the bounce after it? An enemy below the tile does not count when the
    // feet can get above it first: they wait for that before they move over (see below).
    auto nearEnemy = [&](float x, float y, float margin) {
        const float tileTop = y + kTileHalfHeight;
        for (GameObject* e : enemies) {
            float lo, hi, q = e->transform.position().y;
            walk(e, lo, hi);
            float reach = kEnemyHalfWidth + kFeetHalfWidth + margin;
            float gap = x < lo ? lo - x : (x > hi ? x - hi : 0);
            if (gap >= reach) continue;
            float top = q + kEnemyHalfHeight, bottom = q - kEnemyHalfHeight;
            if (top + 0.1f < tileTop && apex > top + 0.2f) continue;
            float from = std::min(tileTop, feet) - 0.5f;
            float to = std::max(apex, tileTop + kBounceHeight) + 0.5f;
            if (top > from && bottom < to) return true;
        }
        return false;
    };

    float targetX = pos.x;
    bool found = false;
    if (goal.seekEnemy) {
        GameObject* best = nullptr;
        for (GameObject* e : enemies) {
            Vec3 q = e->transform.position();
            if (q.y < feet - 3 || q.y > apex + 0.3f) continue;
            if (!best || std::abs(q.y - feet) < std::abs(best->transform.position().y - feet))
                best = e;
        }
        if (best) {
            targetX = best->transform.position().x;
            found = true;
        }
    }
    if (!found && !goal.wantItems.empty()) {
        for (GameObject* it : activeWith("Powerup")) {
            auto* pu = it->getComponent<Powerup>();
            Vec3 q = it->transform.position();
            bool wanted = std::find(goal.wantItems.begin(), goal.wantItems.end(), pu->itemType) !=
                          goal.wantItems.end();
            if (!wanted || pu->jump || q.y > apex + 0.3f || q.y < feet - 0.2f) continue;
            if (!goal.seekEnemy && nearEnemy(q.x, q.y, 0.3f)) continue;
            targetX = q.x;
            found = true;
            break;
        }
    }
    // The highest tile it can still land on that holds, keeping well clear of enemies if it can,
    // a little less if it must.
    for (int pass = 0; pass < 3 && !found; ++pass) {
        const float margin = pass == 0 ? style.enemyMargin : pass == 1 ? 0.35f : 0.0f;
        std::vector<Vec3> good;
        for (GameObject* t : activeWith("Tile")) {
            auto* tile = t->getComponent<Tile>();
            Vec3 q = t->transform.position();
            float top = q.y + kTileHalfHeight;
            if (tile->tileType == 1 || top > apex - 0.08f || q.y < feet - 6) continue;
            if (q.y < floorTop + 1.0f) continue;
            if (vy <= 0 && top > feet + 0.05f) continue;  // already passed on the way down
            if (!goal.seekEnemy && nearEnemy(q.x, q.y, margin)) continue;
            good.push_back(q);
        }
        if (good.empty()) continue;
        std::sort(good.begin(), good.end(), [](const Vec3& a, const Vec3& b) { return a.y > b.y; });
        found = true;
        targetX = good[std::min(static_cast<size_t>(std::max(style.rank, 0)), good.size() - 1)].x +
                  style.aimOffset;
    }
    // An enemy whose band the feet are about to cross, between here and there, comes first:
    // wait beside its walk until the feet are past it.
    if (!goal.seekEnemy)
        for (GameObject* e : enemies) {
            float lo, hi, q = e->transform.position().y;
            walk(e, lo, hi);
            const float reach = kEnemyHalfWidth + kFeetHalfWidth + 0.25f;
            float pathLo = std::min(pos.x, targetX), pathHi = std::max(pos.x, targetX);
            if (pathHi < lo - reach || pathLo > hi + reach) continue;
            float top = q + kEnemyHalfHeight, bottom = q - kEnemyHalfHeight;
            float look = std::abs(vy) * 0.15f + 0.3f;
            bool crossing = vy > 0 ? feet < top + 0.1f && apex > bottom - 0.1f
                                   : feet > bottom - 0.2f && feet - look < top + 0.1f;
            if (!crossing) continue;
            float left = lo - reach - 0.2f, right = hi + reach + 0.2f;
            bool leftOk = left > -2.6f, rightOk = right < 2.6f;
            if (leftOk && (!rightOk || std::abs(left - pos.x) < std::abs(right - pos.x)))
                targetX = std::min(targetX, left);
            else if (rightOk)
                targetX = std::max(targetX, right);
        }
    // Close enough is left alone (a tile is 1.2 wide, the feet 0.5), so the hands rest between
    // moves.
    float dx = targetX - pos.x;
    if (std::abs(dx) < kCloseEnough) return 0;
    float tilt = std::clamp(dx / (kUnitsPerFullTiltFrame * kFramesToArrive), -1.0f, 1.0f);
    return std::round(tilt * 100.0f) / 100.0f;
}

}  // namespace cubby::jumperbot
