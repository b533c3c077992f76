/*
 * Marks two objects, if found by name, to outlive the scene change, then opens the game through a
 * delayed call by registered name.
 */
#include "minigames/jumper/LoaderScript.h"

#include "catalogue/Scenes.h"

namespace cubby {

CUBBY_COMPONENT(LoaderScript) {
    b.op("startTheGame", &LoaderScript::startTheGame);
}

void LoaderScript::start() {
    for (const char* name : {"AdsManager", "GameSettings"})
        if (GameObject* g = GameObject::find(name)) dontDestroyOnLoad(g);
    invoke("startTheGame", 3);
}

void LoaderScript::startTheGame() {
    SceneManager::get().loadScene(Scenes::MINI_GAME_1);
}

}  // namespace cubby
