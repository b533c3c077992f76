#include "shop/RoomPurchases.h"

#include "catalogue/Constants.h"
#include "catalogue/Scenes.h"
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
    int* price = nullptr;
    Ref<GameObject>* lock = nullptr;
    std::string word;
    std::string purchased, refused;
};

bool find(RoomUIManager& r, const std::string& id, Item& out) {
    if (id == Scenes::GYM_ROOM || id == Scenes::PLAYGROUND_ROOM) {
        const bool gym = id == Scenes::GYM_ROOM;
        out = {id,
               gym ? &r.gymCost : &r.playgroundCost,
               gym ? &r.gymLock : &r.playGroundLock,
               gym ? "Gym" : "Playground room",
               "Room Purchased Successfully..!",
               "You do not have enough coins to buy the room!"};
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
    const int price = *it.price;
    if (price < 0) {
        // balance - price would pay the player (or overflow): the scene's price is wrong.
        Log::line("RoomUIManager: the price of the " + it.word + " is " + std::to_string(price) +
                  "; a price must be 0 or more. The purchase is refused; fix the price in the "
                  "scene.");
        return;
    }
    const int balance = PlayerPrefs::GetInt(Constants::MY_COINS);
    // With 0 <= price <= balance the debit below cannot overflow.
    if (balance < price) {
        showPopup(r, it.refused, false);
        return;
    }
    // The debit and the ownership are written back together: nothing between these two lines
    // may save the store.
    PlayerPrefs::SetInt(Constants::MY_COINS, balance - price);
    PlayerPrefs::SetInt(it.id, 1);
    showPopup(r, it.purchased, false);
    if (Ref<GameObject>& lock = *it.lock) lock->setActive(false);
    showCoins(r);
}

bool RoomPurchases::offerOf(RoomUIManager& r, const std::string& id, RoomUIManager::Offer& out) {
    Item it;
    if (!find(r, id, it)) return false;
    out.price = *it.price;
    out.owned = PlayerPrefs::HasKey(id);
    // Every offered button carries its own lock badge.
    GameObject* lock = it.lock->get();
    out.button = lock ? lock->parent() : nullptr;
    return true;
}

void RoomPurchases::showCoins(RoomUIManager& r) {
    Text* t = r.moneyText ? r.moneyText->getComponent<Text>() : nullptr;
    if (!t) return;
    t->text = PlayerPrefs::HasKey(Constants::MY_COINS)
                  ? std::to_string(PlayerPrefs::GetInt(Constants::MY_COINS))
                  : "0";
}

}  // namespace cubby
