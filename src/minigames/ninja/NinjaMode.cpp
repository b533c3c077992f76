/*
 * Drives a running mode: start finds the scene's objects, clears the shared state and launches
 * popNinjas, which keeps starting rises until the game is over. Hits come back from Ninja through
 * the mode classes to blamAt. Static operations have no component, so they reach the scene through
 * NinjaModeParts, which start must have filled. A mode ends the game only by raising
 * MenuScene::isGameOver; update sees it and opens the results.
 */
#include "minigames/ninja/NinjaMode.h"

#include "minigames/ninja/GameScene.h"
#include "minigames/ninja/HostageScene.h"
#include "minigames/ninja/Levels.h"
#include "minigames/ninja/MenuScene.h"
#include "minigames/ninja/Ninja.h"
#include "minigames/ninja/NinjaStage.h"
#include "minigames/ninja/TimerGameScene.h"
#include "platform/animation.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace cubby {

CUBBY_COMPONENT(NinjaMode) {
    b.field("hitClip", &NinjaMode::hitClip);
    b.field("musicClip", &NinjaMode::musicClip);
    b.field("overSceneLoaded", &NinjaMode::overSceneLoaded);
    b.op("popNinjas", &NinjaMode::popNinjas);
    b.op("changeHoleState", &NinjaMode::changeHoleState);
    b.op("hideBlam", &NinjaMode::hideBlam);
}

namespace {

const char* const kPausePictures[] = {"title-paused", "btn-resume", "btn-home", "bg-paused"};

// Lets the static setPaused find the current mode's parts; null for a number that is no mode.
NinjaModeParts* runningParts() {
    switch (MenuScene::modeNum) {
        case 1:
            return &GameScene::parts_;
        case 2:
            return &HostageScene::parts_;
        case 4:
            return &TimerGameScene::parts_;
        default:
            return nullptr;
    }
}

void setShown(const Ref<GameObject>& g, bool shown) {
    if (GameObject* o = g.get()) o->setActive(shown);
}

}  // namespace

// Sets count from 1; any number outside 1 to 3 gives the fourth.
std::vector<Ref<GameObject>>& NinjaMode::set(int s) {
    switch (s) {
        case 1:
            return ninjas1;
        case 2:
            return ninjas2;
        case 3:
            return ninjas3;
        default:
            return ninjas4;
    }
}

// Writes to whichever text component the object has; a missing object is ignored.
void NinjaMode::setText(const Ref<GameObject>& g, const std::string& text) {
    GameObject* o = g.get();
    if (!o) return;
    if (auto* t = o->getComponent<Text>()) t->text = text;
    if (auto* t = o->getComponent<TextMesh>()) t->text = text;
}

void NinjaMode::start() {
    NinjaStage::enterLandscape();
    for (const char* p : kPausePictures) NinjaStage::showPicture(p, false);

    NinjaModeParts& p = parts();
    // Published for blamAt, which is static and needs a live component to run the hideBlam timer
    // on.
    p.scene = std::static_pointer_cast<NinjaMode>(shared_from_this());
    p.hitSource = NinjaStage::addSource(gameObject(), hitClip, false);
    AudioSource* music = NinjaStage::addSource(gameObject(), musicClip, true);
    if (music) music->bus = AudioBus::Music;
    p.musicSource = music;
    if (MenuScene::musicOn && music) music->Play();

    p.textScore = GameObject::find("TextScore");
    p.textCounter = GameObject::find(counterName());
    p.hammer = GameObject::find("hammer");
    p.blam = GameObject::find("blam");
    NinjaStage::showPicture(p.hammer.get(), false);
    NinjaStage::showPicture(p.blam.get(), false);

    MenuScene::scoreNum = 0;
    resetCounters();
    MenuScene::paused = false;
    // Must be false before popNinjas starts, or the routine would end at its first test.
    MenuScene::isGameOver = false;
    overSceneLoaded = false;
    // Ninja and setPaused choose the mode class by this number, so it is set before the first
    // rise.
    MenuScene::modeNum = modeNumber();
    isHoleTaken.fill(false);

    // Names are set number plus hole index, from "n10" to "n46": 4 sets of 7 holes. A name that is
    // not found leaves an empty entry, which popNinjas skips.
    for (int s = 1; s <= kSets; ++s) {
        auto& list = set(s);
        list.assign(kHoles, {});
        for (int h = 0; h < kHoles; ++h)
            list[h] = GameObject::find("n" + std::to_string(s) + std::to_string(h));
    }
    startRoutine(popNinjas(), "popNinjas");
    afterSetUp();
}

Routine NinjaMode::popNinjas() {
    for (;;) {
        if (MenuScene::isGameOver) co_return;
        co_await seconds(Random::range(0.2f, 0.5f));
        bool anyFree = false;
        for (bool taken : isHoleTaken) anyFree = anyFree || !taken;
        // Seven rises in a row less than 1.5 s apart can fill every hole: skip this rise.
        if (!anyFree) continue;
        // Draws 1 to 7 and is repeated until the hole is free, which ends only because anyFree was
        // checked. Hole 3 with set 2 gives index 2, the character "n22".
        int hole = Random::range(1, kHoles + 1);
        while (isHoleTaken[hole - 1]) hole = Random::range(1, kHoles + 1);
        int s = Random::range(1, kSets + 1);
        GameObject* g = set(s)[hole - 1].get();
        if (Ninja* n = g ? g->getComponent<Ninja>() : nullptr) n->pop();
        // Marked even if no character was found there; changeHoleState frees it either way.
        isHoleTaken[hole - 1] = true;
        startRoutine(changeHoleState(hole - 1), "changeHoleState");
    }
}

Routine NinjaMode::changeHoleState(int holeNum) {
    // Longer than the 1 s hit window in Ninja: a rise at 0 s is hittable until 1 s and its hole is
    // free at 1.5 s, so two rises at one hole do not overlap.
    co_await seconds(1.5f);
    if (holeNum >= 0 && holeNum < kHoles) isHoleTaken[holeNum] = false;
}

Routine NinjaMode::hideBlam() {
    co_await seconds(0.6f);
    NinjaStage::showPicture(parts().blam.get(), false);
}

void NinjaMode::blamAt(NinjaModeParts& p, Vec2 pos) {
    if (GameObject* b = p.blam.get()) {
        b->transform.setPosition({pos.x, pos.y, 0});
        NinjaStage::showPicture(b, true);
    }
    if (MenuScene::soundOn)
        if (AudioSource* s = p.hitSource.get()) s->Play();
    // Runs on the mode's component because hideBlam finds the blam through that component's
    // parts().
    if (NinjaMode* m = p.scene.get()) m->startRoutine(m->hideBlam(), "hideBlam");
}

void NinjaMode::showHammer(Vec2 pos) {
    GameObject* h = parts().hammer.get();
    if (!h) return;
    // Keeps the hammer's own depth and shifts it 0.3 to the right of the tap.
    h->transform.setPosition({pos.x + 0.3f, pos.y, h->transform.position().z});
    NinjaStage::showPicture(h, true);
    if (auto* a = h->getComponent<Animator>()) a->SetTrigger("fire");
}

void NinjaMode::awake() {
    backRule_.set(
        this, [] { setPaused(!MenuScene::paused); }, "the ninja game pauses or resumes");
}

void NinjaMode::update() {
    if (Camera* cam = Camera::main()) {
        auto strike = [&](Vec2 screen) {
            Vec3 w = cam->screenToWorldPoint({screen.x, screen.y, 10});
            showHammer(w.xy());
        };
        if (Input::getMouseButtonDown(0)) strike(Input::mousePosition());
        if (Input::touchCount() == 1 && Input::getTouch(0).phase == TouchPhase::Began)
            strike(Input::getTouch(0).position);
    }
    // The latch makes this a single request, though the flag stays raised until the next mode
    // starts.
    if (MenuScene::isGameOver && !overSceneLoaded) {
        overSceneLoaded = true;
        SceneManager::get().loadScene(Levels::GameOver);
    }
}

void NinjaMode::onDestroy() {
    NinjaModeParts& p = parts();
    // The parts are shared by all scenes of one mode, so a newer component that has already
    // registered itself must not be cleared by the old one.
    if (p.scene.get() == this) p.scene = {};
    NinjaStage::leaveScene();
}

void NinjaMode::setPaused(bool paused) {
    Time::setTimeScale(paused ? 0.0f : 1.0f);
    MenuScene::paused = paused;
    for (const char* p : kPausePictures) NinjaStage::showPicture(p, paused);
    NinjaModeParts* p = runningParts();
    // Without a running mode the time scale, the flag and the pause pictures are already set; only
    // the texts and music are left out.
    if (!p) return;
    setShown(p->textScore, !paused);
    setShown(p->textCounter, !paused);
    if (AudioSource* m = p->musicSource.get()) {
        // Resuming honours the music switch, so music that is switched off stays silent.
        if (paused)
            m->Stop();
        else if (MenuScene::musicOn)
            m->Play();
    }
}

}  // namespace cubby
