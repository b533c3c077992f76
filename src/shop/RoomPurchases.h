// The room manager's shop: the question and answer pop-ups, and buying the gym, the playground
// and the fourteen performances. An item is owned when its key is in the store; a purchase
// takes the price from the Wallet and stores the key in the same write-back, and hides the
// item's lock (the coin counter hears the debit). A balance below the price, or a price below
// 0, is refused with a message.
#pragma once

#include <string>

#include "shop/RoomUIManager.h"

namespace cubby {

struct Instrument;

class RoomPurchases {
  public:
    /// A pop-up from the template "PopupCanvas": the question form (OK and cancel) or the
    /// message form (one OK).
    static void showPopup(RoomUIManager& room, const std::string& text, bool question);
    /// Asks whether to buy the performance at this room's price; OK buys it.
    static void offer(RoomUIManager& room, const Instrument& in);
    /// Buys the item named by the room's `roomClicked`; an unknown id does nothing.
    static void buy(RoomUIManager& room);
    /// What a purchase id stands for in this room (its button, price and ownership), for the
    /// pictures of its pop-ups; false for an id that is not for sale.
    static bool offerOf(RoomUIManager& room, const std::string& id, RoomUIManager::Offer& out);
    /// The coin counter shows the stored balance ("0" without one).
    static void showCoins(RoomUIManager& room);
};

}  // namespace cubby
