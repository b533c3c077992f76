// jumper_climb: writes the jumping game's end-to-end climb, a runner script that plays a whole
// game by tilts alone: play from the menu, climb past the given height picking up each kind of
// power-up it meets once, then steer into an enemy, and check what the game over paid and kept.
//
//   build/dev/tools/jumperbot/jumper_climb [--seed 1] [--metres 205] [--out FILE]
//
// The runner's tests run with --seed 1, and the same seed with the same tilts on the same frames
// plays the same game, so the script is a replay. It is found by search, because the plain
// autopilot (JumperBot) does not get far on every seed: a one-time tile used too early can leave
// a gap no bounce spans. The search keeps the places it has bounced from (by height and by the
// kinds of power-up picked up so far), goes on from the best of them for a few seconds at a time
// in a random style (another margin to the enemies, another spot on the tile, a lower tile), and
// stops at the first try that climbs past the height with every kind and ends on an enemy.
// Write the script again whenever the jumper's scene or its rules change (the e2e test fails):
//   jumper_climb --out tests/e2e/jumper-climb.cubby
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "JumperBot.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "minigames/jumper/EntryCounterScript.h"
#include "minigames/jumper/GUIManager.h"
#include "minigames/jumper/GameManager.h"
#include "minigames/jumper/Player.h"
#include "minigames/jumper/Powerup.h"
#include "minigames/jumper/Tile.h"
#include "platform/physics.h"
#include "platform/render.h"

using namespace cubby;

namespace {

constexpr int kFramesPerDecision = 2;
constexpr int kStartCoins = 100;
// A try that has not met an enemy this long after the climb is over gives up.
constexpr int kSeekDecisions = 60 * 60 / kFramesPerDecision;
constexpr int kMaxDecisions = 60 * 400 / kFramesPerDecision;
const char* const kPlayButton = "Canvas/MainScreenPanel/Button - Play";
// What shows while each item type works on the figure.
const char* const kItemShown[] = {"Player/Balloons", "Player/Rocket", "Player/SpringBoots",
                                  "Player/ShieldBubble"};

struct Options {
    uint64_t seed = 1;
    int metres = 205;
    std::string out;
    bool verbose = false;
    bool once = false;
};

void step(int n) {
    for (int i = 0; i < n; ++i) Engine::get().step(1.0f / 60.0f);
}

// The runner reads a tilt as text; use exactly the number it will read.
std::string tiltText(float t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(t));
    return buf;
}

bool pressCenter(const char* path, Vec2& at) {
    GameObject* g = World::get().findByPath(path);
    if (!g) return false;
    for (auto& c : g->components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->pointerCenter(at)) return true;
    return false;
}

GameManager* game() {
    GameObject* g = World::get().findByPath("@GameManager");
    return g ? g->getComponent<GameManager>() : nullptr;
}

/// One game from a fresh start, as the runner plays it from the script's first lines.
class Game {
  public:
    explicit Game(const Options& o) {
        Log::setEcho(false);
        World::get().clear();
        SceneManager::get().reset();
        Time::reset();
        Engine::get().reset();
        Input::reset();
        Application::reset();
        std::string err;
        SceneManager::get().loadBuildList(err);
        GUIManager::isSoundOn = true;
        GUIManager::isRestart = false;
        GUIManager::isIngame = false;
        EntryCounterScript::instanceRef.reset();
        AudioListener::setPause(false);
        store_ = std::make_unique<Store>();
        PlayerPrefs::use(store_.get());
        PlayerPrefs::SetInt("MyCoins", kStartCoins);
        PlayerPrefs::SetInt("Sound", 1);
        Random::seed(o.seed);
        ok_ = SceneManager::get().loadSceneNow("Main");
        if (!ok_) return;
        step(2);
        Vec2 at;
        ok_ = pressCenter(kPlayButton, at);
        if (!ok_) return;
        Input::pointerDown(at);
        step(1);
        Input::pointerUp(at);
        step(1);
        ok_ = game() && !game()->isGamePaused;
    }
    ~Game() {
        World::get().clear();
        PlayerPrefs::use(nullptr);
    }
    bool ok() const { return ok_; }

  private:
    std::unique_ptr<Store> store_;
    bool ok_ = false;
};

struct Pickup {
    int decision;
    int type;
};

/// A bounce off a tile: a good place to go on from.
struct Bounce {
    int decision;
    int score;
    int kinds;
};

struct Try {
    std::vector<float> tilts;  // one a decision
    std::vector<Pickup> pickups;
    std::vector<Bounce> bounces;
    int peak = 0;
    int score = 0;
    /// The first decision after which every kind of tile stands in the view (-1: none).
    int allKindsInView = -1;
    bool over = false;
    bool byEnemy = false;
    bool success = false;
    std::set<int> types() const {
        std::set<int> s;
        for (auto& p : pickups) s.insert(p.type);
        return s;
    }
};

/// Every kind of tile stands in the main camera's view.
bool allKindsInView() {
    Camera* cam = Camera::main();
    if (!cam) return false;
    Rect view = cam->worldRect();
    std::set<int> kinds;
    for (GameObject* g : jumperbot::activeWith("Tile")) {
        Vec3 p = g->transform.position();
        // Clear of the borders and of the score plate across the top.
        if (p.x > view.x + 0.6f && p.x < view.x + view.w - 0.6f && p.y > view.y + 0.3f &&
            p.y < view.y + view.h - 1.3f)
            kinds.insert(g->getComponent<Tile>()->tileType);
    }
    return kinds.size() == 6;
}

/// Plays `prefix`, then the autopilot for at most `explore` decisions in styles drawn from
/// `styleSeed` (the plain style for 0).
Try play(const Options& o, const std::vector<float>& prefix, uint64_t styleSeed, int explore) {
    Try t;
    Game session(o);
    if (!session.ok()) {
        std::fprintf(stderr, "jumper_climb: the game did not start (see the log).\n");
        std::exit(2);
    }
    GameManager* gm = game();
    Player* figure = gm->player.get();
    std::mt19937 rng(static_cast<unsigned>(styleSeed));
    jumperbot::Style style;
    bool boots = false, shield = false;
    std::set<const Powerup*> flying;
    int seekSince = -1;
    const int last = std::min(kMaxDecisions, static_cast<int>(prefix.size()) + explore);
    float vyBefore = 0;
    for (int d = 0; d < last; ++d) {
        std::set<int> have = t.types();
        jumperbot::Goal goal;
        for (int type = 0; type < 4; ++type)
            if (!have.count(type)) goal.wantItems.push_back(type);
        goal.seekEnemy = gm->score >= o.metres;
        if (goal.seekEnemy && seekSince < 0) seekSince = d;
        if (seekSince >= 0 && d - seekSince > kSeekDecisions) break;
        float tilt;
        if (d < static_cast<int>(prefix.size())) {
            tilt = prefix[static_cast<size_t>(d)];
        } else {
            if (styleSeed && (d - static_cast<int>(prefix.size())) % 30 == 0) {
                std::uniform_real_distribution<float> margin(0.2f, 1.6f), aim(-0.45f, 0.45f);
                style.enemyMargin = margin(rng);
                style.aimOffset = aim(rng);
                style.rank = rng() % 3 == 0 ? static_cast<int>(rng() % 3) : 0;
            }
            tilt = jumperbot::steer(goal, style);
        }
        t.tilts.push_back(tilt);
        Input::setTilt(std::strtof(tiltText(tilt).c_str(), nullptr));
        step(kFramesPerDecision);

        // What it picked up in these frames.
        if (figure->isSpringBoot && !boots) t.pickups.push_back({d, 2});
        boots = figure->isSpringBoot;
        bool bubble = figure->shieldBubble && figure->shieldBubble->activeSelf();
        if (bubble && !shield) t.pickups.push_back({d, 3});
        shield = bubble;
        for (GameObject* g : jumperbot::activeWith("Powerup")) {
            auto* pu = g->getComponent<Powerup>();
            if (pu->jump && !flying.count(pu)) t.pickups.push_back({d, pu->itemType});
            if (pu->jump)
                flying.insert(pu);
            else
                flying.erase(pu);
        }
        t.peak = std::max(t.peak, gm->score);
        if (t.allKindsInView < 0 && allKindsInView()) t.allKindsInView = d;
        float vy = figure->body() ? figure->body()->velocity.y : 0;
        if (vy > 10 && vyBefore <= 0 && !gm->isGameOver)
            t.bounces.push_back({d, gm->score, static_cast<int>(t.types().size())});
        vyBefore = vy;
        if (o.once) {
            Vec3 q = figure->transform().position();
            std::fprintf(stderr, "d%d tilt %.2f (%.2f, %.2f) vy %.2f over %d\n", d, tilt, q.x, q.y,
                         figure->body() ? figure->body()->velocity.y : 0.0f, gm->isGameOver);
        }
        if (gm->isGameOver) {
            t.over = true;
            t.score = gm->score;
            // An enemy stops the figure and drops it through everything; the floor switches it off.
            t.byEnemy = figure->gameObject()->activeSelf() && figure->body() &&
                        figure->body()->gravityScale == 3;
            t.success = t.byEnemy && t.score >= o.metres;
            break;
        }
    }
    if (!t.over) t.score = gm->score;
    if (o.verbose && !t.success) {
        Vec3 q = figure->transform().position();
        std::fprintf(stderr, "  ended at (%.2f, %.2f) vy %.2f\n", q.x, q.y,
                     figure->body() ? figure->body()->velocity.y : 0.0f);
        for (GameObject* g : jumperbot::activeWith("Tile")) {
            Vec3 p = g->transform.position();
            if (p.y > q.y - 8 && p.y < q.y + 6)
                std::fprintf(stderr, "  tile %d (%.2f, %.2f)\n", g->getComponent<Tile>()->tileType,
                             p.x, p.y);
        }
        for (GameObject* g : jumperbot::activeWith("Enemy")) {
            Vec3 p = g->transform.position();
            std::fprintf(stderr, "  enemy (%.2f, %.2f)\n", p.x, p.y);
        }
    }
    return t;
}

/// The runner script of a successful try.
std::string script(const Options& o, const Try& t) {
    std::string s;
    auto line = [&](const std::string& l) { s += l + "\n"; };
    line(
        "# The jumping game played by tilts alone, as a child would hold the phone: from the menu");
    line("# up past " + std::to_string(o.metres) +
         " m, a power-up of each kind it meets picked up once on the way, then into an");
    line("# enemy, which ends the game; the game over pays one coin per 10 m into MyCoins, once,");
    line("# and keeps the best score. A replay for --seed " + std::to_string(o.seed) +
         " (the tests' seed), written by tools/jumperbot");
    line("# (jumper_climb): write it again when the jumper's scene or rules change.");
    line("store set MyCoins " + std::to_string(kStartCoins));
    line("store set Sound 1");
    line("scene Main");
    line("frames 2");
    line(std::string("tap \"") + kPlayButton + "\"");
    line("expect field @GameManager GameManager.isGamePaused = false");
    int pending = 0;
    std::string last;
    size_t next = 0;
    auto flush = [&] {
        if (pending) line("frames " + std::to_string(pending));
        pending = 0;
    };
    for (size_t d = 0; d < t.tilts.size(); ++d) {
        std::string tx = tiltText(t.tilts[d]);
        if (tx == "-0.00") tx = "0.00";
        if (tx != last) {
            flush();
            line("tilt " + tx);
            last = tx;
        }
        pending += kFramesPerDecision;
        if (static_cast<int>(d) == t.allKindsInView) {
            flush();
            line("# Every kind of tile is in view here.");
        }
        for (; next < t.pickups.size() && t.pickups[next].decision == static_cast<int>(d); ++next) {
            flush();
            int type = t.pickups[next].type;
            if (type >= 0 && type < 4)
                line(std::string("expect active ") + kItemShown[type] + " = true");
        }
    }
    flush();
    line("expect field @GameManager GameManager.isGameOver = true");
    line("expect field @GameManager GameManager.score = " + std::to_string(t.score));
    // The enemy stopped the figure and drops it through everything (the floor would have
    // switched it off).
    line("expect active Player = true");
    line("expect field Player Rigidbody2D.gravityScale = 3");
    line("expect enabled Player BoxCollider2D = false");
    line("wait 1.5");
    line("expect active Canvas/EndScreenPanel = true");
    line("expect text Canvas/EndScreenPanel/Score = " + std::to_string(t.score) + "m");
    line("expect text Canvas/EndScreenPanel/Best = " + std::to_string(t.score) + "m");
    line("expect store bestScore = " + std::to_string(t.score));
    line("expect store MyCoins = " + std::to_string(kStartCoins + t.score / 10));
    return s;
}

int usage() {
    std::cerr << "usage: jumper_climb [--seed N] [--metres M] [--out FILE] [--verbose] [--once]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--seed") {
            const char* v = value();
            if (!v) return usage();
            o.seed = std::strtoull(v, nullptr, 10);
        } else if (a == "--metres") {
            const char* v = value();
            if (!v) return usage();
            o.metres = std::atoi(v);
        } else if (a == "--out") {
            const char* v = value();
            if (!v) return usage();
            o.out = v;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--once") {
            o.once = o.verbose = true;
        } else {
            return usage();
        }
    }
    Assets::setContentRoot(std::string(CUBBY_BIN_DIR) + "/content");

    if (o.once) {
        Try t = play(o, {}, 0, kMaxDecisions);
        std::fprintf(stderr, "one plain try: peak %d, end %d m, %zu kinds\n", t.peak, t.score,
                     t.types().size());
        return t.success ? 0 : 1;
    }
    // The search keeps, for each height band and number of kinds picked up, the first way found
    // to bounce there; it goes on from the best of them (high, many kinds, seldom tried), a few
    // seconds at a time, in a random style.
    struct Cell {
        std::vector<float> prefix;
        int score = 0;
        int kinds = 0;
        int tries = 0;
    };
    std::map<std::pair<int, int>, Cell> archive;
    archive[{0, 0}] = Cell{};
    std::mt19937 pick(12345);
    Try best;
    int bestPeak = 0;
    constexpr int kExplore = 240;  // decisions: eight seconds
    constexpr int kBudget = 3000;
    for (int n = 0; n < kBudget; ++n) {
        // The cells worth going on from, weighed by height and kinds, less for each try.
        std::vector<Cell*> cells;
        std::vector<double> weights;
        int top = 0;
        for (auto& [key, c] : archive) top = std::max(top, c.score + 12 * c.kinds);
        for (auto& [key, c] : archive) {
            cells.push_back(&c);
            double value = c.score + 12 * c.kinds - top;
            weights.push_back(std::exp(value / 8.0) / (1.0 + c.tries));
        }
        std::discrete_distribution<size_t> choose(weights.begin(), weights.end());
        Cell* from = cells[choose(pick)];
        ++from->tries;
        Try t = play(o, from->prefix, n == 0 ? 0 : static_cast<uint64_t>(n), kExplore);
        bestPeak = std::max(bestPeak, t.peak);
        for (const Bounce& b : t.bounces) {
            if (b.decision < static_cast<int>(from->prefix.size())) continue;
            auto key = std::make_pair(b.score / 3, b.kinds);
            if (archive.count(key)) continue;
            Cell c;
            c.prefix.assign(t.tilts.begin(), t.tilts.begin() + b.decision + 1);
            c.score = b.score;
            c.kinds = b.kinds;
            archive[key] = std::move(c);
        }
        if (o.verbose && n % 20 == 0)
            std::fprintf(stderr, "try %d: from %d m (%d kinds), peak %d, best %d m, %zu cells\n", n,
                         from->score, from->kinds, t.peak, bestPeak, archive.size());
        if (t.success && (!best.success || t.types().size() > best.types().size())) {
            best = t;
            std::fprintf(stderr, "try %d: %d m and an enemy, %zu kinds\n", n, t.score,
                         t.types().size());
            if (t.types().size() == 4) break;
        }
    }
    if (!best.success) {
        std::fprintf(stderr, "jumper_climb: no try got past %d m and into an enemy (best %d m).\n",
                     o.metres, bestPeak);
        return 1;
    }
    std::string text = script(o, best);
    std::fprintf(stderr, "jumper_climb: %d m, %zu kinds of power-up, %zu frames\n", best.score,
                 best.types().size(), best.tilts.size() * kFramesPerDecision);
    if (o.out.empty()) {
        std::cout << text;
    } else {
        std::ofstream f(o.out);
        f << text;
        if (!f) {
            std::fprintf(stderr, "jumper_climb: cannot write %s\n", o.out.c_str());
            return 2;
        }
    }
    return 0;
}
