// A room of the game's own content (the build folder's), opened the way the game opens it: the
// room manager makes the pet and its interface, the controller and the touch component take
// their places, and the opening fade has run. The finger taps objects where a player would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/GameFixture.h"
#include "care/ObjectMotion.h"
#include "catalogue/Constants.h"
#include "catalogue/Scenes.h"
#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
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

class RealRoom : public GameFixture {
  protected:
    /// Loads the room with the sound on; `coins` in the store.
    void open(const std::string& room, int coins = 0) {
        resetGame();
        PlayerPrefs::SetInt(SoundSwitch::KEY, 1);
        PlayerPrefs::SetInt(Constants::MY_COINS, coins);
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

    static void run(float seconds) { waitSeconds(seconds); }

    GameObject* find(const std::string& path) const {
        GameObject* g = World::get().findByPath(path);
        EXPECT_NE(g, nullptr) << path;
        return g;
    }
    GameObject* button(const std::string& name) const {
        return find("EpicBasicButtonCanvas(Clone)/Charachter Animations/" + name);
    }

    /// Where a finger would press the object: its pointer centre, else its screen position.
    using GameFixture::screenOf;
    static Vec2 screenOf(GameObject* g) {
        Vec2 p;
        for (auto& c : g->components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->pointerCenter(p)) return p;
        Vec3 s = Camera::main()->worldToScreenPoint(g->transform.position());
        return {s.x, s.y};
    }

    static void tap(GameObject* g) {
        ASSERT_NE(g, nullptr);
        tapAt(screenOf(g));
    }
    std::string state() const { return anim->playingState(); }

    AnimationHandler* ah = nullptr;
    DetectActions* da = nullptr;
    GameObject* pet = nullptr;
    Animation* anim = nullptr;
};

}  // namespace cubby::test
