// The controller of each of the five rooms, on the object "RoomBossObject". Before the first
// frame it creates the pet and the shared room interface (room buttons, back, coins, mini-games,
// the performance bar and the coin counter), wires every button, shows a lock on whatever is
// not owned and the balance from the store. It sells the gym, the playground and the fourteen
// performances: it asks with a pop-up, and on OK debits the coins and records ownership (both
// writes go out in the store's next write-back, together). It also moves between the rooms
// through the screen fader, opens the free-coins scene and the mini-games hub, and in the
// bedroom runs the light switch that puts the pet to sleep and wakes it.
//
// The pet's controller ("AnimationHandler") and touch component ("DetectActions") belong to the
// character code; the room reaches them by their registered names, so a room still works (and
// says so in the log) when they are missing.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class Light;

class RoomUIManager : public Component {
  public:
    /// The room manager of the room scene opened last.
    static inline Ref<RoomUIManager> instance;
    /// The room last left for the hub or the free-coins scene (memory only, for the app's life).
    static inline std::string previousLoadedLevel;

    Ref<GameObject> myCharacter;
    /// Purchase id of the item the open question is about.
    std::string roomClicked;

    std::shared_ptr<Sprite> spriteMainroomAlt, spriteBathroomAlt, spriteBedroomAlt,
        spritePlayroomAlt, spriteGymAlt;
    std::shared_ptr<Sprite> spriteLightOn, spriteLightOff;

    Ref<GameObject> popupPanel;
    Ref<GameObject> navButtonsCanvas;
    Ref<GameObject> btnMainroom, btnBathroom, btnBedroom, btnPlayroom, btnGym;
    Ref<GameObject> btnBack, btnCoins, btnMiniGames;
    Ref<GameObject> btnAnimationOne, btnAnimationTwo;
    Ref<GameObject> btnAnimationDrums, btnAnimationSynthesizer, btnAnimationViolin,
        btnAnimationGuitar, btnAnimationTrumpet, btnAnimationWhistle, btnAnimationHarp,
        btnAnimationPiano, btnAnimationSaxophone, btnAnimationXylophone, btnAnimationMixer,
        btnAnimationBalaphone, btnAnimationFlute, btnAnimationSing;
    Ref<GameObject> playGroundLock, gymLock;
    Ref<GameObject> animationDrumsLock, animationSynthesizerLock, animationViolinLock,
        animationGuitarLock, animationTrumpetLock, animationWhistleLock, animationHarpLock,
        animationPianoLock, animationSaxophoneLock, animationXylophoneLock, animationMixerLock,
        animationBalaphoneLock, animationFluteLock, animationSingLock;
    Ref<GameObject> moneyText;

    // Which performances this room's bar offers (scene settings).
    bool DoIHaveDrums = false, DoIHaveSynthesizer = false, DoIHaveViolin = false,
         DoIHaveGuitar = false, DoIHaveTrumpet = false, DoIHaveWhistle = false, DoIHaveHarp = false,
         DoIHavePiano = false, DoIHaveSaxophone = false, DoIHaveXylophone = false,
         DoIHaveMixer = false, DoIHaveBalaphone = false, DoIHaveFlute = false, DoISing = false;
    bool DoIHaveDrumSticks = false, DoIHaveXylophoneSticks = false, DoIHaveBalaphoneSticks = false;

    int gymCost = 1000, playgroundCost = 1000;
    int animationDrumsCost = 300, animationViolinCost = 300, animationSynthesizerCost = 300,
        animationGuitarCost = 300, animationTrumpetCost = 300, animationHarpCost = 300,
        animationWhistleCost = 300, animationPianoCost = 300, animationSaxophoneCost = 300,
        animationXylophoneCost = 300, animationMixerCost = 300, animationBalaphoneCost = 300,
        animationFluteCost = 300, animationSingCost = 200;

    Ref<GameObject> screenFader;
    Ref<GameObject> crossPromoButton;
    Ref<GameObject> btnLightOnOff, bedBack, bedFront, bedBackground;
    Ref<GameObject> roomLight;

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

    /// A pop-up or the coins panel is open: room buttons and the back key stand aside.
    static bool isPanelOpen();
    /// The bedroom light's intensity (0 when the room has none).
    float lightIntensity() const;

    void start() override;
    void update() override;

  private:
    struct Item;
    static const Item* item(const std::string& purchaseId);
    int& priceOf(const Item& it);
    Ref<GameObject>& lockOf(const Item& it);
    void setUp();
    void createCharacter();
    void createInterface();
    void wireCrossPromotion();
    void wireButtons();
    void wireButton(Ref<GameObject>& field, const std::string& group, const std::string& name,
                    void (RoomUIManager::*own)(), const char* controllerOp);
    void hideOwnedLocks();
    void bedroomSetUp();
    void highlightCurrentRoom();
    void fadeTo(const std::string& scene);
    void showCoins(Ref<GameObject>& text);
    Light* light() const;
};

}  // namespace cubby
