/*
 * Builds a fresh room with a pet in it and plays the finger for the tests. A call to open comes
 * first: it wipes the state shared between tests, loads the scene, wires room manager, pet and
 * controller together by hand, and fills the pointers that the helpers read. World positions then
 * go through the main camera to screen pixels, and each finger event is followed by one frame so
 * that the game sees it. The finger's last place is kept, so release lifts it where it was.
 */
#include "PetFixture.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "../engine/Probe.h"
#include "care/ObjectMotion.h"
#include "catalogue/SoundSwitch.h"
#include "character/InGameSoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "shop/CoinsPanel.h"
#include "shop/PopupPanel.h"
#include "voice/TvAlphabets.h"

namespace cubby::test {

void PetRoomTest::TearDown() {
    World::get().clear();
    PlayerPrefs::DeleteAll();
}

void PetRoomTest::open(const std::string& roomName,
                       const std::function<void(RoomUIManager&)>& offer,
                       const std::string& sceneFile) {
    resetEngine();
    Assets::clear();
    AudioSystem::reset();
    PlayerPrefs::use(nullptr);
    PlayerPrefs::DeleteAll();
    // Written after DeleteAll, which would erase it again; the tests expect sounds unless they
    // switch them off.
    PlayerPrefs::SetInt(SoundSwitch::KEY, 1);
    // These flags are static and outlive the world, so a panel or tool left active by an earlier
    // room would block touches in this one.
    PopupPanel::isPopupPanelActive = false;
    CoinsPanel::isCoinsPanelActive = false;
    ObjectMotion::bathroomObjectsDragged = false;
    TvAlphabets::tvOn = true;  // the controller must clear it when the room opens
    pointer_ = {};

    // The two names added by hand join those of the registry's slots. "punch", for example, is
    // stored as "sounds/punch.wav" but reported by the tests as "punch".
    std::vector<std::string> names = {"ambient", "clockRing"};
    for (const auto& s : InGameSoundManager::slots()) names.push_back(s.name);
    for (const auto& n : names)
        Assets::put("sounds/" + n + ".wav", audio::AudioClip::create(n, 4410, 1, 44100));

    const std::string& file = sceneFile;
    nlohmann::json j;
    std::string err;
    ASSERT_TRUE(ContentLoader::readSceneFile(file, j, err)) << err;
    World& w = World::get();
    int handle = w.createScene(roomName, -1, file);
    LoadResult r = ContentLoader::buildScene(j, file, handle);
    ASSERT_TRUE(r.ok) << r.error;
    w.setActiveScene(handle);
    w.activateStaged(r.roots);

    // What the room manager does before the first frame.
    GameObject* boss = GameObject::find("RoomBossObject");
    room = boss ? boss->getComponent<RoomUIManager>() : nullptr;
    if (room && offer) offer(*room);
    // Assigned even when the scene has no manager, so that no pointer to an earlier room's manager
    // remains.
    RoomUIManager::instance = room;
    pet = instantiate("PetCharacter");
    ASSERT_NE(pet, nullptr);
    if (room) room->context.pet = pet;
    ah = GameObject::find("AnimationHandler")->getComponent<AnimationHandler>();
    ASSERT_NE(ah, nullptr);
    da = pet->getComponent<DetectActions>();
    ah->myCharacter = pet;
    ah->myCharacterDetectActions = da;
    ah->rock = GameObject::find("Rock");  // absent in some rooms
    ah->findRefForAnimationButtonsInBathroom();
    anim = pet->getComponentInChildren<Animation>();
    ASSERT_NE(anim, nullptr);
    // One frame runs with everything wired; its sounds and log lines are then dropped, so a test
    // sees only what it causes itself.
    frames(1);
    sounds();
    Log::takeNew();
}

void PetRoomTest::frames(int n) {
    stepFrames(n);
}

void PetRoomTest::run(float seconds) {
    // Rounded, not cut off, so a product just below a whole number loses no frame: 0.55 s is 33
    // frames.
    stepFrames(static_cast<int>(std::lround(seconds * 60)));
}

Vec2 PetRoomTest::screenOf(Vec3 world) const {
    Vec3 s = Camera::main()->worldToScreenPoint(world);
    return {s.x, s.y};
}

void PetRoomTest::press(Vec3 world) {
    pressScreen(screenOf(world));
}

void PetRoomTest::moveTo(Vec3 world) {
    moveToScreen(screenOf(world));
}

void PetRoomTest::pressScreen(Vec2 screen) {
    pointer_ = screen;
    Input::pointerDown(pointer_);
    frames(1);
}

void PetRoomTest::moveToScreen(Vec2 screen) {
    pointer_ = screen;
    Input::pointerMove(pointer_);
    frames(1);
}

void PetRoomTest::release() {
    Input::pointerUp(pointer_);
    frames(1);
}

void PetRoomTest::tap(Vec3 world) {
    // A tap takes two frames, one for the press and one for the release, which counts in tests
    // with tight timing.
    press(world);
    release();
}

Vec3 PetRoomTest::zone(const std::string& name) const {
    GameObject* g = pet->findChild("Rig/" + name);
    // A missing zone is reported as a failure and read as the origin, so the test goes on without
    // touching a null pointer.
    EXPECT_NE(g, nullptr) << name;
    Vec3 p = g ? g->transform.position() : Vec3{};
    return {p.x, p.y, 0};
}

std::vector<std::string> PetRoomTest::sounds() {
    return AudioSystem::takeStartedClips();
}

std::string PetRoomTest::state() const {
    return anim->playingState();
}

GameObject* PetRoomTest::object(const std::string& name) const {
    GameObject* found = nullptr;
    World::get().forEachDepthFirst([&](GameObject* g) {
        if (!found && g->name == name && !g->isDestroyed()) found = g;
    });
    return found;
}

bool PetRoomTest::shown(const std::string& name) const {
    // An absent object counts as hidden, so a false result does not tell the two apart.
    GameObject* g = object(name);
    return g && g->activeInHierarchy();
}

}  // namespace cubby::test
