/*
 * Development operations that act directly on the stored preferences, the purse and the current
 * scene, from an object kept alive across loads.
 */
#include "shop/Testing.h"

#include "catalogue/Scenes.h"
#include "catalogue/Wallet.h"
#include "platform/store.h"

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
    // Saving straight after the wipe writes it out at once, so the old values do not return if the
    // app is killed.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}

void Testing::LotsOfCoins() {
    Wallet::setTo(10000, "the test panel");
}

void Testing::Add100() {
    // The room's counter hears the credit.
    Wallet::credit(100, "the test panel", {.saveNow = false});
}

void Testing::OnButton_BearMaterial() {
    // The name is read while this scene is still the active one; MiniGames::returnScene reads the
    // same key.
    PlayerPrefs::SetString(Scenes::PREVIOUS_LOADED_LEVEL, SceneManager::get().activeSceneName());
    PlayerPrefs::Save();
    SceneManager::get().loadScene(Scenes::TEXTURE_SCENE);
}

}  // namespace cubby
