// The game played headless for a test: the built content and its build list, a fresh world, an
// in-memory store behind PlayerPrefs, the game's class-wide state back at a fresh start, and
// helpers that open scenes, press, tap and wait the way a finger and the clock do. The room,
// shop, pet, start-up and mini-game fixtures all start from it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../engine/Probe.h"
#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/store/Store.h"

namespace cubby {
class GameObject;
}

namespace cubby::test {

/// The game's class-wide state (the room's holds and panels, the mini-games' switches and
/// scores, the start-up's panels) as a fresh start has it; the store and the world are not
/// touched. GameFixture calls it; other fixtures may too.
void resetGameState();

class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// The engine, the services and the game's state back at a fresh start, on the built content
    /// with a new empty store (SetUp does it; a test may do it again to start over).
    void resetGame();

    /// Loads a scene as the game would (its start-up runs) and runs its first frames.
    static void openScene(const std::string& name, int frames = 2);
    static std::string scene();

    /// The object at a runner path ("Canvas/Button", "//Head", "@AnimationHandler"), or null.
    static GameObject* at(const std::string& path);
    /// The object is there and active in the scene.
    static bool shown(const std::string& path);

    /// Presses and releases over the object, a frame each, as the runner's "tap" (the object
    /// must offer the pointer a place: a button, a collider).
    static void tap(GameObject* g);
    /// Presses and releases at a screen point, a frame each.
    static void tapAt(Vec2 screen);
    /// Presses at `from`, moves to `to` over four frames, releases there.
    static void stroke(Vec2 from, Vec2 to);
    /// Where the main camera shows a world point, in screen pixels.
    static Vec2 screenOf(Vec3 world);
    /// The device's back key, down and up a frame each.
    static void backKey();
    /// Runs frames for that much game time.
    static void waitSeconds(float seconds);

    /// A diagnostic line since the last look holds the text (the lines are taken).
    static bool logSays(const std::string& needle);
    /// Clip paths started since the last call.
    static std::vector<std::string> sounds();
    static bool contains(const std::vector<std::string>& v, const std::string& s);

    /// The game's saved state for this test (in memory).
    std::unique_ptr<Store> store;
};

/// The built content folder with a build list of its own: every other entry links to the built
/// folder's, so the scenes, templates and art are the game's. Gone with the object.
class ContentWithBuild {
  public:
    explicit ContentWithBuild(const std::vector<std::string>& scenes);
    ~ContentWithBuild();
    ContentWithBuild(const ContentWithBuild&) = delete;
    ContentWithBuild& operator=(const ContentWithBuild&) = delete;
    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

}  // namespace cubby::test
