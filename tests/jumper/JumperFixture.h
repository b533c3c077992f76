// The jumping game on its real scene, headless: the built content, an in-memory store, the
// game's class-wide flags back at their first-launch values, a fixed seed, and the autopilot of
// tools/jumperbot, which tilts towards the tile it can land on (the way a child's hands would), so
// that tests can play whole games.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/Probe.h"
#include "JumperBot.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "minigames/jumper/Enemy.h"
#include "minigames/jumper/EntryCounterScript.h"
#include "minigames/jumper/GUIManager.h"
#include "minigames/jumper/GameDetails.h"
#include "minigames/jumper/GameManager.h"
#include "minigames/jumper/Player.h"
#include "minigames/jumper/Powerup.h"
#include "minigames/jumper/Tile.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/screen.h"
#include "platform/store.h"
#include "platform/ui.h"

namespace cubby::test {

class JumperFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// Loads "Main" with the seed and runs its first frame.
    void open(uint64_t seed = 1);
    GameManager* game() const;
    Player* figure() const;
    GUIManager* gui() const;
    static GameObject* at(const std::string& path) { return World::get().findByPath(path); }
    static bool shown(const std::string& path) {
        GameObject* g = at(path);
        return g && g->activeInHierarchy();
    }
    static void tap(GameObject* g);
    static void backKey();

    static std::vector<GameObject*> activeWith(const char* typeName) {
        return jumperbot::activeWith(typeName);
    }

    std::unique_ptr<Store> store;
};

}  // namespace cubby::test
