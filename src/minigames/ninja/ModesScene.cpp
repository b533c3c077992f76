/*
 * Gives the mode chooser its looping music and its back key; the music starts only if the shared
 * music switch is on.
 */
#include "minigames/ninja/ModesScene.h"

#include "minigames/ninja/Levels.h"
#include "minigames/ninja/MenuScene.h"
#include "minigames/ninja/NinjaStage.h"
#include "platform/input.h"

namespace cubby {

CUBBY_COMPONENT(ModesScene) {
    b.field("musicClip", &ModesScene::musicClip);
}

void ModesScene::start() {
    NinjaStage::enterLandscape();
    AudioSource* s = NinjaStage::addSource(gameObject(), musicClip, true);
    if (s) s->bus = AudioBus::Music;
    // Class-wide, so the source can be reached without the component; each new chooser scene
    // replaces it.
    musicSource = s;
    if (MenuScene::musicOn && s) s->Play();
}

void ModesScene::awake() {
    backRule_.set(
        this, [] { SceneManager::get().loadScene(Levels::Menu); },
        "the ninja modes go back to the title");
}

void ModesScene::onDestroy() {
    NinjaStage::leaveScene();
}

}  // namespace cubby
