// Runs the game's own rooms headless (the game fixture: the built content, an in-memory store,
// the game's class-wide state reset) with helpers for the room interface: its buttons, the
// newest pop-up and the coin counter.
#pragma once

#include <string>

#include "../support/GameFixture.h"
#include "catalogue/Constants.h"
#include "catalogue/Scenes.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "shop/CoinsPanel.h"
#include "shop/PopupPanel.h"
#include "shop/RoomUIManager.h"

namespace cubby::test {

class RoomFixture : public GameFixture {
  protected:
    /// Loads a room and runs its first frames (the set-up happens before the first one).
    static void openRoom(const std::string& name, int frames = 2) { openScene(name, frames); }
    RoomUIManager* room() const { return RoomUIManager::instance.get(); }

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
};

}  // namespace cubby::test
