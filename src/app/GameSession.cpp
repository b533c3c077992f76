#include "app/GameSession.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlLocales.h"
#include "engine/services/AndroidPermissions.h"
#include "engine/services/Services.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "engine/text/Language.h"
#include "grownups/PlayClock.h"

#ifndef CUBBY_DEFAULT_CONTENT
#define CUBBY_DEFAULT_CONTENT "content"
#endif

namespace cubby {

GameSession::GameSession(const AppOptions& options) : options_(options) {}

// Covers the early returns in runGame. After an explicit shutdown() this second call does nothing,
// because down_ is set.
GameSession::~GameSession() {
    shutdown();
}

// An empty variable counts as unset. With XDG_DATA_HOME unset and HOME=/home/me the result is
// /home/me/.local/share/cubby; with neither, a folder under the current directory.
std::filesystem::path GameSession::defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "cubby";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "cubby";
    return std::filesystem::current_path() / "cubby-data";
}

std::filesystem::path GameSession::defaultContentDir() {
    // Next to the program first (a build folder or a copied build), then where an installed
    // game keeps it (/usr/games/cubby reads /usr/share/games/cubby), then the build folder.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path dir = exe.parent_path();
        for (const auto& candidate : {dir / "content", dir / ".." / "share" / "games" / "cubby"})
            if (std::filesystem::is_regular_file(candidate / "build.json", ec))
                return candidate.lexically_normal();
    }
    return CUBBY_DEFAULT_CONTENT;
}

bool GameSession::boot() {
    std::filesystem::path content = options_.contentDir.empty()
                                        ? defaultContentDir()
                                        : std::filesystem::path(options_.contentDir);
    if (!std::filesystem::exists(content / "build.json")) {
        std::fprintf(stderr,
                     "cubby: no content at %s (build.json is missing). Build the game first, or "
                     "pass --content DIR.\n",
                     content.string().c_str());
        return false;
    }
    Assets::setContentRoot(content);
    std::string err;
    if (!SceneManager::get().loadBuildList(err)) {
        std::fprintf(stderr, "cubby: %s\n", err.c_str());
        return false;
    }
    if (options_.seed) Random::seed(*options_.seed);

    // The phone's services: how permissions are answered, whether adverts show, the gate.
    ServiceSettings& services = Services::settings();
    Services::parsePermissions(options_.permissions, services.permissions);
    Services::parseAds(options_.ads, services.ads);
    services.grownUpGate = options_.grownUpGate != "off";
    AndroidPermissions::applyStartingState();

    std::filesystem::path dataDir =
        options_.dataDir.empty() ? defaultDataDir() : std::filesystem::path(options_.dataDir);
    storeFile_ = dataDir / "store.sqlite3";
    // One game per saved game: a second copy exits here, before it touches the store.
    std::string busy;
    if (!lock_.acquire(dataDir, busy)) {
        if (lock_.busy())
            std::fprintf(stderr,
                         "cubby: %s. Only one copy of the game can use a saved game at a time: "
                         "close the other one first, or start this one with --data-dir DIR.\n",
                         busy.c_str());
        else
            std::fprintf(stderr,
                         "cubby: %s. Start the game with --data-dir DIR naming a folder it can "
                         "write to.\n",
                         busy.c_str());
        return false;
    }
    store_ = std::make_unique<Store>(storeFile_);
    PlayerPrefs::use(store_.get());
    chooseLanguage();
    // The grown-ups' volumes, play limit and bedtime hold from the first scene on.
    PlayClock::install();

    // The store is written back whenever the game might be left: scene change, pause, quit.
    SceneManager::get().beforeSwitch = [this] { store_->save(); };
    Application::onPause = [this](bool paused) {
        World::get().broadcastPause(paused);
        if (paused) store_->save();
    };
    Time::setTargetFrameRate(60);
    return true;
}

void GameSession::chooseLanguage() {
    // The command line's language is this run's only; the one chosen on the grown-ups' page is
    // stored; otherwise the system's. A headless run is repeatable, so it reads no system
    // setting: English unless told.
    Language::reset();
    if (!options_.language.empty()) {
        Language::set(options_.language);
        return;
    }
    std::string stored = PlayerPrefs::GetString(Language::kStoreKey);
    if (!stored.empty()) {
        Language::set(stored);
        return;
    }
    if (!options_.headless) Language::set(Language::firstKnown(sdl::preferredLocales()));
}

bool GameSession::startFirstScene() {
    auto& sm = SceneManager::get();
    // A scene asked for by name has no fallback: if it does not load, the run fails.
    if (!options_.scene.empty()) {
        if (sm.loadSceneNow(options_.scene)) return true;
        std::fprintf(stderr, "cubby: could not start at the scene \"%s\" (see the log above).\n",
                     options_.scene.c_str());
        return false;
    }
    // A missing or broken first scene should not keep the player out of the game: go on to the
    // next scene of the list that loads.
    for (size_t i = 0; i < sm.buildList().size(); ++i) {
        if (sm.loadSceneNow(sm.buildList()[i])) return true;
        // Keeps the message from indexing past the end: with 3 scenes, i = 2 gives 3 < 3, and
        // nothing is announced.
        if (i + 1 < sm.buildList().size())
            Log::line("Starting at the next scene of the list, \"" + sm.buildList()[i + 1] +
                      "\", instead.");
    }
    std::fprintf(stderr, "cubby: no scene of the list could be loaded (see the log above).\n");
    return false;
}

void GameSession::shutdown() {
    if (down_ || !store_) return;
    down_ = true;
    // The world is cleared before the save, so what objects store while being torn down still
    // reaches the file.
    World::get().clear();
    store_->save();
    PlayerPrefs::use(nullptr);
    SceneManager::get().reset();
    Application::onPause = nullptr;
}

}  // namespace cubby
