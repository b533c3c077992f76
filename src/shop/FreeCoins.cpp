#include "shop/FreeCoins.h"

#include "catalogue/Scenes.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "shop/CoinsPanel.h"
#include "shop/RoomUIManager.h"
#include "shop/SceneLink.h"

namespace cubby {

CUBBY_COMPONENT(FreeCoins) {
    b.op("OnButton_FreeCoinsAd1", &FreeCoins::OnButton_FreeCoinsAd1);
    b.op("OnButton_FreeCoinsMiniGames", &FreeCoins::OnButton_FreeCoinsMiniGames);
    b.op("OnButton_Back", &FreeCoins::OnButton_Back);
    b.op("RefreshCoinsCount", &FreeCoins::RefreshCoinsCount);
}

std::string FreeCoins::returnScene() {
    const std::string& prev = RoomUIManager::previousLoadedLevel;
    return prev.empty() ? Scenes::MAIN_ROOM : prev;
}

void FreeCoins::awake() {
    backRule_.set(
        this, [this] { OnButton_Back(); }, "the free coins go back to the room");
}

void FreeCoins::start() {
    returnTo_ = returnScene();
    async = SceneManager::get().loadSceneAsync(returnTo_);
    if (async) async->allowSceneActivation = false;
}

void FreeCoins::OnButton_FreeCoinsAd1() {
    // The advert manager tries the mediation network first and then the primary one, which is
    // exactly what this button asks for; the 50 coins come when the video reports completion.
    Component* ads = SceneLink::find("AdvertisementsManager");
    if (!ads) {
        Log::line(
            "FreeCoins: there is no advert manager in this run, so no rewarded video can "
            "be shown (it lives in the splash scene).");
        return;
    }
    if (!SceneLink::call(ads, "ShowRewardedVideo"))
        Log::line("FreeCoins: the advert manager has no operation ShowRewardedVideo.");
}

void FreeCoins::OnButton_FreeCoinsMiniGames() {
    PlayerPrefs::SetString(Scenes::PREVIOUS_LOADED_LEVEL, SceneManager::get().activeSceneName());
    PlayerPrefs::Save();
    SceneManager::get().loadScene(Scenes::MINI_GAMES_SCENE);
}

void FreeCoins::OnButton_Back() {
    if (async) {
        async->allowSceneActivation = true;
        return;
    }
    // The background load was refused (the room is not in the scene list): try a plain load,
    // which logs the reason and leaves the player here if that fails too.
    SceneManager::get().loadScene(returnTo_.empty() ? returnScene() : returnTo_);
}

void FreeCoins::RefreshCoinsCount() {
    if (CoinsPanel* p = CoinsPanel::instance.get()) p->refreshNovci();
}

}  // namespace cubby
