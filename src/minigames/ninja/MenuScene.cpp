/*
 * Plays the title's music and lets two characters rise in turn, while its statics carry the mode,
 * score and switches from one scene to the next. NinjaMode::start sets the mode and clears the
 * score; GameOverScene reads both afterwards.
 */
#include "minigames/ninja/MenuScene.h"

#include "minigames/ninja/Ninja.h"
#include "minigames/ninja/NinjaStage.h"

namespace cubby {

CUBBY_COMPONENT(MenuScene) {
    b.field("musicClip", &MenuScene::musicClip);
    b.field("ninja1", &MenuScene::ninja1);
    b.field("ninja2", &MenuScene::ninja2);
    b.op("decorativeLoop", &MenuScene::decorativeLoop);
    b.staticField("soundOn", &MenuScene::soundOn);
    b.staticField("musicOn", &MenuScene::musicOn);
    b.staticField("modeNum", &MenuScene::modeNum);
    b.staticField("paused", &MenuScene::paused);
    b.staticField("isGameOver", &MenuScene::isGameOver);
    b.staticField("scoreNum", &MenuScene::scoreNum);
}

// The modes' own counters are not touched here; NinjaMode::start clears them through
// resetCounters.
void MenuScene::resetShared() {
    soundOn = true;
    musicOn = true;
    musicSource = {};
    modeNum = 1;
    paused = false;
    isGameOver = false;
    scoreNum = 0;
}

void MenuScene::start() {
    NinjaStage::enterLandscape();
    ninja1 = GameObject::find("n13");
    ninja2 = GameObject::find("n14");
    startRoutine(decorativeLoop(), "decorativeLoop");
    AudioSource* s = NinjaStage::addSource(gameObject(), musicClip, true);
    if (s) s->bus = AudioBus::Music;
    musicSource = s;
    if (musicOn && s) s->Play();
    // setPaused(true) leaves the time scale at 0, so a title opened from a paused game has to set
    // it back.
    Time::setTimeScale(1);
}

void MenuScene::onDestroy() {
    NinjaStage::leaveScene();
}

Routine MenuScene::decorativeLoop() {
    // The turn passes on even when a character is missing. With waits of at least 1 s, one
    // character's rises lie at least 2 s apart, longer than its 1 s hit window.
    for (bool first = true;; first = !first) {
        co_await seconds(static_cast<float>(Random::range(1, 4)));
        GameObject* g = (first ? ninja1 : ninja2).get();
        if (Ninja* n = g ? g->getComponent<Ninja>() : nullptr) n->pop();
    }
}

}  // namespace cubby
