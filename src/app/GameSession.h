// Boots the game for a run, in the window or headless: the content folder, the scene list, the
// persistent store (with write-back at scene changes, pause and quit), the random seed, and
// the first scene. Shutting down writes the store one last time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "engine/store/DataFolderLock.h"

namespace cubby {

class Store;

class GameSession {
  public:
    explicit GameSession(const AppOptions& options);
    ~GameSession();
    /// False (with a message on stderr) when the game cannot run at all: no content folder
    /// or no usable scene list.
    bool boot();
    /// Loads the first scene: --scene, or the scene at build index 0.
    bool startFirstScene();
    /// Saves the store and tears the world down.
    void shutdown();

    static std::filesystem::path defaultDataDir();
    static std::filesystem::path defaultContentDir();
    const std::filesystem::path& storeFile() const { return storeFile_; }

  private:
    /// The language of the texts, from the command line, the store or the system.
    void chooseLanguage();
    AppOptions options_;
    DataFolderLock lock_;  // held for the whole session; declared first so it is released last
    std::unique_ptr<Store> store_;
    std::filesystem::path storeFile_;
    bool down_ = false;
};

}  // namespace cubby
