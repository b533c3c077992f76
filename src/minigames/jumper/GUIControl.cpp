/*
 * Shows the start panel when the scene starts and the game-over panel on request, and turns the
 * names of tapped objects into actions. The names are compared exactly, so renaming a button
 * object in the scene cuts it off from its action.
 */
#include "minigames/jumper/GUIControl.h"

#include "minigames/jumper/GameManager.h"

namespace cubby {

CUBBY_COMPONENT(GUIControl) {
    b.field("Game", &GUIControl::Game);
    b.field("StartPanel", &GUIControl::StartPanel);
    b.field("GameOverPanel", &GUIControl::GameOverPanel);
    b.op("showGameOverScreen", &GUIControl::showGameOverScreen);
    b.op("Action", &GUIControl::Action);
}

void GUIControl::start() {
    if (StartPanel) StartPanel->setActive(true);
}

void GUIControl::showGameOverScreen() {
    if (GameOverPanel) GameOverPanel->setActive(true);
}

void GUIControl::Action(std::string nameOfButton) {
    if (nameOfButton == "playBtn") {
        if (Game) Game->resumeGame();
        if (StartPanel) StartPanel->setActive(false);
    }
    if (nameOfButton == "restartBtn") {
        SceneInfo* scene = SceneManager::get().activeScene();
        // Loading the active scene again by its build index is the whole restart: the panels and
        // the game objects are built anew, so nothing is reset by hand.
        if (scene) SceneManager::get().loadScene(scene->buildIndex);
        return;
    }
    Log::line("No Action defined for " + nameOfButton);
}

}  // namespace cubby
