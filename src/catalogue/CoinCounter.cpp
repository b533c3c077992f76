/*
 * Copies the wallet's balance text into an interface text, once or again at each change the wallet
 * reports.
 */
#include "catalogue/CoinCounter.h"

#include "platform/ui.h"

namespace cubby {

bool CoinCounter::show(GameObject* textObject) {
    Text* t = textObject ? textObject->getComponent<Text>() : nullptr;
    if (!t) return false;
    t->text = Wallet::shown();
    return true;
}

bool CoinCounter::attach(GameObject* textObject) {
    // Comes first, so that a failed attach does not leave the counter listening for the earlier
    // text.
    listening_.stop();
    text_ = textObject;
    if (!show(textObject)) return false;
    listening_ = Wallet::listen([this](const Wallet::Change&) { refresh(); });
    return true;
}

void CoinCounter::refresh() const {
    show(text_.get());
}

}  // namespace cubby
