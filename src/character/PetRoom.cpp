/*
 * Answers each question from the present state of the scene manager, the panel flags and the
 * world's object tree, keeping no copy of its own.
 */
#include "character/PetRoom.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "shop/CoinsPanel.h"
#include "shop/PopupPanel.h"

namespace cubby {

std::string PetRoom::name() {
    return SceneManager::get().activeSceneName();
}

bool PetRoom::panelOpen() {
    return PopupPanel::isPopupPanelActive || CoinsPanel::isCoinsPanelActive;
}

// The direct lookup goes first. The walk has no early exit, so `!found` keeps the first match from
// being overwritten.
GameObject* PetRoom::findAnywhere(std::string_view name) {
    if (GameObject* g = GameObject::find(name)) return g;
    GameObject* found = nullptr;
    World::get().forEachDepthFirst([&](GameObject* g) {
        if (!found && !g->isDestroyed() && g->name == name) found = g;
    });
    return found;
}

std::vector<GameObject*> PetRoom::findAllWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::get().forEachDepthFirst([&](GameObject* g) {
        if (!g->isDestroyed() && g->tag == tag) out.push_back(g);
    });
    return out;
}

}  // namespace cubby
