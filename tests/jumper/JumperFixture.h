// The jumping game on its real scene, headless (the game fixture: the built content, an in-memory
// store, the game's class-wide state at a fresh start), a fixed seed, and the autopilot of
// tools/jumperbot, which tilts towards the tile it can land on (the way a child's hands would), so
// that tests can play whole games.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/GameFixture.h"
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

class JumperFixture : public GameFixture {
  protected:
    /// Loads "Main" with the seed and runs its first frame.
    void open(uint64_t seed = 1);
    GameManager* game() const;
    Player* figure() const;
    GUIManager* gui() const;

    static std::vector<GameObject*> activeWith(const char* typeName) {
        return jumperbot::activeWith(typeName);
    }
};

}  // namespace cubby::test
