/*
 * Runs the game inside a test: it brings the engine, services and the game's static state back to
 * a known start, opens scenes, and plays the user through pointer and key events. Input reaches
 * the game only as frames are stepped, so each helper pairs an event with at least one frame. The
 * fixture owns the store that PlayerPrefs uses between SetUp and TearDown. ContentWithBuild stands
 * apart from this and makes a temporary content folder with its own scene list.
 */
#include "GameFixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/AdvertisementsManager.h"
#include "ads/InfoPanel.h"
#include "care/LightManagerScript.h"
#include "engine/content/Assets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/services/AndroidPermissions.h"
#include "engine/services/CrossPromotion.h"
#include "engine/services/HouseAds.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Services.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/AudioSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "minigames/jumper/EntryCounterScript.h"
#include "minigames/jumper/GUIManager.h"
#include "minigames/ninja/MenuScene.h"
#include "platform/screen.h"
#include "room/RoomContext.h"
#include "shop/RoomUIManager.h"
#include "startup/MainScene.h"
#include "voice/SoundAvailabilityDetection.h"

namespace cubby::test {

// These are statics, so their values outlive a scene and a test. A new static switch in the game
// needs a line here, or one test's setting reaches the next.
void resetGameState() {
    // The room: its holds and panels, the lights and the scene the room buttons came from.
    RoomContext::reset();
    LightManagerScript::isLightOn = false;
    SoundAvailabilityDetection::isPlaying = false;
    RoomUIManager::previousLoadedLevel.clear();
    // The start-up's panels and the mini-games' switches.
    InfoPanel::isInfoPanelActive = false;
    AdvertisementsManager::instance = {};
    MainScene::_instance = {};
    GUIManager::isSoundOn = true;
    GUIManager::isRestart = false;
    GUIManager::isIngame = false;
    EntryCounterScript::instanceRef.reset();
    MenuScene::resetShared();
}

void GameFixture::SetUp() {
    resetGame();
}

// Detaches what would outlive the fixture: the hook a test may have set, the objects in the world,
// and the pointer to the store, which is destroyed together with the fixture.
void GameFixture::TearDown() {
    SceneManager::get().beforeSwitch = nullptr;
    World::get().clear();
    PlayerPrefs::use(nullptr);
    AudioListener::setPause(false);
    Time::setTimeScale(1);
}

// Can also be called in the middle of a test for a fresh start, in which case it replaces the
// store with a new one.
void GameFixture::resetGame() {
    resetEngine();
    Assets::clear();  // tests of one program put their own sounds under the game's paths
    AudioSystem::reset();
    Services::reset();
    HouseAds::reset();
    AndroidPermissions::reset();
    CrossPromotion::reset();
    LocalNotifications::reset();
    Tween::clear();
    AudioListener::setPause(false);
    Time::setTimeScale(1);
    Screen::setOrientation(ScreenOrientation::Portrait);
    Assets::setContentRoot(CUBBY_BIN_DIR "/content");
    std::string err;
    // ASSERT leaves only this function. After a failure the new store and the reset of the game's
    // statics below don't happen.
    ASSERT_TRUE(SceneManager::get().loadBuildList(err)) << err;
    store = std::make_unique<Store>();
    // Hands over a plain pointer while the fixture keeps ownership, so each new store has to be
    // passed on again.
    PlayerPrefs::use(store.get());
    resetGameState();
}

// A failed load skips the frames but returns to the calling test, which carries on unless it
// checks for the failure.
void GameFixture::openScene(const std::string& name, int frames) {
    ASSERT_TRUE(SceneManager::get().loadSceneNow(name)) << name;
    stepFrames(frames);
}

std::string GameFixture::scene() {
    return SceneManager::get().activeSceneName();
}

GameObject* GameFixture::at(const std::string& path) {
    return World::get().findByPath(path);
}

// A path that finds nothing counts as not shown, so a misspelt path passes a check that something
// is hidden.
bool GameFixture::shown(const std::string& path) {
    GameObject* g = at(path);
    return g && g->activeInHierarchy();
}

// Asks the object's pointer targets for a screen position and taps there. Any other component is
// skipped by the cast, and an object without a target that gives a position fails the test.
void GameFixture::tap(GameObject* g) {
    ASSERT_NE(g, nullptr);
    Vec2 p;
    bool found = false;
    for (auto& c : g->components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->pointerCenter(p)) found = true;
    ASSERT_TRUE(found) << g->path() << " cannot be pressed";
    tapAt(p);
}

// Press and release each get a frame of their own, so the game sees the pointer held down before
// it goes up.
void GameFixture::tapAt(Vec2 screen) {
    Input::pointerDown(screen);
    stepFrames(1);
    Input::pointerUp(screen);
    stepFrames(1);
}

void GameFixture::stroke(Vec2 from, Vec2 to) {
    Input::pointerDown(from);
    stepFrames(1);
    for (int i = 1; i <= 4; ++i) {
        // Moves in quarters: a stroke from x = 0 to x = 100 passes 25, 50, 75 and 100. With the
        // press and the release it takes six frames.
        Input::pointerMove(from + (to - from) * (i / 4.0f));
        stepFrames(1);
    }
    Input::pointerUp(to);
    stepFrames(1);
}

// Needs an open scene with a main camera. The depth in `s.z` is dropped.
Vec2 GameFixture::screenOf(Vec3 world) {
    Vec3 s = Camera::main()->worldToScreenPoint(world);
    return {s.x, s.y};
}

void GameFixture::backKey() {
    Input::keyDown(Key::Escape);
    stepFrames(1);
    Input::keyUp(Key::Escape);
    stepFrames(1);
}

void GameFixture::waitSeconds(float seconds) {
    // Counts 60 frames to the second and rounds to the nearest: 1.5 gives 90 frames, while 0.005
    // gives none.
    stepFrames(static_cast<int>(seconds * 60.0f + 0.5f));
}

// Uses up the new log lines, including those that don't match, so a second call can't find a line
// from before the first.
bool GameFixture::logSays(const std::string& needle) {
    for (auto& l : Log::takeNew())
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

std::vector<std::string> GameFixture::sounds() {
    return AudioSystem::takeStartedClips();
}

bool GameFixture::contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

ContentWithBuild::ContentWithBuild(const std::vector<std::string>& scenes) {
    namespace fs = std::filesystem;
    const fs::path built = CUBBY_BIN_DIR "/content";
    // The process id keeps test programs running at the same time apart. Two objects alive in one
    // process would share the folder.
    dir_ = fs::temp_directory_path() / ("cubby-build-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, as create_symlink fails on an
    // existing name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& e : fs::directory_iterator(built))
        if (e.path().filename() != "build.json")
            fs::create_symlink(e.path(), dir_ / e.path().filename());
    // A real file in place of a link, so the built scene list stays untouched. The temporary
    // stream closes at the end of the statement, which completes the file before the constructor
    // returns.
    std::ofstream(dir_ / "build.json") << nlohmann::json{{"scenes", scenes}}.dump(2);
}

ContentWithBuild::~ContentWithBuild() {
    std::error_code ec;
    // Removes the links themselves, not the built content they point to. The error_code form keeps
    // a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace cubby::test
