/*
 * Changes the stored game directly and opens the wardrobe scene, from an object that survives
 * scene loads.
 */
#include "shop/Testing.h"

#include "catalogue/Constants.h"
#include "catalogue/Scenes.h"
#include "platform/store.h"
#include "shop/RoomUIManager.h"

namespace cubby {

CUBBY_COMPONENT(Testing) {
    b.op("ResetSavedData", &Testing::ResetSavedData);
    b.op("LotsOfCoins", &Testing::LotsOfCoins);
    b.op("Add100", &Testing::Add100);
    b.op("OnButton_BearMaterial", &Testing::OnButton_BearMaterial);
}

void Testing::start() {
    // Only a root object can be kept across loads.
    GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    dontDestroyOnLoad(root);
}

void Testing::ResetSavedData() {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}

void Testing::LotsOfCoins() {
    // Replaces the balance instead of adding to it.
    PlayerPrefs::SetInt(Constants::MY_COINS, 10000);
}

void Testing::Add100() {
    PlayerPrefs::SetInt(Constants::MY_COINS, PlayerPrefs::GetInt(Constants::MY_COINS) + 100);
    // The coins are stored either way; the counter is refreshed only while a room manager exists.
    if (RoomUIManager* m = RoomUIManager::instance.get()) m->RefreshCoins();
}

void Testing::OnButton_BearMaterial() {
    // The scene's name is read and saved before the load, while it is still the active one.
    PlayerPrefs::SetString(Scenes::PREVIOUS_LOADED_LEVEL, SceneManager::get().activeSceneName());
    PlayerPrefs::Save();
    SceneManager::get().loadScene(Scenes::TEXTURE_SCENE);
}

}  // namespace cubby
