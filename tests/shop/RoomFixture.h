// Runs the game's own rooms headless: the built content folder, an in-memory store (or one on
// a file), the panels' class-wide flags reset, and helpers that press buttons the way a finger
// does (down on one frame, up on the next).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../engine/Probe.h"
#include "catalogue/Constants.h"
#include "catalogue/Scenes.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "shop/CoinsPanel.h"
#include "shop/PopupPanel.h"
#include "shop/RoomUIManager.h"

namespace cubby::test {

class RoomFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        Assets::setContentRoot(CUBBY_BIN_DIR "/content");
        std::string err;
        ASSERT_TRUE(SceneManager::get().loadBuildList(err)) << err;
        store = std::make_unique<Store>();
        PlayerPrefs::use(store.get());
        PopupPanel::isPopupPanelActive = false;
        CoinsPanel::isCoinsPanelActive = false;
        RoomUIManager::previousLoadedLevel.clear();
    }
    void TearDown() override {
        SceneManager::get().beforeSwitch = nullptr;
        World::get().clear();
        PlayerPrefs::use(nullptr);
    }

    /// Loads a room and runs its first frames (the set-up happens before the first one).
    void openRoom(const std::string& name, int frames = 2) {
        ASSERT_TRUE(SceneManager::get().loadSceneNow(name)) << name;
        stepFrames(frames);
    }
    RoomUIManager* room() const { return RoomUIManager::instance.get(); }
    static std::string scene() { return SceneManager::get().activeSceneName(); }

    static GameObject* at(const std::string& path) { return World::get().findByPath(path); }
    static GameObject* ui(const std::string& path) {
        return at("EpicBasicButtonCanvas(Clone)/" + path);
    }
    static GameObject* roomButton(const std::string& name) {
        return ui("RoomButtons/Button - " + name);
    }
    static GameObject* popupButton(const std::string& name) {
        GameObject* g = nullptr;
        // The newest pop-up is the last one made.
        World::get().forEachDepthFirst([&](GameObject* o) {
            if (!o->isDestroyed() && o->activeInHierarchy() && o->name == "Button - " + name &&
                o->parent() && o->parent()->parent() && o->parent()->parent()->name == "PopupPanel")
                g = o;
        });
        return g;
    }

    /// Presses and releases over the object, one frame each, as the script runner's "tap".
    static void tap(GameObject* g) {
        ASSERT_NE(g, nullptr);
        Vec2 p;
        bool found = false;
        for (auto& c : g->components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->pointerCenter(p))
                found = true;
        ASSERT_TRUE(found) << g->path() << " cannot be pressed";
        Input::pointerDown(p);
        stepFrames(1);
        Input::pointerUp(p);
        stepFrames(1);
    }
    static void backKey() {
        Input::keyDown(Key::Escape);
        stepFrames(1);
        Input::keyUp(Key::Escape);
        stepFrames(1);
    }
    static void waitSeconds(float s) { stepFrames(static_cast<int>(s * 60.0f + 0.5f)); }

    /// The text of the newest pop-up's label, or "" when none is shown.
    static std::string popupText() {
        std::string t;
        World::get().forEachDepthFirst([&](GameObject* o) {
            if (!o->isDestroyed() && o->name == "Label" && o->parent() &&
                o->parent()->name == "PopupPanel")
                if (auto* text = o->getComponent<Text>()) t = text->text;
        });
        return t;
    }
    static int popupCount() {
        int n = 0;
        World::get().forEachDepthFirst([&](GameObject* o) {
            if (!o->isDestroyed() && o->name == "PopupCanvas(Clone)") ++n;
        });
        return n;
    }
    static std::string coinsShown() {
        GameObject* g = ui("Money/CoinsNumber");
        Text* t = g ? g->getComponent<Text>() : nullptr;
        return t ? t->text : "<no counter>";
    }
    static bool logSays(const std::string& needle) {
        for (auto& l : Log::takeNew())
            if (l.find(needle) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<Store> store;
};

}  // namespace cubby::test
