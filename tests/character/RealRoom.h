// A room of the game's own content (the build folder's), opened the way the game opens it: the
// room manager makes the pet and its interface, the controller and the touch component take
// their places, and the opening fade has run. The finger taps objects where a player would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../engine/Probe.h"
#include "catalogue/Constants.h"
#include "catalogue/Scenes.h"
#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "character/ObjectMotion.h"
#include "engine/anim/Animation.h"
#include "engine/content/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "shop/CoinsPanel.h"
#include "shop/PopupPanel.h"

namespace cubby::test {

class RealRoom : public ::testing::Test {
  protected:
    void TearDown() override {
        World::get().clear();
        PlayerPrefs::DeleteAll();
    }

    /// Loads the room with the sound on; `coins` in the store.
    void open(const std::string& room, int coins = 0) {
        resetEngine();
        Assets::clear();
        Assets::setContentRoot(std::string(CUBBY_BIN_DIR) + "/content");
        std::string err;
        ASSERT_TRUE(SceneManager::get().loadBuildList(err)) << err;
        AudioSystem::reset();
        PlayerPrefs::use(nullptr);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(SoundSwitch::KEY, 1);
        PlayerPrefs::SetInt(Constants::MY_COINS, coins);
        PopupPanel::isPopupPanelActive = false;
        CoinsPanel::isCoinsPanelActive = false;
        ObjectMotion::bathroomObjectsDragged = false;
        ASSERT_TRUE(SceneManager::get().loadSceneNow(room));
        stepFrames(2);
        attach();
        run(1.5f);  // the room's opening fade
        AudioSystem::takeStartedClips();
    }

    /// Takes the controller, the pet and its parts of the room loaded now.
    void attach() {
        ah = AnimationHandler::_instance.get();
        ASSERT_NE(ah, nullptr);
        pet = ah->myCharacter.get();
        ASSERT_NE(pet, nullptr);
        da = ah->myCharacterDetectActions.get();
        ASSERT_NE(da, nullptr);
        anim = ah->clipPlayer();
        ASSERT_NE(anim, nullptr);
    }

    void run(float seconds) { stepFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    GameObject* find(const std::string& path) const {
        GameObject* g = World::get().findByPath(path);
        EXPECT_NE(g, nullptr) << path;
        return g;
    }
    bool shown(const std::string& path) const {
        GameObject* g = World::get().findByPath(path);
        return g && g->activeInHierarchy();
    }
    GameObject* button(const std::string& name) const {
        return find("EpicBasicButtonCanvas(Clone)/Charachter Animations/" + name);
    }

    /// Where a finger would press the object: its pointer centre, else its screen position.
    static Vec2 screenOf(GameObject* g) {
        Vec2 p;
        for (auto& c : g->components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->pointerCenter(p)) return p;
        Vec3 s = Camera::main()->worldToScreenPoint(g->transform.position());
        return {s.x, s.y};
    }
    static Vec2 screenOf(Vec3 world) {
        Vec3 s = Camera::main()->worldToScreenPoint(world);
        return {s.x, s.y};
    }

    /// Presses and releases at a screen point, a frame each.
    void tapAt(Vec2 p) {
        Input::pointerDown(p);
        stepFrames(1);
        Input::pointerUp(p);
        stepFrames(1);
    }
    void tap(GameObject* g) {
        ASSERT_NE(g, nullptr);
        tapAt(screenOf(g));
    }
    /// Presses at `from`, moves to `to` over a few frames, releases there.
    void stroke(Vec2 from, Vec2 to) {
        Input::pointerDown(from);
        stepFrames(1);
        for (int i = 1; i <= 4; ++i) {
            Input::pointerMove(from + (to - from) * (i / 4.0f));
            stepFrames(1);
        }
        Input::pointerUp(to);
        stepFrames(1);
    }

    std::vector<std::string> sounds() { return AudioSystem::takeStartedClips(); }
    static bool contains(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    std::string state() const { return anim->playingState(); }

    AnimationHandler* ah = nullptr;
    DetectActions* da = nullptr;
    GameObject* pet = nullptr;
    Animation* anim = nullptr;
};

}  // namespace cubby::test
