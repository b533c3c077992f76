#include "JumperFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace cubby::test {

void JumperFixture::SetUp() {
    resetEngine();
    Assets::setContentRoot(CUBBY_BIN_DIR "/content");
    std::string err;
    ASSERT_TRUE(SceneManager::get().loadBuildList(err)) << err;
    store = std::make_unique<Store>();
    PlayerPrefs::use(store.get());
    GUIManager::isSoundOn = true;
    GUIManager::isRestart = false;
    GUIManager::isIngame = false;
    EntryCounterScript::instanceRef.reset();
    AudioListener::setPause(false);
}

void JumperFixture::TearDown() {
    World::get().clear();
    PlayerPrefs::use(nullptr);
    AudioListener::setPause(false);
    Time::setTimeScale(1);
}

void JumperFixture::open(uint64_t seed) {
    Random::seed(seed);
    ASSERT_TRUE(SceneManager::get().loadSceneNow("Main"));
    stepFrames(1);
    ASSERT_NE(game(), nullptr);
}

GameManager* JumperFixture::game() const {
    GameObject* g = at("@GameManager");
    return g ? g->getComponent<GameManager>() : nullptr;
}
Player* JumperFixture::figure() const {
    GameObject* g = at("//Player");
    return g ? g->getComponent<Player>() : nullptr;
}
GUIManager* JumperFixture::gui() const {
    GameObject* g = at("@GUIManager");
    return g ? g->getComponent<GUIManager>() : nullptr;
}

void JumperFixture::tap(GameObject* g) {
    ASSERT_NE(g, nullptr);
    Vec2 p;
    bool found = false;
    for (auto& c : g->components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->pointerCenter(p)) found = true;
    ASSERT_TRUE(found) << g->path() << " cannot be pressed";
    Input::pointerDown(p);
    stepFrames(1);
    Input::pointerUp(p);
    stepFrames(1);
}

void JumperFixture::backKey() {
    Input::keyDown(Key::Escape);
    stepFrames(1);
    Input::keyUp(Key::Escape);
    stepFrames(1);
}

std::vector<GameObject*> JumperFixture::activeWith(const char* typeName) const {
    std::vector<GameObject*> out;
    for (auto& o : World::get().objects())
        if (!o->isDestroyed() && o->activeInHierarchy() && o->getComponent(typeName))
            out.push_back(o.get());
    return out;
}

float JumperFixture::autopilot(const BotGoal& goal) const {
    Player* p = figure();
    if (!p || !p->body()) return 0;
    const float g = 9.81f * p->body()->gravityScale;
    Vec3 pos = p->transform().position();
    float vy = p->body()->velocity.y;
    float feet = pos.y - 0.6f;
    float apex = feet + (vy > 0 ? vy * vy / (2 * g) : 0);

    std::vector<GameObject*> enemies = activeWith("Enemy");
    // Near an enemy's walk (its whole range, not just where it is now), within the heights the
    // figure will cross on the way to a tile at (x, y) and on the bounce after it.
    auto nearEnemy = [&](float x, float y, float reach, bool wholeWalk) {
        for (GameObject* e : enemies) {
            auto* en = e->getComponent<Enemy>();
            Vec3 q = e->transform.position();
            float lo = en->startPosition.x - en->distance, hi = en->startPosition.x + en->distance;
            if (!wholeWalk) lo = hi = q.x;
            float gap = x < lo ? lo - x : (x > hi ? x - hi : 0);
            float top = std::max(apex, y + 3.8f) + 0.6f;
            if (gap < reach && q.y > std::min(y, feet) - 0.7f && q.y < top) return true;
        }
        return false;
    };

    float targetX = pos.x;
    bool found = false;
    if (goal.seekEnemy && !enemies.empty()) {
        GameObject* best = nullptr;
        for (GameObject* e : enemies) {
            Vec3 q = e->transform.position();
            if (q.y < pos.y - 3 || q.y > apex + 1) continue;
            if (!best || std::abs(q.y - pos.y) < std::abs(best->transform.position().y - pos.y))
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
            if (wanted && !pu->jump && q.y < apex + 0.4f && q.y > pos.y - 1.0f) {
                targetX = q.x;
                found = true;
                break;
            }
        }
    }
    // The highest tile it can still land on, that is not a cracked plank, keeping well clear of
    // enemies if it can, a little less if it must.
    for (int pass = 0; pass < 3; ++pass) {
        const float reach = pass == 0 ? 0.9f : pass == 1 ? 0.5f : 1.2f;
        if (found) break;
        float bestY = -1e9f;
        for (GameObject* t : activeWith("Tile")) {
            auto* tile = t->getComponent<Tile>();
            Vec3 q = t->transform.position();
            float top = q.y + 0.13f;
            if (tile->tileType == 1 || top > apex - 0.08f || q.y < feet - 6) continue;
            if (!goal.seekEnemy && nearEnemy(q.x, q.y, reach, pass < 2)) continue;
            if (vy <= 0 && top > feet + 0.05f) continue;  // already passed on the way down
            if (q.y > bestY) {
                bestY = q.y;
                targetX = q.x;
                found = true;
            }
        }
    }
    // An enemy on the way there, or close by, comes first: keep out of its way.
    if (!goal.seekEnemy)
        for (GameObject* e : enemies) {
            Vec3 q = e->transform.position();
            float lo = std::min(pos.x, targetX) - 1.0f, hi = std::max(pos.x, targetX) + 1.0f;
            if (q.x > lo && q.x < hi && q.y > pos.y - 1.8f && q.y < apex + 1.4f) {
                targetX = std::clamp(q.x + (pos.x > q.x ? 1.9f : -1.9f), -2.4f, 2.4f);
            }
        }
    float dx = targetX - pos.x;
    float tilt = std::clamp(dx / 4.2f, -1.0f, 1.0f);
    return std::round(tilt * 100.0f) / 100.0f;
}

void JumperFixture::play(const BotGoal& goal, const std::function<bool()>& done, int maxFrames,
                         int every) {
    int frames = 0;
    float last = 1e9f;
    int pending = 0;
    auto flush = [&] {
        if (pending) script.push_back("frames " + std::to_string(pending));
        pending = 0;
    };
    while (frames < maxFrames && !game()->isGameOver && !(done && done())) {
        float t = autopilot(goal);
        if (t != last) {
            flush();
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(t));
            script.push_back(std::string("tilt ") + buf);
            // The runner reads the number as text; use exactly what it will use.
            Input::setTilt(static_cast<float>(std::stod(buf)));
            last = t;
        }
        if (std::getenv("JUMPER_TRACE")) {
            Vec3 q = figure()->transform().position();
            std::printf("f%d y=%.2f x=%.2f vy=%.2f tilt=%.2f score=%d\n", frames, q.y, q.x,
                        figure()->body()->velocity.y, t, game()->score);
        }
        stepFrames(every);
        pending += every;
        frames += every;
    }
    flush();
    if (std::getenv("JUMPER_TRACE")) {
        Vec3 q = figure()->transform().position();
        std::printf("end y=%.2f x=%.2f over=%d\n", q.y, q.x, game()->isGameOver);
        for (GameObject* e : activeWith("Enemy"))
            std::printf("enemy %.2f %.2f\n", e->transform.position().x, e->transform.position().y);
        for (GameObject* e : activeWith("Tile"))
            if (std::abs(e->transform.position().y - q.y) < 4)
                std::printf("tile %d %.2f %.2f\n", e->getComponent<Tile>()->tileType,
                            e->transform.position().x, e->transform.position().y);
    }
}

}  // namespace cubby::test
