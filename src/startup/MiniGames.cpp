#include "startup/MiniGames.h"

#include "ads/AdvertisementsManager.h"
#include "catalogue/Scenes.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/store.h"

namespace cubby {

CUBBY_COMPONENT(MiniGames) {
    b.op("OnButton_MiniGame1", &MiniGames::OnButton_MiniGame1);
    b.op("OnButton_MiniGame2", &MiniGames::OnButton_MiniGame2);
    b.op("OnButton_MiniGame3", &MiniGames::OnButton_MiniGame3);
    b.op("OnButton_MiniGame4", &MiniGames::OnButton_MiniGame4);
    b.op("OnBuuton_OpenUrl", &MiniGames::OnBuuton_OpenUrl);
    b.op("OnButton_Close", &MiniGames::OnButton_Close);
}

bool MiniGames::isReturnScene(const std::string& scene) {
    for (const std::string* s : {&Scenes::MAIN_ROOM, &Scenes::GYM_ROOM, &Scenes::BATH_ROOM,
                                 &Scenes::BED_ROOM, &Scenes::PLAYGROUND_ROOM, &Scenes::MAIN_SCENE,
                                 &Scenes::FREE_COINS_SCENE, &Scenes::TEXTURE_SCENE})
        if (scene == *s) return true;
    return false;
}

std::string MiniGames::returnScene() {
    // Only the scenes that open the hub are returned to: a development scene, the hub itself
    // (which would return to itself for ever) or a name from a damaged save leads to the main
    // room, as no key does.
    const std::string stored = PlayerPrefs::GetString(Scenes::PREVIOUS_LOADED_LEVEL);
    return isReturnScene(stored) ? stored : Scenes::MAIN_ROOM;
}

void MiniGames::awake() {
    backRule_.set(
        this, [this] { OnButton_Close(); }, "the hub goes back");
}

void MiniGames::start() {
    returnTo_ = returnScene();
    async = SceneManager::get().loadSceneAsync(returnTo_);
    if (async) async->allowSceneActivation = false;
    Screen::setOrientation(ScreenOrientation::Portrait);
}

void MiniGames::open(const std::string& scene) {
    // A negative build index marks a scene the build lacks, so the check comes before the load.
    if (SceneManager::get().buildIndexOf(scene) < 0) {
        Log::line("The mini-game \"" + scene +
                  "\" is not in this build yet (content/build.json); the hub stays.");
        return;
    }
    SceneManager::get().loadScene(scene);
}

void MiniGames::OnButton_MiniGame1() {
    open(Scenes::MINI_GAME_1);
}
void MiniGames::OnButton_MiniGame2() {
    open(Scenes::MINI_GAME_2);
}
void MiniGames::OnButton_MiniGame3() {
    open(Scenes::MINI_GAME_3);
}
void MiniGames::OnButton_MiniGame4() {
    open(Scenes::MINI_GAME_4);
}

void MiniGames::OnBuuton_OpenUrl(std::string url) {
    GrownUpGate::openURL(url);
}

void MiniGames::OnButton_Close() {
    if (closing_) return;
    closing_ = true;
    if (AdvertisementsManager* ads = AdvertisementsManager::instance.get())
        ads->ShowMiniGamesExitInterstitial();
    startRoutine(CloseRoutine(), "CloseRoutine");
}

Routine MiniGames::CloseRoutine() {
    co_await seconds(0.22f);
    // With a stored name the build does not know, async is null and buildIndexOf is negative, so
    // the player lands in the main room.
    if (async) {
        async->allowSceneActivation = true;
    } else {
        // The waiting load was refused (logged): a plain load, or the main room when the
        // stored scene is not one of ours.
        const std::string& to =
            SceneManager::get().buildIndexOf(returnTo_) >= 0 ? returnTo_ : Scenes::MAIN_ROOM;
        SceneManager::get().loadScene(to);
    }
}

}  // namespace cubby
