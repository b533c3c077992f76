// The controller of each of the five rooms, on the object "RoomBossObject". It is the room's
// face to content: the fields and operations the room scenes, the interface template and the
// pop-ups bind by name. The work is done by parts with one job each:
//   RoomSetUp       before the first frame: the pet, the room interface, the wiring of every
//                   button, the locks, the coin counter and the current room's highlight;
//   RoomPurchases   the pop-ups, buying the gym, the playground and the fourteen performances;
//   RoomNavigation  moving between rooms through the screen fader, the title scene, the
//                   free-coins scene and the mini-games hub, and the back key;
//   BedroomLight    (care) the bedroom's light switch that puts the pet to sleep and wakes it.
// The room's shared facts (its offers, prices, buttons and locks of the performances, the
// panels, the pet and its controller) live in its RoomContext, which the pet's components read.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "care/BedroomLight.h"
#include "catalogue/CoinCounter.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "room/RoomContext.h"

namespace cubby {

class RoomUIManager : public Component {
  public:
    /// The room manager of the room scene opened last.
    static inline Ref<RoomUIManager> instance;
    /// The room last left for the hub or the free-coins scene (memory only, for the app's life).
    static inline std::string previousLoadedLevel;

    /// What this room's parts and the pet share; content fills its offers through the fields
    /// "DoIHaveViolin", "animationViolinCost" ... and the set-up its buttons, locks and the pet
    /// ("myCharacter").
    RoomContext context;
    /// The bedroom's light switch and its pictures ("roomLight", "btnLightOnOff" ...).
    BedroomLight bedroom;

    /// Purchase id of the item the open question is about.
    std::string roomClicked;

    Ref<GameObject> popupPanel;
    Ref<GameObject> navButtonsCanvas;
    Ref<GameObject> btnBack, btnCoins, btnMiniGames;
    Ref<GameObject> btnAnimationOne, btnAnimationTwo;
    Ref<GameObject> moneyText;
    /// Keeps `moneyText` showing the balance as it changes.
    CoinCounter coinCounter;

    /// A room's button on the room bar as this room shows it, by the room table's rows;
    /// content fills them through the row's names ("btnGym", "spriteGymAlt", "gymCost").
    struct RoomButton {
        Ref<GameObject> button;
        /// The picture the button wears while its room is the one open.
        std::shared_ptr<Sprite> highlight;
        /// Rooms for sale: the price here and the button's lock badge.
        int cost = 0;
        Ref<GameObject> lock;
    };
    std::array<RoomButton, kRoomCount> roomBar = freshBar();
    RoomButton& bar(Room id) { return roomBar[static_cast<std::size_t>(id)]; }
    // The rooms for sale by the names the room's parts know them by.
    int& gymCost = bar(Room::Gym).cost;
    int& playgroundCost = bar(Room::PlayGround).cost;
    Ref<GameObject>& gymLock = bar(Room::Gym).lock;
    Ref<GameObject>& playGroundLock = bar(Room::PlayGround).lock;

    Ref<GameObject> screenFader;
    Ref<GameObject> crossPromoButton;

    /// Canvas units between two shown buttons of the performance bar; the shown ones are
    /// centred on the place the template gives the bar's buttons.
    Vec2 instrumentBarStep = {104, 0};

    // Purchases -----------------------------------------------------------------------------
    void showPopup(std::string myText, bool okCancelTrue);
    void BuyRoom();
    void RefreshCoins();

    // Navigation ----------------------------------------------------------------------------
    /// A room bar button's press (the operations "loadMainRoom" ... "loadPlayRoom"): opens the
    /// room, or offers a room for sale that is not bought yet.
    void open(const RoomRow& room);
    void Back();
    void showMiniGames();
    void showCoinsPanel();

    // The bedroom light -----------------------------------------------------------------------
    void LightOnOff();
    void ChangeLightSprites();

    /// What a purchase id stands for in this room, for the pictures of its pop-ups.
    struct Offer {
        GameObject* button = nullptr;  // null when this room shows no button for it
        int price = 0;                 // the current price
        bool owned = false;
    };
    /// False for an id that is not for sale.
    bool offerOf(const std::string& purchaseId, Offer& out);

    /// The room's way back (to the title), used when no pop-up is open.
    BackKey::Screen backRule;

    void awake() override;
    void start() override;
    /// Back from a pause on a new game day (a phone put down overnight) is a new visit.
    void onApplicationPause(bool paused) override;

  private:
    static std::array<RoomButton, kRoomCount> freshBar();
};

}  // namespace cubby
