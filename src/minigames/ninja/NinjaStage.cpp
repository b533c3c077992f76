#include "minigames/ninja/NinjaStage.h"

#include "minigames/ninja/Levels.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "shop/SceneLink.h"

namespace cubby::NinjaStage {

namespace {

int uprightWatch = 0;  // the scene-loaded callback that turns the screen back

/// The next scene that is not the game's own turns the screen upright again.
void onSceneLoaded(SceneInfo& s) {
    if (isNinjaScene(s.name)) return;
    Screen::setOrientation(ScreenOrientation::Portrait);
    Time::setTimeScale(1);
}

}  // namespace

void enterLandscape() {
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    // Registered afresh each time: a reset scene manager (tests) forgets its callbacks.
    if (uprightWatch) SceneManager::get().removeSceneLoaded(uprightWatch);
    uprightWatch = SceneManager::get().addSceneLoaded(onSceneLoaded);
}

bool isNinjaScene(const std::string& name) {
    for (const char* s : {Levels::Menu, Levels::Modes, Levels::NormalMode, Levels::HostageMode,
                          Levels::TimerMode, Levels::GameOver})
        if (name == s) return true;
    return false;
}

std::string loadedScene() {
    return SceneManager::get().activeSceneName();
}

void leaveScene() {
    // Turning back is the scene-loaded watch's job (the next scene is known only once it is
    // built); a game scene closed with no scene after it leaves the screen as a start expects.
    if (SceneManager::get().activeScene() == nullptr) {
        Screen::setOrientation(ScreenOrientation::Portrait);
        Time::setTimeScale(1);
    }
}

namespace {

/// The object's own picture, or the first one below it (the hammer's mallet).
SpriteRenderer* pictureOf(const GameObject* g) {
    if (auto* r = g->getComponent<SpriteRenderer>()) return r;
    return g->getComponentInChildren<SpriteRenderer>(true);
}

}  // namespace

bool pictureShown(const GameObject* g) {
    if (!g) return false;
    auto* r = pictureOf(g);
    return r && r->enabled() && g->activeInHierarchy();
}

void showPicture(GameObject* g, bool shown) {
    if (!g) return;
    if (auto* r = pictureOf(g)) r->setEnabled(shown);
    if (g->getComponent("SingleButton") || g->getComponent("QuitGameButton")) return;
    if (auto* c = g->getComponent<Collider2D>()) c->setEnabled(shown);
}

void showPicture(const std::string& name, bool shown) {
    showPicture(GameObject::find(name), shown);
}

AudioSource* addSource(GameObject* owner, const std::shared_ptr<AudioClip>& clip, bool loop) {
    if (!owner) return nullptr;
    auto* s = owner->addComponent<AudioSource>();
    s->playOnAwake = false;
    s->loop = loop;
    s->clip = clip;
    return s;
}

void askForInterstitial() {
    Component* ads = SceneLink::find("AdvertisementsManager");
    if (!ads) {
        Log::line(
            "Ninja: there is no advert manager in this run (it lives in the splash scene), "
            "so no interstitial is asked for.");
        return;
    }
    if (!SceneLink::call(ads, "ShowMiniGame3Interstitial"))
        Log::line("Ninja: the advert manager has no operation ShowMiniGame3Interstitial.");
}

}  // namespace cubby::NinjaStage
