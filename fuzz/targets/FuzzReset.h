// Puts the engine back to a clean state between two fuzz inputs, with the fuzz content folder.
#pragma once

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"

namespace cubby::fuzz {

inline void resetEngine() {
    World::get().clear();
    SceneManager::get().reset();
    Time::reset();
    Engine::get().reset();
    Input::reset();
    Application::reset();
    ContentLoader::clearCache();
    Assets::clear();
    Assets::setContentRoot(CUBBY_FUZZ_CONTENT);
    PlayerPrefs::DeleteAll();
    std::string err;
    SceneManager::get().loadBuildList(err);
    Log::takeNew();
}

}  // namespace cubby::fuzz
