// What the game benchmarks share: a fresh world on the built content (bench programs are given
// CUBBY_BIN_DIR), the scenes' build list and an in-memory store, so a benchmark can open any
// scene of the game without touching the player's saves.
#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"

namespace cubby::bench {

/// The benchmark program's store, in memory (coins, locks and scores go here).
inline Store& memoryStore() {
    static Store s;
    return s;
}

/// Clears the world and the scene manager, points the content at the build's copy, reads the
/// build list and puts the in-memory store behind PlayerPrefs. The log stays quiet.
inline void resetGame() {
    Log::setEcho(false);
    World::get().clear();
    SceneManager::get().reset();
    Assets::setContentRoot(std::string(CUBBY_BIN_DIR) + "/content");
    std::string err;
    SceneManager::get().loadBuildList(err);
    PlayerPrefs::use(&memoryStore());
    RenderModule::get();
}

}  // namespace cubby::bench
