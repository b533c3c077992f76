/*
 * Assembles a room from its templates and connects the pieces to the RoomUIManager. run() fixes
 * the order: later steps read references that earlier ones stored, so the interface must exist
 * before its buttons are wired, and the buttons before their locks are hidden. Presses are stored
 * as callbacks that lead back to the manager or look up the pet's controller when they fire.
 * offerPresent() stands apart from the rest and is also called when the app resumes.
 */
#include "shop/RoomSetUp.h"

#include <vector>

#include "catalogue/Scenes.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "room/DayPresent.h"
#include "shop/RoomNavigation.h"
#include "shop/RoomPurchases.h"
#include "shop/RoomUIManager.h"
#include "shop/SceneLink.h"

namespace cubby {
namespace {

void createCharacter(RoomUIManager& r) {
    GameObject* pet = instantiate("Character");
    if (!pet) {
        Log::line(
            "RoomUIManager: the template \"Character\" could not be made; the room has no pet.");
        return;
    }
    // Stored before the controller is looked up, so the context knows its pet even in a room
    // without a controller.
    r.context.pet = pet;
    AnimationHandler* controller = AnimationHandler::of(r.context);
    if (!controller) {
        Log::line("RoomUIManager: the room has no AnimationHandler to give the pet to.");
        return;
    }
    r.context.controller = controller;
    controller->myCharacter = pet;
    // A pet without its own touch component leaves the controller's present reference as it is.
    if (auto* touch = pet->getComponent<DetectActions>())
        controller->myCharacterDetectActions = touch;
    controller->rock = GameObject::find("Rock");
}

void createInterface(RoomUIManager& r) {
    GameObject* ui = instantiate("EpicBasicButtonCanvas");
    if (!ui) {
        Log::line(
            "RoomUIManager: the template \"EpicBasicButtonCanvas\" could not be made; the room "
            "has no buttons.");
        return;
    }
    r.navButtonsCanvas = ui;
    // The canvas comes from a template and cannot know this scene's camera, so it is given here;
    // null when the scene has no "Main Camera" with a Camera.
    if (Canvas* c = ui->getComponent<Canvas>()) {
        GameObject* cam = GameObject::find("Main Camera");
        c->worldCamera = cam ? cam->getComponent<Camera>() : nullptr;
    }
}

void wireCrossPromotion(RoomUIManager& r) {
    GameObject* promo = GameObject::find("CrossPromoButton");
    if (!promo) return;
    r.crossPromoButton = promo;
    if (Button* b = promo->getComponent<Button>()) {
        // The advert manager is looked up at each press rather than captured, so the button does
        // nothing when there is none at that moment.
        b->onClick.addListener([] {
            if (Component* ads = SceneLink::find("AdvertisementsManager"))
                SceneLink::call(ads, "OnButton_ShowCrossPromotionAd");
        });
    }
    // Hidden before the manager is told about the button. In the reverse order this line could
    // undo a show made during that call.
    promo->setActive(false);
    // The advert manager shows the button once it has an app to promote.
    Component* ads = SceneLink::find("AdvertisementsManager");
    if (ads && SceneLink::hasOp(ads, "SetCrossPromoButton"))
        SceneLink::call(ads, "SetCrossPromoButton", {promo->path()});
}

// Finds the button `group/name` under the room interface, keeps it in `field` and makes a press
// call `press`.
void wireButton(RoomUIManager& r, Ref<GameObject>& field, const std::string& group,
                const std::string& name, std::function<void()> press) {
    // A missing interface ends in the same log line as a missing button, so a room without its
    // canvas logs one line for each button it tries to wire.
    GameObject* g =
        r.navButtonsCanvas ? r.navButtonsCanvas->findChild(group + "/" + name) : nullptr;
    if (!g) {
        Log::line("RoomUIManager: the room interface has no button \"" + group + "/" + name +
                  "\".");
        return;
    }
    // Kept even if the object turns out to have no Button, so code that shows, hides or moves it
    // still finds it.
    field = g;
    Button* b = g->getComponent<Button>();
    if (!b) {
        Log::line("RoomUIManager: \"" + g->path() + "\" is not a button.");
        return;
    }
    b->onClick.addListener(std::move(press));
}

// A press that runs one of the controller's operations (the performances are its business).
std::function<void()> controllerOp(RoomUIManager& r, std::string op) {
    // Holds the context by reference and asks for the controller at press time, so a controller
    // set later is used. The context must outlive the button. An unknown operation is logged just
    // like a missing controller.
    return [&ctx = r.context, op] {
        AnimationHandler* controller = AnimationHandler::of(ctx);
        if (!controller || !controller->callOperation(op))
            Log::line("RoomUIManager: no AnimationHandler in the room to " + op + ".");
    };
}

void wireButtons(RoomUIManager& r) {
    using R = RoomUIManager;
    const std::string rooms = "RoomButtons", anims = "Charachter Animations";
    // Wraps a member function of the manager as a press callback; `r` is held by reference, `op`
    // by value.
    auto own = [&r](void (R::*op)()) { return [&r, op] { (r.*op)(); }; };
    for (const RoomRow& row : Rooms::all()) {
        RoomUIManager::RoomButton& b = r.bar(row.id);
        wireButton(r, b.button, rooms, row.button, [&r, &row] { r.open(row); });
        // Rooms that are not for sale keep an empty lock reference, and hideOwnedLocks skips them
        // too.
        if (row.forSale() && b.button) b.lock = b.button->findChild("Lock Indicator");
    }
    wireButton(r, r.btnBack, "BackButton", "Button - Back", own(&R::Back));
    wireButton(r, r.btnCoins, "OtherButtons", "Button - Coins", own(&R::showCoinsPanel));
    wireButton(r, r.btnMiniGames, anims, "Button - MiniGames", own(&R::showMiniGames));
    wireButton(r, r.btnAnimationOne, anims, "Button - Animation 1", controllerOp(r, "Dance"));
    wireButton(r, r.btnAnimationTwo, anims, "Button - Animation 2", controllerOp(r, "Fart"));

    // Collects the performance buttons in bar order; a button's position in this list decides its
    // place on the bar.
    std::vector<GameObject*> shown;
    for (InstrumentId id : Instruments::barOrder()) {
        const Instrument& in = Instruments::of(id);
        InstrumentOffer& offer = r.context.offer(id);
        // A performance this room does not offer is neither wired nor activated, and its button
        // reference is not filled here.
        if (!offer.offered) continue;
        wireButton(r, offer.button, anims, in.buttonName(), controllerOp(r, in.op));
        // wireButton leaves the reference empty when the template lacks the button, and the bar
        // then closes up over it.
        if (!offer.button) continue;
        offer.lock = offer.button->findChild("Lock Indicator");
        offer.button->setActive(true);
        shown.push_back(offer.button.get());
    }
    // The template stacks every performance button on the bar's middle place; the offered ones
    // are spread from there, side by side and centred, so the bar has no gaps.
    if (shown.empty()) return;
    auto* first = shown.front()->getComponent<RectTransform>();
    if (!first) return;
    // Copied before the loop, because the first pass moves this very button.
    const Vec2 middle = first->anchoredPosition;
    // Half the number of gaps. Three buttons give 1, so with a step of 104 they land at -104, 0
    // and 104 from the middle; four give 1.5 and land at -156, -52, 52 and 156. An empty list has
    // returned above, so the unsigned subtraction cannot wrap.
    const float centre = static_cast<float>(shown.size() - 1) / 2.0f;
    for (size_t i = 0; i < shown.size(); ++i)
        if (auto* rt = shown[i]->getComponent<RectTransform>())
            rt->anchoredPosition = middle + r.instrumentBarStep * (static_cast<float>(i) - centre);
}

// Only ever hides a badge. One whose key is not stored keeps the state the template gave it.
void hideOwnedLocks(RoomUIManager& r) {
    auto hideIfOwned = [](const std::string& key, Ref<GameObject>& lock) {
        if (lock && PlayerPrefs::HasKey(key)) lock->setActive(false);
    };
    for (const RoomRow& row : Rooms::all())
        if (row.forSale()) hideIfOwned(*row.scene, r.bar(row.id).lock);
    for (InstrumentId id : Instruments::barOrder())
        hideIfOwned(Instruments::of(id).key, r.context.offer(id).lock);
}

// No performances in the bedroom: the pet only sleeps and wakes there.
void bedroomSetUp(RoomUIManager& r) {
    // wireButtons has already activated the offered performance buttons, so hiding them has to
    // come after it.
    for (Ref<GameObject>* b : {&r.btnAnimationOne, &r.btnAnimationTwo})
        if (*b) (*b)->setActive(false);
    for (InstrumentOffer& offer : r.context.offers)
        if (offer.button) offer.button->setActive(false);
    r.bedroom.setUp(r.context, [&r] { r.LightOnOff(); });
}

void highlightCurrentRoom(RoomUIManager& r) {
    // Null when the open scene has no row in the room table; nothing is highlighted then.
    const RoomRow* here = RoomContext::row();
    if (!here) return;
    const RoomUIManager::RoomButton& b = r.bar(here->id);
    if (Image* img = b.button ? b.button->getComponent<Image>() : nullptr)
        img->overrideSprite = b.highlight;
}

}  // namespace

void RoomSetUp::run(RoomUIManager& r) {
    RoomUIManager::instance = &r;
    r.context.makeCurrent(&r);
    Screen::setOrientation(ScreenOrientation::Portrait);
    Screen::setSleepTimeout(Screen::kNeverSleep);
    // Comes before the controller steps further down, so the controller already holds the pet when
    // its bathroom buttons and sound player are set.
    createCharacter(r);
    // A flush pressed just before leaving the last room must not keep this one from listening.
    RoomHolds::flush = false;
    createInterface(r);
    if (GameObject* f = GameObject::find("ScreenFader"))
        r.screenFader = f;
    else
        Log::line(
            "RoomUIManager: the room has no object \"ScreenFader\"; room changes load at once.");
    wireCrossPromotion(r);
    if (AnimationHandler* controller = AnimationHandler::of(r.context)) {
        controller->findRefForAnimationButtonsInBathroom();
        // The pet's sounds go through the sound player the controller's template brings beside
        // it; a controller left without one is given it here.
        if (!controller->audioPlayingSource)
            if (auto* player = controller->getComponent<AudioSource>())
                controller->audioPlayingSource = player;
    }
    wireButtons(r);
    if (r.navButtonsCanvas) {
        if (GameObject* m = r.navButtonsCanvas->findChild("Money/CoinsNumber"))
            r.moneyText = m;
        else
            Log::line(
                "RoomUIManager: the room interface has no \"Money/CoinsNumber\" for the coin "
                "counter.");
    }
    // Needs the lock references that wireButtons has just filled; run earlier, it would find them
    // empty and hide nothing.
    hideOwnedLocks(r);
    // moneyText is still empty here if the interface or its counter was missing, and attach then
    // receives null.
    r.coinCounter.attach(r.moneyText.get());
    if (const RoomRow* here = RoomContext::row(); here && here->lightSwitch) bedroomSetUp(r);
    highlightCurrentRoom(r);
    // The first room of the day's first visit shows the present (once nothing else is up).
    offerPresent();
}

void RoomSetUp::offerPresent() {
    // Instantiated copies carry the "(Clone)" suffix, so this search finds a present made earlier
    // and keeps a second call, such as one after a pause, from adding another.
    if (!DayPresent::waiting() || GameObject::find("DailyPresent(Clone)")) return;
    if (!instantiate("DailyPresent"))
        Log::line("RoomUIManager: no template \"DailyPresent\"; the day's present waits.");
}

}  // namespace cubby
