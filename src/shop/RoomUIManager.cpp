/*
 * Ties the room's scene content to the parts that do the work. The registration maps content names
 * to fields and operations, partly from the room and instrument tables, so a new table row is
 * bound without a new line here. awake() then makes the context current and installs its hooks,
 * and start() runs the set-up on the values content has filled in. The remaining methods pass
 * their call to a part along with this manager or its context, so state stays here and the parts
 * keep none of their own in this code.
 */
#include "shop/RoomUIManager.h"

#include "catalogue/Scenes.h"
#include "room/DayPresent.h"
#include "shop/RoomNavigation.h"
#include "shop/RoomPurchases.h"
#include "shop/RoomSetUp.h"

namespace cubby {

// The strings are the contract with the scenes and templates: a member may be renamed freely, but
// a changed string loses its binding. fieldRef serves values that sit inside the context, the
// bedroom part or an array, where no direct member pointer reaches them.
CUBBY_COMPONENT(RoomUIManager) {
    using R = RoomUIManager;
    b.staticField("instance", &R::instance);
    b.staticField("previousLoadedLevel", &R::previousLoadedLevel);
    b.fieldRef("myCharacter", [](R& r) -> Ref<GameObject>& { return r.context.pet; });
    b.field("roomClicked", &R::roomClicked);
    b.fieldRef("spriteLightOn",
               [](R& r) -> std::shared_ptr<Sprite>& { return r.bedroom.spriteLightOn; });
    b.fieldRef("spriteLightOff",
               [](R& r) -> std::shared_ptr<Sprite>& { return r.bedroom.spriteLightOff; });
    b.field("popupPanel", &R::popupPanel);
    b.field("navButtonsCanvas", &R::navButtonsCanvas);
    b.field("btnBack", &R::btnBack);
    b.field("btnCoins", &R::btnCoins);
    b.field("btnMiniGames", &R::btnMiniGames);
    b.field("btnAnimationOne", &R::btnAnimationOne);
    b.field("btnAnimationTwo", &R::btnAnimationTwo);
    b.field("moneyText", &R::moneyText);
    // The rooms' bar buttons, highlight pictures, open operations, prices and locks, named by
    // the room table. A price is never negative: the debit would pay the player.
    for (const RoomRow& row : Rooms::all()) {
        // Captured by value below, since the loop variable is gone by the time an accessor runs.
        const size_t i = row.index();
        b.fieldRef(row.buttonField, [i](R& r) -> Ref<GameObject>& { return r.roomBar[i].button; });
        b.fieldRef(row.highlightField,
                   [i](R& r) -> std::shared_ptr<Sprite>& { return r.roomBar[i].highlight; });
        // Keeps a reference to the row itself, so the room table must stay in place as long as the
        // operation can be called.
        b.opCall(row.openOp, [&row](R& r) { r.open(row); });
        if (!row.forSale()) continue;
        b.fieldRef(row.priceField, [i](R& r) -> int& { return r.roomBar[i].cost; }, {0, 1000000});
        b.fieldRef(row.lockField, [i](R& r) -> Ref<GameObject>& { return r.roomBar[i].lock; });
    }
    // The performances' offer flags, stick flags, prices, buttons and locks, named by the
    // instrument table.
    for (const Instrument& in : Instruments::all()) {
        const size_t i = in.index();
        b.fieldRef(in.offerFlag, [i](R& r) -> bool& { return r.context.offers[i].offered; });
        // Instruments without sticks have no such flag, so content cannot set one for them.
        if (in.hasSticks())
            b.fieldRef(in.stickFlag, [i](R& r) -> bool& { return r.context.offers[i].sticks; });
        b.fieldRef(in.costField(), [i](R& r) -> int& { return r.context.offers[i].cost; });
        b.fieldRef(in.roomButtonField(),
                   [i](R& r) -> Ref<GameObject>& { return r.context.offers[i].button; });
        b.fieldRef(in.lockField(),
                   [i](R& r) -> Ref<GameObject>& { return r.context.offers[i].lock; });
    }
    b.field("screenFader", &R::screenFader);
    b.field("crossPromoButton", &R::crossPromoButton);
    b.fieldRef("btnLightOnOff", [](R& r) -> Ref<GameObject>& { return r.bedroom.btnLightOnOff; });
    b.fieldRef("bedBack", [](R& r) -> Ref<GameObject>& { return r.bedroom.bedBack; });
    b.fieldRef("bedFront", [](R& r) -> Ref<GameObject>& { return r.bedroom.bedFront; });
    b.fieldRef("bedBackground", [](R& r) -> Ref<GameObject>& { return r.bedroom.bedBackground; });
    b.fieldRef("roomLight", [](R& r) -> Ref<GameObject>& { return r.bedroom.roomLight; });
    b.field("instrumentBarStep", &R::instrumentBarStep);
    b.op("BuyRoom", &R::BuyRoom);
    b.op("RefreshCoins", &R::RefreshCoins);
    b.op("Back", &R::Back);
    b.op("showMiniGames", &R::showMiniGames);
    b.op("showCoinsPanel", &R::showCoinsPanel);
    b.op("LightOnOff", &R::LightOnOff);
    b.op("ChangeLightSprites", &R::ChangeLightSprites);
}

// The context is current from the room's first moment, so the pet (made in start) and every
// other part of the room finds what the room offers while it is being created.
void RoomUIManager::awake() {
    context.makeCurrent(this);
    // The hooks let the pet's components ask for a purchase or the light without knowing the
    // manager. They capture `this` and are stored in the manager's own context, so a copy of them
    // must not be kept beyond the manager's life.
    context.offerPurchase = [this](const Instrument& in) { RoomPurchases::offer(*this, in); };
    context.switchLight = [this] { LightOnOff(); };
    context.darkenRoom = [this] { bedroom.darken(); };
    // Set this early so the back key already works while the room is still being built.
    RoomNavigation::backKey(*this);
}

void RoomUIManager::start() {
    RoomSetUp::run(*this);
}

void RoomUIManager::onApplicationPause(bool paused) {
    // The call comes both on going to the background and on returning; only the return matters
    // here.
    if (paused) return;
    // Must come before offerPresent(), which asks DayPresent whether a present is waiting.
    DayPresent::resumed();
    RoomSetUp::offerPresent();
}

void RoomUIManager::showPopup(std::string myText, bool okCancelTrue) {
    RoomPurchases::showPopup(*this, myText, okCancelTrue);
}
// Acts on whatever id `roomClicked` holds, so a question must have set it first; an id that
// matches nothing changes nothing.
void RoomUIManager::BuyRoom() {
    RoomPurchases::buy(*this);
}
void RoomUIManager::RefreshCoins() {
    RoomPurchases::showCoins(*this);
}
bool RoomUIManager::offerOf(const std::string& purchaseId, Offer& out) {
    return RoomPurchases::offerOf(*this, purchaseId, out);
}

// Static because it runs as the initializer of `roomBar`, while the manager is still under
// construction. The table's price is a starting value that a scene may replace through the row's
// price field.
std::array<RoomUIManager::RoomButton, kRoomCount> RoomUIManager::freshBar() {
    std::array<RoomButton, kRoomCount> bar;
    for (const RoomRow& row : Rooms::all()) bar[row.index()].cost = row.price;
    return bar;
}

void RoomUIManager::open(const RoomRow& room) {
    // Takes the price from the bar, not from the row, so a scene's own price counts: with 100 in
    // the table and 80 set by the scene, the question asks 80, and buy() debits the same field.
    if (room.forSale())
        RoomNavigation::openPaidRoom(*this, *room.scene, bar(room.id).cost, room.word);
    else
        RoomNavigation::openRoom(*this, *room.scene);
}
void RoomUIManager::Back() {
    RoomNavigation::back();
}
void RoomUIManager::showMiniGames() {
    RoomNavigation::showMiniGames();
}
void RoomUIManager::showCoinsPanel() {
    RoomNavigation::showCoinsPanel();
}

// The bedroom's button, the context's switchLight hook and the bound operation all come through
// here, so a switch behaves the same whichever of them starts it.
void RoomUIManager::LightOnOff() {
    bedroom.LightOnOff(context);
}
void RoomUIManager::ChangeLightSprites() {
    bedroom.ChangeLightSprites();
}

}  // namespace cubby
