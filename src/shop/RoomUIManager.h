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

    std::shared_ptr<Sprite> spriteMainroomAlt, spriteBathroomAlt, spriteBedroomAlt,
        spritePlayroomAlt, spriteGymAlt;

    Ref<GameObject> popupPanel;
    Ref<GameObject> navButtonsCanvas;
    Ref<GameObject> btnMainroom, btnBathroom, btnBedroom, btnPlayroom, btnGym;
    Ref<GameObject> btnBack, btnCoins, btnMiniGames;
    Ref<GameObject> btnAnimationOne, btnAnimationTwo;
    Ref<GameObject> playGroundLock, gymLock;
    Ref<GameObject> moneyText;
    /// Keeps `moneyText` showing the balance as it changes.
    CoinCounter coinCounter;

    int gymCost = 1000, playgroundCost = 1000;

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
    void loadMainRoom();
    void loadBathRoom();
    void loadBedRoom();
    void loadGym();
    void loadPlayRoom();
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
};

}  // namespace cubby
