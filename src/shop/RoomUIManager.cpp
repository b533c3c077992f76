#include "shop/RoomUIManager.h"

#include "catalogue/Constants.h"
#include "catalogue/Scenes.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/render/Light.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "shop/CoinsPanel.h"
#include "shop/PopupPanel.h"
#include "shop/RoomParts.h"
#include "shop/SceneLink.h"
#include "startup/ScreenFader.h"

namespace cubby {

CUBBY_COMPONENT(RoomUIManager) {
    b.staticField("instance", &RoomUIManager::instance);
    b.staticField("previousLoadedLevel", &RoomUIManager::previousLoadedLevel);
    b.field("myCharacter", &RoomUIManager::myCharacter);
    b.field("roomClicked", &RoomUIManager::roomClicked);
    b.field("spriteMainroomAlt", &RoomUIManager::spriteMainroomAlt);
    b.field("spriteBathroomAlt", &RoomUIManager::spriteBathroomAlt);
    b.field("spriteBedroomAlt", &RoomUIManager::spriteBedroomAlt);
    b.field("spritePlayroomAlt", &RoomUIManager::spritePlayroomAlt);
    b.field("spriteGymAlt", &RoomUIManager::spriteGymAlt);
    b.field("spriteLightOn", &RoomUIManager::spriteLightOn);
    b.field("spriteLightOff", &RoomUIManager::spriteLightOff);
    b.field("popupPanel", &RoomUIManager::popupPanel);
    b.field("navButtonsCanvas", &RoomUIManager::navButtonsCanvas);
    b.field("btnMainroom", &RoomUIManager::btnMainroom);
    b.field("btnBathroom", &RoomUIManager::btnBathroom);
    b.field("btnBedroom", &RoomUIManager::btnBedroom);
    b.field("btnPlayroom", &RoomUIManager::btnPlayroom);
    b.field("btnGym", &RoomUIManager::btnGym);
    b.field("btnBack", &RoomUIManager::btnBack);
    b.field("btnCoins", &RoomUIManager::btnCoins);
    b.field("btnMiniGames", &RoomUIManager::btnMiniGames);
    b.field("btnAnimationOne", &RoomUIManager::btnAnimationOne);
    b.field("btnAnimationTwo", &RoomUIManager::btnAnimationTwo);
    b.field("btnAnimationDrums", &RoomUIManager::btnAnimationDrums);
    b.field("btnAnimationSynthesizer", &RoomUIManager::btnAnimationSynthesizer);
    b.field("btnAnimationViolin", &RoomUIManager::btnAnimationViolin);
    b.field("btnAnimationGuitar", &RoomUIManager::btnAnimationGuitar);
    b.field("btnAnimationTrumpet", &RoomUIManager::btnAnimationTrumpet);
    b.field("btnAnimationWhistle", &RoomUIManager::btnAnimationWhistle);
    b.field("btnAnimationHarp", &RoomUIManager::btnAnimationHarp);
    b.field("btnAnimationPiano", &RoomUIManager::btnAnimationPiano);
    b.field("btnAnimationSaxophone", &RoomUIManager::btnAnimationSaxophone);
    b.field("btnAnimationXylophone", &RoomUIManager::btnAnimationXylophone);
    b.field("btnAnimationMixer", &RoomUIManager::btnAnimationMixer);
    b.field("btnAnimationBalaphone", &RoomUIManager::btnAnimationBalaphone);
    b.field("btnAnimationFlute", &RoomUIManager::btnAnimationFlute);
    b.field("btnAnimationSing", &RoomUIManager::btnAnimationSing);
    b.field("playGroundLock", &RoomUIManager::playGroundLock);
    b.field("gymLock", &RoomUIManager::gymLock);
    b.field("animationDrumsLock", &RoomUIManager::animationDrumsLock);
    b.field("animationSynthesizerLock", &RoomUIManager::animationSynthesizerLock);
    b.field("animationViolinLock", &RoomUIManager::animationViolinLock);
    b.field("animationGuitarLock", &RoomUIManager::animationGuitarLock);
    b.field("animationTrumpetLock", &RoomUIManager::animationTrumpetLock);
    b.field("animationWhistleLock", &RoomUIManager::animationWhistleLock);
    b.field("animationHarpLock", &RoomUIManager::animationHarpLock);
    b.field("animationPianoLock", &RoomUIManager::animationPianoLock);
    b.field("animationSaxophoneLock", &RoomUIManager::animationSaxophoneLock);
    b.field("animationXylophoneLock", &RoomUIManager::animationXylophoneLock);
    b.field("animationMixerLock", &RoomUIManager::animationMixerLock);
    b.field("animationBalaphoneLock", &RoomUIManager::animationBalaphoneLock);
    b.field("animationFluteLock", &RoomUIManager::animationFluteLock);
    b.field("animationSingLock", &RoomUIManager::animationSingLock);
    b.field("moneyText", &RoomUIManager::moneyText);
    b.field("DoIHaveDrums", &RoomUIManager::DoIHaveDrums);
    b.field("DoIHaveSynthesizer", &RoomUIManager::DoIHaveSynthesizer);
    b.field("DoIHaveViolin", &RoomUIManager::DoIHaveViolin);
    b.field("DoIHaveGuitar", &RoomUIManager::DoIHaveGuitar);
    b.field("DoIHaveTrumpet", &RoomUIManager::DoIHaveTrumpet);
    b.field("DoIHaveWhistle", &RoomUIManager::DoIHaveWhistle);
    b.field("DoIHaveHarp", &RoomUIManager::DoIHaveHarp);
    b.field("DoIHavePiano", &RoomUIManager::DoIHavePiano);
    b.field("DoIHaveSaxophone", &RoomUIManager::DoIHaveSaxophone);
    b.field("DoIHaveXylophone", &RoomUIManager::DoIHaveXylophone);
    b.field("DoIHaveMixer", &RoomUIManager::DoIHaveMixer);
    b.field("DoIHaveBalaphone", &RoomUIManager::DoIHaveBalaphone);
    b.field("DoIHaveFlute", &RoomUIManager::DoIHaveFlute);
    b.field("DoISing", &RoomUIManager::DoISing);
    b.field("DoIHaveDrumSticks", &RoomUIManager::DoIHaveDrumSticks);
    b.field("DoIHaveXylophoneSticks", &RoomUIManager::DoIHaveXylophoneSticks);
    b.field("DoIHaveBalaphoneSticks", &RoomUIManager::DoIHaveBalaphoneSticks);
    b.field("gymCost", &RoomUIManager::gymCost);
    b.field("playgroundCost", &RoomUIManager::playgroundCost);
    b.field("animationDrumsCost", &RoomUIManager::animationDrumsCost);
    b.field("animationViolinCost", &RoomUIManager::animationViolinCost);
    b.field("animationSynthesizerCost", &RoomUIManager::animationSynthesizerCost);
    b.field("animationGuitarCost", &RoomUIManager::animationGuitarCost);
    b.field("animationTrumpetCost", &RoomUIManager::animationTrumpetCost);
    b.field("animationHarpCost", &RoomUIManager::animationHarpCost);
    b.field("animationWhistleCost", &RoomUIManager::animationWhistleCost);
    b.field("animationPianoCost", &RoomUIManager::animationPianoCost);
    b.field("animationSaxophoneCost", &RoomUIManager::animationSaxophoneCost);
    b.field("animationXylophoneCost", &RoomUIManager::animationXylophoneCost);
    b.field("animationMixerCost", &RoomUIManager::animationMixerCost);
    b.field("animationBalaphoneCost", &RoomUIManager::animationBalaphoneCost);
    b.field("animationFluteCost", &RoomUIManager::animationFluteCost);
    b.field("animationSingCost", &RoomUIManager::animationSingCost);
    b.field("screenFader", &RoomUIManager::screenFader);
    b.field("crossPromoButton", &RoomUIManager::crossPromoButton);
    b.field("btnLightOnOff", &RoomUIManager::btnLightOnOff);
    b.field("bedBack", &RoomUIManager::bedBack);
    b.field("bedFront", &RoomUIManager::bedFront);
    b.field("bedBackground", &RoomUIManager::bedBackground);
    b.field("roomLight", &RoomUIManager::roomLight);
    b.field("instrumentBarStep", &RoomUIManager::instrumentBarStep);
    b.op("BuyRoom", &RoomUIManager::BuyRoom);
    b.op("RefreshCoins", &RoomUIManager::RefreshCoins);
    b.op("loadMainRoom", &RoomUIManager::loadMainRoom);
    b.op("loadBathRoom", &RoomUIManager::loadBathRoom);
    b.op("loadBedRoom", &RoomUIManager::loadBedRoom);
    b.op("loadGym", &RoomUIManager::loadGym);
    b.op("loadPlayRoom", &RoomUIManager::loadPlayRoom);
    b.op("Back", &RoomUIManager::Back);
    b.op("showMiniGames", &RoomUIManager::showMiniGames);
    b.op("showCoinsPanel", &RoomUIManager::showCoinsPanel);
    b.op("LightOnOff", &RoomUIManager::LightOnOff);
    b.op("ChangeLightSprites", &RoomUIManager::ChangeLightSprites);
}

// What can be bought: the purchase id (also the ownership key), its price field, its lock
// field and the words of its pop-ups.
struct RoomUIManager::Item {
    const std::string* id;
    int RoomUIManager::*price;
    Ref<GameObject> RoomUIManager::*lock;
    const char* word;
    bool room;
};

const RoomUIManager::Item* RoomUIManager::item(const std::string& purchaseId) {
    using R = RoomUIManager;
    // Built on first use: the catalogue's strings are globals of another file.
    static const Item table[] = {
        {&Scenes::GYM_ROOM, &R::gymCost, &R::gymLock, "Gym", true},
        {&Scenes::PLAYGROUND_ROOM, &R::playgroundCost, &R::playGroundLock, "Playground room", true},
        {&Constants::ANIMATION_DRUMS, &R::animationDrumsCost, &R::animationDrumsLock, "Drums",
         false},
        {&Constants::ANIMATION_SYNTHESIZER, &R::animationSynthesizerCost,
         &R::animationSynthesizerLock, "Synthesizer", false},
        {&Constants::ANIMATION_VIOLIN, &R::animationViolinCost, &R::animationViolinLock, "Violin",
         false},
        {&Constants::ANIMATION_GUITAR, &R::animationGuitarCost, &R::animationGuitarLock, "Guitar",
         false},
        {&Constants::ANIMATION_TRUMPET, &R::animationTrumpetCost, &R::animationTrumpetLock,
         "Trumpet", false},
        {&Constants::ANIMATION_WHISTLE, &R::animationWhistleCost, &R::animationWhistleLock,
         "Whistle", false},
        {&Constants::ANIMATION_HARP, &R::animationHarpCost, &R::animationHarpLock, "Harp", false},
        {&Constants::ANIMATION_SAXOPHONE, &R::animationSaxophoneCost, &R::animationSaxophoneLock,
         "Saxophone", false},
        {&Constants::ANIMATION_PIANO, &R::animationPianoCost, &R::animationPianoLock, "Piano",
         false},
        {&Constants::ANIMATION_XYLOPHONE, &R::animationXylophoneCost, &R::animationXylophoneLock,
         "Xylophone", false},
        {&Constants::ANIMATION_MIXER, &R::animationMixerCost, &R::animationMixerLock, "Mixer",
         false},
        {&Constants::ANIMATION_BALAPHONE, &R::animationBalaphoneCost, &R::animationBalaphoneLock,
         "Balaphone", false},
        {&Constants::ANIMATION_SING, &R::animationSingCost, &R::animationSingLock, "Singing",
         false},
        {&Constants::ANIMATION_FLUTE, &R::animationFluteCost, &R::animationFluteLock, "Flute",
         false},
    };
    for (const Item& it : table)
        if (*it.id == purchaseId) return &it;
    return nullptr;
}

int& RoomUIManager::priceOf(const Item& it) {
    return this->*it.price;
}
Ref<GameObject>& RoomUIManager::lockOf(const Item& it) {
    return this->*it.lock;
}

bool RoomUIManager::offerOf(const std::string& purchaseId, Offer& out) {
    const Item* it = item(purchaseId);
    if (!it) return false;
    out.price = priceOf(*it);
    out.owned = PlayerPrefs::HasKey(*it->id);
    // Every offered button carries its own lock badge.
    GameObject* lock = lockOf(*it).get();
    out.button = lock ? lock->parent() : nullptr;
    return true;
}

bool RoomUIManager::isPanelOpen() {
    return PopupPanel::isPopupPanelActive || CoinsPanel::isCoinsPanelActive;
}

// Set-up ------------------------------------------------------------------------------------

void RoomUIManager::start() {
    setUp();
}

void RoomUIManager::setUp() {
    instance = this;
    Screen::setOrientation(ScreenOrientation::Portrait);
    Screen::setSleepTimeout(Screen::kNeverSleep);
    createCharacter();
    // The flush-interrupt flag of the room props resets itself with their scene; nothing to do
    // here until those props exist.
    createInterface();
    if (GameObject* f = GameObject::find("ScreenFader"))
        screenFader = f;
    else
        Log::line(
            "RoomUIManager: the room has no object \"ScreenFader\"; room changes load at once.");
    wireCrossPromotion();
    if (AnimationHandler* controller = RoomParts::controller()) {
        controller->findRefForAnimationButtonsInBathroom();
        // The pet's sounds go through the sound player the controller's template brings beside
        // it; a controller left without one is given it here.
        if (!controller->audioPlayingSource)
            if (auto* player = controller->getComponent<AudioSource>())
                controller->audioPlayingSource = player;
    }
    wireButtons();
    if (navButtonsCanvas) {
        if (GameObject* m = navButtonsCanvas->findChild("Money/CoinsNumber"))
            moneyText = m;
        else
            Log::line(
                "RoomUIManager: the room interface has no \"Money/CoinsNumber\" for the coin "
                "counter.");
    }
    hideOwnedLocks();
    showCoins(moneyText);
    const std::string scene = SceneManager::get().activeSceneName();
    if (scene == Scenes::BED_ROOM) bedroomSetUp();
    highlightCurrentRoom();
}

void RoomUIManager::createCharacter() {
    GameObject* pet = instantiate("Character");
    if (!pet) {
        Log::line(
            "RoomUIManager: the template \"Character\" could not be made; the room has no pet.");
        return;
    }
    myCharacter = pet;
    AnimationHandler* controller = RoomParts::controller();
    if (!controller) {
        Log::line("RoomUIManager: the room has no AnimationHandler to give the pet to.");
        return;
    }
    controller->myCharacter = pet;
    if (auto* touch = pet->getComponent<DetectActions>()) controller->myCharacterDetectActions = touch;
    controller->rock = GameObject::find("Rock");
}

void RoomUIManager::createInterface() {
    GameObject* ui = instantiate("EpicBasicButtonCanvas");
    if (!ui) {
        Log::line(
            "RoomUIManager: the template \"EpicBasicButtonCanvas\" could not be made; the room "
            "has no buttons.");
        return;
    }
    navButtonsCanvas = ui;
    if (Canvas* c = ui->getComponent<Canvas>()) {
        GameObject* cam = GameObject::find("Main Camera");
        c->worldCamera = cam ? cam->getComponent<Camera>() : nullptr;
    }
}

void RoomUIManager::wireCrossPromotion() {
    GameObject* promo = GameObject::find("CrossPromoButton");
    if (!promo) return;
    crossPromoButton = promo;
    if (Button* b = promo->getComponent<Button>()) {
        b->onClick.addListener([] {
            if (Component* ads = SceneLink::find("AdvertisementsManager"))
                SceneLink::call(ads, "OnButton_ShowCrossPromotionAd");
        });
    }
    promo->setActive(false);
    // The advert manager shows the button once it has an app to promote.
    Component* ads = SceneLink::find("AdvertisementsManager");
    if (ads && SceneLink::hasOp(ads, "SetCrossPromoButton"))
        SceneLink::call(ads, "SetCrossPromoButton", {promo->path()});
}

void RoomUIManager::wireButton(Ref<GameObject>& field, const std::string& group,
                               const std::string& name, void (RoomUIManager::*own)(),
                               const char* controllerOp) {
    GameObject* g = navButtonsCanvas ? navButtonsCanvas->findChild(group + "/" + name) : nullptr;
    if (!g) {
        Log::line("RoomUIManager: the room interface has no button \"" + group + "/" + name +
                  "\".");
        return;
    }
    field = g;
    Button* b = g->getComponent<Button>();
    if (!b) {
        Log::line("RoomUIManager: \"" + g->path() + "\" is not a button.");
        return;
    }
    if (own) {
        b->onClick.addListener([this, own] { (this->*own)(); });
    } else {
        std::string op = controllerOp;
        b->onClick.addListener([op] {
            AnimationHandler* controller = RoomParts::controller();
            if (!controller || !controller->callOperation(op))
                Log::line("RoomUIManager: no AnimationHandler in the room to " + op + ".");
        });
    }
}

void RoomUIManager::wireButtons() {
    using R = RoomUIManager;
    const std::string rooms = "RoomButtons", anims = "Charachter Animations";
    wireButton(btnMainroom, rooms, "Button - Main", &R::loadMainRoom, nullptr);
    wireButton(btnBathroom, rooms, "Button - Bathroom", &R::loadBathRoom, nullptr);
    wireButton(btnBedroom, rooms, "Button - Bedroom", &R::loadBedRoom, nullptr);
    wireButton(btnGym, rooms, "Button - Gym", &R::loadGym, nullptr);
    if (btnGym) gymLock = btnGym->findChild("Lock Indicator");
    wireButton(btnPlayroom, rooms, "Button - Playground", &R::loadPlayRoom, nullptr);
    if (btnPlayroom) playGroundLock = btnPlayroom->findChild("Lock Indicator");
    wireButton(btnBack, "BackButton", "Button - Back", &R::Back, nullptr);
    wireButton(btnCoins, "OtherButtons", "Button - Coins", &R::showCoinsPanel, nullptr);
    wireButton(btnMiniGames, anims, "Button - MiniGames", &R::showMiniGames, nullptr);
    wireButton(btnAnimationOne, anims, "Button - Animation 1", nullptr, "Dance");
    wireButton(btnAnimationTwo, anims, "Button - Animation 2", nullptr, "Fart");

    struct Offer {
        bool R::*flag;
        Ref<GameObject> R::*button;
        Ref<GameObject> R::*lock;
        const char* name;
        const char* op;
    };
    static const Offer offers[] = {
        {&R::DoIHaveDrums, &R::btnAnimationDrums, &R::animationDrumsLock, "Drums", "PlayDrums"},
        {&R::DoIHaveSynthesizer, &R::btnAnimationSynthesizer, &R::animationSynthesizerLock,
         "Synthesizer", "PlaySynthesizer"},
        {&R::DoIHaveViolin, &R::btnAnimationViolin, &R::animationViolinLock, "Violin",
         "PlayViolin"},
        {&R::DoIHaveGuitar, &R::btnAnimationGuitar, &R::animationGuitarLock, "Guitar",
         "PlayGuitar"},
        {&R::DoIHaveTrumpet, &R::btnAnimationTrumpet, &R::animationTrumpetLock, "Trumpet",
         "PlayTrumpet"},
        {&R::DoIHaveWhistle, &R::btnAnimationWhistle, &R::animationWhistleLock, "Whistle",
         "PlayWhistle"},
        {&R::DoIHaveHarp, &R::btnAnimationHarp, &R::animationHarpLock, "Harp", "PlayHarp"},
        {&R::DoIHavePiano, &R::btnAnimationPiano, &R::animationPianoLock, "Piano", "PlayPiano"},
        {&R::DoIHaveSaxophone, &R::btnAnimationSaxophone, &R::animationSaxophoneLock, "Saxophone",
         "PlaySaxophone"},
        {&R::DoIHaveXylophone, &R::btnAnimationXylophone, &R::animationXylophoneLock, "Xylophone",
         "PlayXylophone"},
        {&R::DoIHaveMixer, &R::btnAnimationMixer, &R::animationMixerLock, "Mixer", "PlayMixer"},
        {&R::DoIHaveFlute, &R::btnAnimationFlute, &R::animationFluteLock, "Flute", "PlayFlute"},
        {&R::DoIHaveBalaphone, &R::btnAnimationBalaphone, &R::animationBalaphoneLock, "Balaphone",
         "PlayBalaphone"},
        {&R::DoISing, &R::btnAnimationSing, &R::animationSingLock, "Sing", "Sing"},
    };
    std::vector<GameObject*> shown;
    for (const Offer& o : offers) {
        if (!(this->*o.flag)) continue;
        Ref<GameObject>& button = this->*o.button;
        wireButton(button, anims, std::string("Button - Animation ") + o.name, nullptr, o.op);
        if (!button) continue;
        this->*o.lock = button->findChild("Lock Indicator");
        button->setActive(true);
        shown.push_back(button.get());
    }
    // The template stacks every performance button on the bar's middle place; the offered ones
    // are spread from there, side by side and centred, so the bar has no gaps.
    if (shown.empty()) return;
    auto* first = shown.front()->getComponent<RectTransform>();
    if (!first) return;
    const Vec2 middle = first->anchoredPosition;
    const float centre = static_cast<float>(shown.size() - 1) / 2.0f;
    for (size_t i = 0; i < shown.size(); ++i)
        if (auto* rt = shown[i]->getComponent<RectTransform>())
            rt->anchoredPosition = middle + instrumentBarStep * (static_cast<float>(i) - centre);
}

void RoomUIManager::hideOwnedLocks() {
    auto hideIfOwned = [](const std::string& key, Ref<GameObject>& lock) {
        if (lock && PlayerPrefs::HasKey(key)) lock->setActive(false);
    };
    hideIfOwned(Scenes::GYM_ROOM, gymLock);
    hideIfOwned(Scenes::PLAYGROUND_ROOM, playGroundLock);
    for (const std::string* key :
         {&Constants::ANIMATION_DRUMS, &Constants::ANIMATION_SYNTHESIZER,
          &Constants::ANIMATION_VIOLIN, &Constants::ANIMATION_GUITAR, &Constants::ANIMATION_TRUMPET,
          &Constants::ANIMATION_WHISTLE, &Constants::ANIMATION_HARP, &Constants::ANIMATION_PIANO,
          &Constants::ANIMATION_SAXOPHONE, &Constants::ANIMATION_XYLOPHONE,
          &Constants::ANIMATION_MIXER, &Constants::ANIMATION_BALAPHONE, &Constants::ANIMATION_FLUTE,
          &Constants::ANIMATION_SING})
        hideIfOwned(*key, lockOf(*item(*key)));
}

void RoomUIManager::highlightCurrentRoom() {
    const std::string scene = SceneManager::get().activeSceneName();
    const struct {
        const std::string& room;
        Ref<GameObject>& button;
        const std::shared_ptr<Sprite>& picture;
    } rooms[] = {
        {Scenes::MAIN_ROOM, btnMainroom, spriteMainroomAlt},
        {Scenes::BATH_ROOM, btnBathroom, spriteBathroomAlt},
        {Scenes::BED_ROOM, btnBedroom, spriteBedroomAlt},
        {Scenes::PLAYGROUND_ROOM, btnPlayroom, spritePlayroomAlt},
        {Scenes::GYM_ROOM, btnGym, spriteGymAlt},
    };
    for (const auto& r : rooms) {
        if (r.room != scene || !r.button) continue;
        if (Image* img = r.button->getComponent<Image>()) img->overrideSprite = r.picture;
    }
}

void RoomUIManager::showCoins(Ref<GameObject>& text) {
    Text* t = text ? text->getComponent<Text>() : nullptr;
    if (!t) return;
    t->text = PlayerPrefs::HasKey(Constants::MY_COINS)
                  ? std::to_string(PlayerPrefs::GetInt(Constants::MY_COINS))
                  : "0";
}

void RoomUIManager::RefreshCoins() {
    showCoins(moneyText);
}

// Purchases -----------------------------------------------------------------------------------

void RoomUIManager::showPopup(std::string myText, bool okCancelTrue) {
    if (PopupPanel::isOneOpen()) {
        Log::line("RoomUIManager: a pop-up is already shown; \"" + myText +
                  "\" is not stacked on it.");
        return;
    }
    GameObject* popup = instantiate("PopupCanvas");
    if (!popup) {
        Log::line("RoomUIManager: the template \"PopupCanvas\" could not be made; the message \"" +
                  myText + "\" is not shown.");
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
    popupPanel = panelObject;
    panel->show(myText, okCancelTrue);
}

void RoomUIManager::BuyRoom() {
    const Item* it = item(roomClicked);
    if (!it) return;
    const int price = priceOf(*it);
    if (price < 0) {
        // balance - price would pay the player (or overflow): the scene's price is wrong.
        Log::line("RoomUIManager: the price of the " + std::string(it->word) + " is " +
                  std::to_string(price) +
                  "; a price must be 0 or more. The purchase is refused; fix the price in the "
                  "scene.");
        return;
    }
    const int balance = PlayerPrefs::GetInt(Constants::MY_COINS);
    // With 0 <= price <= balance the debit below cannot overflow.
    if (balance < price) {
        showPopup(it->room
                      ? std::string("You do not have enough coins to buy the room!")
                      : "You do not have enough coins to buy the " + std::string(it->word) + "!",
                  false);
        return;
    }
    // The debit and the ownership are written back together: nothing between these two lines
    // may save the store.
    PlayerPrefs::SetInt(Constants::MY_COINS, balance - price);
    PlayerPrefs::SetInt(*it->id, 1);
    showPopup(it->room ? std::string("Room Purchased Successfully..!")
                       : std::string(it->word) + " Purchased Successfully..!",
              false);
    if (Ref<GameObject>& lock = lockOf(*it)) lock->setActive(false);
    showCoins(moneyText);
}

// Navigation ----------------------------------------------------------------------------------

void RoomUIManager::fadeTo(const std::string& scene) {
    ScreenFader* fader = screenFader ? screenFader->getComponent<ScreenFader>() : nullptr;
    if (fader)
        startRoutine(fader->FadeToNewScene(scene), "FadeToNewScene");
    else
        SceneManager::get().loadScene(scene);
    if (AnimationHandler* controller = RoomParts::controller()) controller->suspendActions = false;
}

void RoomUIManager::loadMainRoom() {
    if (!isPanelOpen()) fadeTo(Scenes::MAIN_ROOM);
}
void RoomUIManager::loadBathRoom() {
    if (!isPanelOpen()) fadeTo(Scenes::BATH_ROOM);
}
void RoomUIManager::loadBedRoom() {
    if (!isPanelOpen()) fadeTo(Scenes::BED_ROOM);
}

void RoomUIManager::loadGym() {
    if (isPanelOpen()) return;
    if (PlayerPrefs::HasKey(Scenes::GYM_ROOM)) {
        fadeTo(Scenes::GYM_ROOM);
        return;
    }
    showPopup("Do you want to buy the Gym for " + std::to_string(gymCost) + " coins?", true);
    roomClicked = Scenes::GYM_ROOM;
}

void RoomUIManager::loadPlayRoom() {
    if (isPanelOpen()) return;
    if (PlayerPrefs::HasKey(Scenes::PLAYGROUND_ROOM)) {
        fadeTo(Scenes::PLAYGROUND_ROOM);
        return;
    }
    showPopup(
        "Do you want to buy the Playground room for " + std::to_string(playgroundCost) + " coins?",
        true);
    roomClicked = Scenes::PLAYGROUND_ROOM;
}

void RoomUIManager::Back() {
    if (!isPanelOpen()) SceneManager::get().loadScene(Scenes::MAIN_SCENE);
}

void RoomUIManager::update() {
    if (Input::getKeyDown(Key::Escape) && !isPanelOpen()) Back();
}

void RoomUIManager::showMiniGames() {
    const std::string here = SceneManager::get().activeSceneName();
    previousLoadedLevel = here;
    SceneManager::get().loadScene(Scenes::MINI_GAMES_SCENE);
    PlayerPrefs::SetString(Scenes::PREVIOUS_LOADED_LEVEL, here);
    PlayerPrefs::Save();
}

void RoomUIManager::showCoinsPanel() {
    previousLoadedLevel = SceneManager::get().activeSceneName();
    SceneManager::get().loadScene(Scenes::FREE_COINS_SCENE);
}

// The bedroom -----------------------------------------------------------------------------------

Light* RoomUIManager::light() const {
    return roomLight ? roomLight->getComponent<Light>() : nullptr;
}

float RoomUIManager::lightIntensity() const {
    const Light* l = light();
    return l ? l->intensity : 0;
}

void RoomUIManager::bedroomSetUp() {
    for (Ref<GameObject>* b :
         {&btnAnimationOne, &btnAnimationTwo, &btnAnimationDrums, &btnAnimationSynthesizer,
          &btnAnimationViolin, &btnAnimationGuitar, &btnAnimationTrumpet, &btnAnimationWhistle,
          &btnAnimationHarp, &btnAnimationPiano, &btnAnimationSaxophone, &btnAnimationXylophone,
          &btnAnimationMixer, &btnAnimationBalaphone, &btnAnimationFlute, &btnAnimationSing})
        if (*b) (*b)->setActive(false);
    auto under = [](const char* root, const char* path) -> GameObject* {
        GameObject* r = GameObject::find(root);
        GameObject* g = r ? r->findChild(path) : nullptr;
        if (!g)
            Log::line(std::string("RoomUIManager: the bedroom has no \"") + root + "/" + path +
                      "\".");
        return g;
    };
    bedBackground = under("BackgroundCanvas", "Background");
    bedBack = under("BackgroundCanvas", "Bed/BedTop");
    bedFront = under("BedBottomCanvas", "BedBottom");
    btnLightOnOff = under("RoomSpecificCanvas", "Button - LightToggleButton");
    if (Button* b = btnLightOnOff ? btnLightOnOff->getComponent<Button>() : nullptr)
        b->onClick.addListener([this] { LightOnOff(); });
    if (!light())
        Log::line(
            "RoomUIManager: the bedroom's roomLight has no Light; the light switch does nothing.");
    if (RoomParts::soundOn())
        if (AudioSource* ambient = RoomParts::cameraAudio()) ambient->Play();
}

void RoomUIManager::LightOnOff() {
    Light* l = light();
    if (!l) return;
    AnimationHandler* controller = RoomParts::controller();
    DetectActions* touch = RoomParts::touch(myCharacter.get());
    if (l->intensity != 0) {
        l->intensity = 0;
        if (touch) touch->MakeItSleep();
        if (controller) controller->turnOnBlinkingStars();
        RoomParts::activateCharger();
    } else {
        l->intensity = 0.5f;
        if (controller) controller->turnOffBlinkingStars();
        RoomParts::wakeInBed(myCharacter.get(), controller, touch);
        RoomParts::deactivateCharger();
        if (touch) touch->CancelSleepInvoke();
    }
    ChangeLightSprites();
}

void RoomUIManager::ChangeLightSprites() {
    const bool dark = lightIntensity() < 0.2f;
    const float grey = 112.0f / 255.0f;
    const Color tint = dark ? Color{grey, grey, grey, 1} : Color::white();
    for (Ref<GameObject>* g : {&bedBackground, &bedBack, &bedFront})
        if (*g)
            if (Graphic* gr = (*g)->getComponent<Graphic>()) gr->color = tint;
    if (Image* img = btnLightOnOff ? btnLightOnOff->getComponent<Image>() : nullptr)
        img->overrideSprite = dark ? spriteLightOn : spriteLightOff;
}

}  // namespace cubby
