/*
 * Chooses the scene that loads next and keeps what must outlast the change. An owned paid room is
 * passed on to openRoom, while an unowned one becomes a question whose id waits in `roomClicked`
 * until RoomPurchases::buy reads it. The ways to the hub and the coins note the active scene
 * first, so that it can be returned to.
 */
#include "shop/RoomNavigation.h"

#include "catalogue/Scenes.h"
#include "character/AnimationHandler.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/store.h"
#include "shop/RoomPurchases.h"
#include "shop/RoomUIManager.h"
#include "startup/ScreenFader.h"

namespace cubby {

// The fade runs as a routine of the room manager; the controller's suspension ends as the room
// change starts.
void RoomNavigation::openRoom(RoomUIManager& r, const std::string& scene) {
    // Free rooms reach this method without passing openPaidRoom, so the guard is needed here as
    // well.
    if (RoomHolds::panelOpen()) return;
    ScreenFader* fader = r.screenFader ? r.screenFader->getComponent<ScreenFader>() : nullptr;
    if (fader)
        r.startRoutine(fader->FadeToNewScene(scene), "FadeToNewScene");
    else
        SceneManager::get().loadScene(scene);
    if (AnimationHandler* controller = AnimationHandler::of(r.context))
        controller->suspendActions = false;
}

void RoomNavigation::openPaidRoom(RoomUIManager& r, const std::string& scene, int price,
                                  const char* item) {
    if (RoomHolds::panelOpen()) return;
    // The scene name doubles as the ownership key. Its presence alone counts; the stored value is
    // not read.
    if (PlayerPrefs::HasKey(scene)) {
        openRoom(r, scene);
        return;
    }
    RoomPurchases::showPopup(
        r, Language::count("buy item question", price, {{"item", Language::text(item)}}), true);
    r.roomClicked = scene;
}

void RoomNavigation::back() {
    if (!RoomHolds::panelOpen()) SceneManager::get().loadScene(Scenes::MAIN_SCENE);
}

void RoomNavigation::backKey(RoomUIManager& room) {
    room.backRule.set(
        &room, [] { back(); }, "the room goes back to the title");
}

void RoomNavigation::showMiniGames() {
    // Read before the load, while this room is still the active scene.
    const std::string here = SceneManager::get().activeSceneName();
    RoomUIManager::previousLoadedLevel = here;
    SceneManager::get().loadScene(Scenes::MINI_GAMES_SCENE);
    PlayerPrefs::SetString(Scenes::PREVIOUS_LOADED_LEVEL, here);
    PlayerPrefs::Save();
}

void RoomNavigation::showCoinsPanel() {
    RoomUIManager::previousLoadedLevel = SceneManager::get().activeSceneName();
    SceneManager::get().loadScene(Scenes::FREE_COINS_SCENE);
}

}  // namespace cubby
