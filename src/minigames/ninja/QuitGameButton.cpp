/*
 * Loads the hub scene on a release over the drawn button or on the back key, in both cases only
 * while the ninja title is loaded; the key is heeded only by the object named "btn-quit".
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

void QuitGameButton::update() {
    clickable = NinjaStage::pictureShown(gameObject());
    if (name() == "btn-quit" && Input::getKeyDown(Key::Escape) &&
        NinjaStage::loadedScene() == Levels::Menu)
        leave();
}

void QuitGameButton::onPointerUpAsButton() {
    if (clickable && NinjaStage::loadedScene() == Levels::Menu) leave();
}

}  // namespace cubby
