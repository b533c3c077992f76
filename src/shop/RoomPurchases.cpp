/*
 * Turns a purchase id into the room's live price and lock, and builds the pop-up dialogue around
 * it. A question is shown first and its id left in `roomClicked`; buy() later resolves that id,
 * debits the wallet, stores the key and answers with a second pop-up. offerOf() uses the same
 * lookup, so the pictures and the debit agree on the price.
 */
#include "shop/RoomPurchases.h"

#include "catalogue/CoinCounter.h"
#include "catalogue/Scenes.h"
#include "catalogue/Wallet.h"
#include "platform/language.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "shop/PopupPanel.h"
#include "shop/RoomUIManager.h"

namespace cubby {
namespace {

// What can be bought: the purchase id (also the ownership key), its price and lock in the room,
// and the texts of its pop-ups.
struct Item {
    std::string id;
    // Points into the room's own data, as `lock` does, so an Item must not outlive the room
    // manager.
    int* price = nullptr;
    Ref<GameObject>* lock = nullptr;
    std::string word;
    std::string purchased, refused;
};

// Tries the id as a room's scene name first, then as an instrument key. On false `out` is left
// untouched.
bool find(RoomUIManager& r, const std::string& id, Item& out) {
    if (const RoomRow* room = Rooms::byScene(id); room && room->forSale()) {
        RoomUIManager::RoomButton& b = r.bar(room->id);
        out = {id,
               &b.cost,
               &b.lock,
               room->word,
               Language::text("room bought"),
               Language::text("not enough coins for the room")};
        return true;
    }
    const Instrument* in = Instruments::byKey(id);
    if (!in) return false;
    InstrumentOffer& offer = r.context.offers[in->index()];
    out = {id, &offer.cost, &offer.lock, in->word, in->purchased(), in->refused()};
    return true;
}

}  // namespace

void RoomPurchases::showPopup(RoomUIManager& r, const std::string& text, bool question) {
    if (PopupPanel::isOneOpen()) {
        Log::line("RoomUIManager: a pop-up is already shown; \"" + text +
                  "\" is not stacked on it.");
        return;
    }
    GameObject* popup = instantiate("PopupCanvas");
    if (!popup) {
        Log::line("RoomUIManager: the template \"PopupCanvas\" could not be made; the message \"" +
                  text + "\" is not shown.");
        return;
    }
    GameObject* panelObject = popup->findChild("PopupPanel");
    PopupPanel* panel = panelObject ? panelObject->getComponent<PopupPanel>() : nullptr;
    if (!panel) {
        Log::line(
            "RoomUIManager: the pop-up has no \"PopupPanel\" with a PopupPanel; removing it.");
        // Without a panel nothing could close this canvas through its buttons, so the copy is
        // removed again.
        destroy(popup);
        return;
    }
    r.popupPanel = panelObject;
    panel->show(text, question);
}

void RoomPurchases::offer(RoomUIManager& r, const Instrument& in) {
    showPopup(r, in.question(r.context.offers[in.index()].cost), true);
    r.roomClicked = in.key;
}

void RoomPurchases::buy(RoomUIManager& r) {
    Item it;
    if (!find(r, r.roomClicked, it)) return;
    // Any result but Paid ends here, before the ownership key is written.
    if (Wallet::debit(*it.price, it.word) != Wallet::Debit::Paid) {
        showPopup(r, it.refused, false);
        return;
    }
    // The debit and the ownership are written back together: nothing between these two lines
    // may save the store. The coin counter heard the debit.
    PlayerPrefs::SetInt(it.id, 1);
    showPopup(r, it.purchased, false);
    // Hides the badge in this room; other rooms hide theirs from the stored key during set-up.
    if (Ref<GameObject>& lock = *it.lock) lock->setActive(false);
}

bool RoomPurchases::offerOf(RoomUIManager& r, const std::string& id, RoomUIManager::Offer& out) {
    Item it;
    if (!find(r, id, it)) return false;
    out.price = *it.price;
    out.owned = PlayerPrefs::HasKey(id);
    // Every offered button carries its own lock badge.
    GameObject* lock = it.lock->get();
    // Set-up finds the badge as a child of its button, so the parent is the button. Without a
    // badge the button is null, yet price and ownership are still filled in.
    out.button = lock ? lock->parent() : nullptr;
    return true;
}

void RoomPurchases::showCoins(RoomUIManager& r) {
    CoinCounter::show(r.moneyText.get());
}

}  // namespace cubby
