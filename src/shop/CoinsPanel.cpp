/*
 * Shows the stored coin balance and keeps a shared flag up while the panel is enabled. The balance
 * is read on enabling; a later change appears when refreshNovci() is called, as FreeCoins does
 * through instance, which start() sets.
 */
#include "shop/CoinsPanel.h"

#include <string>

#include "catalogue/Constants.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/ui.h"

namespace cubby {

CUBBY_COMPONENT(CoinsPanel) {
    b.staticField("instance", &CoinsPanel::instance);
    b.staticField("isCoinsPanelActive", &CoinsPanel::isCoinsPanelActive);
    b.field("freeCoinsPanel", &CoinsPanel::freeCoinsPanel);
    b.field("purchaseCoinsPanel", &CoinsPanel::purchaseCoinsPanel);
    b.op("refreshNovci", &CoinsPanel::refreshNovci);
    b.op("purchaseButton", &CoinsPanel::purchaseButton);
}

Text* CoinsPanel::balanceText() const {
    // The path starts at this object. Null covers both a missing child and a child without a Text,
    // so callers test the result.
    GameObject* g = gameObject()->findChild("Money/Novci");
    return g ? g->getComponent<Text>() : nullptr;
}

void CoinsPanel::start() {
    instance = this;
}

void CoinsPanel::onEnable() {
    isCoinsPanelActive = true;
    if (Text* t = balanceText())
        t->text = PlayerPrefs::HasKey(Constants::MY_COINS)
                      ? std::to_string(PlayerPrefs::GetInt(Constants::MY_COINS))
                      : "0";
    else
        Log::line("CoinsPanel on \"" + gameObject()->path() +
                  "\" has no text \"Money/Novci\" for the balance.");
}

void CoinsPanel::onDisable() {
    isCoinsPanelActive = false;
}

void CoinsPanel::refreshNovci() {
    // An absent balance reads 0, so no key test is needed here.
    if (Text* t = balanceText()) t->text = std::to_string(PlayerPrefs::GetInt(Constants::MY_COINS));
}

void CoinsPanel::purchaseButton() {
    if (freeCoinsPanel) freeCoinsPanel->setActive(false);
    if (purchaseCoinsPanel) purchaseCoinsPanel->setActive(true);
}

}  // namespace cubby
