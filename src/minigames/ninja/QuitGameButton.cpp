/*
 * Leads from the ninja title back to the mini-games scene by a tap or the back key; both check
 * that the loaded scene is the menu before calling leave().
 */
#include "minigames/ninja/QuitGameButton.h"

#include "minigames/ninja/Levels.h"
#include "minigames/ninja/NinjaStage.h"
#include "platform/input.h"

namespace cubby {

CUBBY_COMPONENT(QuitGameButton) {
    b.field("clickable", &QuitGameButton::clickable);
}

void QuitGameButton::leave() {
    SceneManager::get().loadScene("MiniGamesScene");
}

void QuitGameButton::awake() {
    if (name() != "btn-quit") return;
    backRule_.set(
        this,
        [] {
            if (NinjaStage::loadedScene() == Levels::Menu) leave();
        },
        "the ninja title goes back to the hub");
}

void QuitGameButton::update() {
    // Refreshed every update, so a release counts by the picture's last seen state.
    clickable = NinjaStage::pictureShown(gameObject());
}

void QuitGameButton::onPointerUpAsButton() {
    if (clickable && NinjaStage::loadedScene() == Levels::Menu) leave();
}

}  // namespace cubby
