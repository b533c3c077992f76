/*
 * Ties the panel's enabled state to the shared room hold and connects the stored balance to its
 * text. Both the counter and the refresh operation find that text by the same child path.
 */
#include "shop/CoinsPanel.h"

#include "platform/scene.h"

namespace cubby {
namespace {
constexpr const char* kBalance = "Money/Novci";
}

CUBBY_COMPONENT(CoinsPanel) {
    b.staticField("instance", &CoinsPanel::instance);
    b.staticField("isCoinsPanelActive", &CoinsPanel::isCoinsPanelActive);
    b.field("freeCoinsPanel", &CoinsPanel::freeCoinsPanel);
    b.field("purchaseCoinsPanel", &CoinsPanel::purchaseCoinsPanel);
    b.op("refreshNovci", &CoinsPanel::refreshNovci);
    b.op("purchaseButton", &CoinsPanel::purchaseButton);
}

void CoinsPanel::start() {
    // Set at start, not on enabling, so readers must expect an empty reference before then.
    instance = this;
}

void CoinsPanel::onEnable() {
    isCoinsPanelActive = true;
    // The hold is already up here, so a missing text costs only the display.
    if (!counter_.attach(gameObject()->findChild(kBalance)))
        Log::line("CoinsPanel on \"" + gameObject()->path() +
                  "\" has no text \"Money/Novci\" for the balance.");
}

void CoinsPanel::onDisable() {
    isCoinsPanelActive = false;
}

void CoinsPanel::refreshNovci() {
    // Looks the text up afresh and does not depend on counter_ being attached.
    CoinCounter::show(gameObject()->findChild(kBalance));
}

void CoinsPanel::purchaseButton() {
    if (freeCoinsPanel) freeCoinsPanel->setActive(false);
    if (purchaseCoinsPanel) purchaseCoinsPanel->setActive(true);
}

}  // namespace cubby
