/*
 * Runs the pop-up card from its message to its answer. Enabling lists the card, raises the shared
 * flag and takes the back key; show() picks the button group and text, and start() then adds
 * pictures that fit the item clicked in the shop or wardrobe. Each answer goes through
 * closeWholePopup(), and leave() undoes the enabling when the card is disabled or destroyed.
 * Several cards can be listed at once, so the flag follows the list and not a single card.
 */
#include "shop/PopupPanel.h"

#include <cmath>

#include "care/ChoseTextureButtons.h"
#include "catalogue/Constants.h"
#include "catalogue/Scenes.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "room/Popups.h"
#include "shop/RoomNavigation.h"
#include "shop/RoomUIManager.h"
#include "shop/SceneLink.h"

namespace cubby {

CUBBY_COMPONENT(PopupPanel) {
    b.staticField("isPopupPanelActive", &PopupPanel::isPopupPanelActive);
    b.field("okCancelGroup", &PopupPanel::okCancelGroup);
    b.field("okGroup", &PopupPanel::okGroup);
    b.field("labelText", &PopupPanel::labelText);
    b.field("offerGroup", &PopupPanel::offerGroup);
    b.field("offerPicture", &PopupPanel::offerPicture);
    b.field("offerPrice", &PopupPanel::offerPrice);
    b.field("boughtGroup", &PopupPanel::boughtGroup);
    b.field("boughtPicture", &PopupPanel::boughtPicture);
    b.field("moreCoinsGroup", &PopupPanel::moreCoinsGroup);
    b.op("BuyRoom", &PopupPanel::BuyRoom);
    b.op("Cancel", &PopupPanel::Cancel);
    b.op("OnButton_MoreCoins", &PopupPanel::OnButton_MoreCoins);
}

// The card as the parts below the shop reach it (room/Popups.h).
[[maybe_unused]] static const bool cubbyPopupsReachable = [] {
    // Runs during static initialisation, so the hooks are set without a call from the shop; the
    // bool exists only to trigger it.
    Popups::oneOpen = &PopupPanel::isOneOpen;
    Popups::show = [](GameObject* panel, const std::string& text, bool question) {
        auto* p = panel ? panel->getComponent<PopupPanel>() : nullptr;
        if (p) p->show(text, question);
        return p != nullptr;
    };
    return true;
}();

// Built on first use, so it does not depend on the order in which static objects are set up.
std::vector<Ref<PopupPanel>>& PopupPanel::shown() {
    static std::vector<Ref<PopupPanel>> v;
    return v;
}

// A closing card stays listed until it is disabled or destroyed, but no longer counts here. This
// lets a following card take its place, while isPopupPanelActive still holds the room.
bool PopupPanel::isOneOpen() {
    for (const Ref<PopupPanel>& p : shown())
        if (p && !p->closing_ && p->isActiveAndEnabled()) return true;
    return false;
}

void PopupPanel::onEnable() {
    closing_ = false;
    shown().push_back(Ref<PopupPanel>(this));
    isPopupPanelActive = true;
    backLayer_.open(
        this, [this] { Cancel(); }, "the pop-up");
}

// Called on disabling and again on destruction, so it must bear repeating. It also drops dead
// references; with two cards listed, the flag stays up when the first leaves.
void PopupPanel::leave() {
    backLayer_.close();
    std::erase_if(shown(), [this](const Ref<PopupPanel>& p) { return !p || p.get() == this; });
    isPopupPanelActive = !shown().empty();
}

void PopupPanel::onDisable() {
    leave();
}
void PopupPanel::onDestroy() {
    leave();
}

void PopupPanel::start() {
    // The room names the item after the pop-up is made, so the pictures wait for the first
    // frame.
    showPictures();
}

namespace {
// The override comes first because it is the picture the button currently displays.
std::shared_ptr<Sprite> pictureOf(GameObject* button) {
    Image* image = button ? button->getComponent<Image>() : nullptr;
    if (!image) return nullptr;
    return image->overrideSprite ? image->overrideSprite : image->sprite;
}
void setPicture(const Ref<Image>& target, std::shared_ptr<Sprite> picture) {
    if (Image* image = target.get()) {
        image->sprite = std::move(picture);
        // With no picture the whole image object is hidden, so no blank square is left.
        image->gameObject()->setActive(image->sprite != nullptr);
    }
}
}  // namespace

// Fills the offer from whichever shop the scene has. False means that no known item was clicked,
// and the card then keeps to its text.
bool PopupPanel::offerOnCard(Offer& out) {
    if (SceneManager::get().activeSceneName() == Scenes::TEXTURE_SCENE) {
        ChoseTextureButtons* wardrobe = ChoseTextureButtons::instance.get();
        // In the wardrobe only TEXTURE_1 has an offer to show; another choice leaves the card
        // without pictures.
        if (!wardrobe || wardrobe->roomClicked != Constants::TEXTURE_1) return false;
        out.picture = wardrobe->lookPicture(1);
        out.price = wardrobe->texture1Cost;
        out.owned = PlayerPrefs::HasKey(Constants::TEXTURE_1);
        return true;
    }
    RoomUIManager* shop = RoomUIManager::instance.get();
    RoomUIManager::Offer offer;
    if (!shop || !shop->offerOf(shop->roomClicked, offer)) return false;
    out.picture = pictureOf(offer.button);
    out.price = offer.price;
    out.owned = offer.owned;
    return true;
}

void PopupPanel::showPictures() {
    Offer offer;
    if (!offerOnCard(offer)) return;
    // Reads back which group show() switched on, so show() must have run before start(). A
    // question shows picture and price; a plain message shows the item if it is owned, and
    // otherwise the way to more coins.
    const bool question = okCancelGroup && okCancelGroup->activeSelf();
    if (question) {
        setPicture(offerPicture, offer.picture);
        if (Text* price = offerPrice.get()) price->text = std::to_string(offer.price);
        if (GameObject* g = offerGroup.get()) g->setActive(true);
    } else if (offer.owned) {
        setPicture(boughtPicture, offer.picture);
        // setPicture() may have hidden an empty picture, so its frame is shown only when there is
        // a sprite.
        if (GameObject* g = boughtGroup.get()) g->setActive(boughtPicture && boughtPicture->sprite);
    } else if (GameObject* g = moreCoinsGroup.get()) {
        g->setActive(true);
    }
}

void PopupPanel::update() {
    // The way to more coins beats gently, so it reads as a button, not a picture.
    GameObject* more = moreCoinsGroup.get();
    if (!more || !more->activeSelf()) return;
    pulse_ += Time::deltaTime();
    // The scale swings between 0.93 and 1.07, one beat in about 1.26 s.
    float s = 1 + 0.07f * std::sin(pulse_ * 5.0f);
    more->transform.localScale = {s, s, 1};
}

// A missing group and a missing label are logged separately, so the card still shows whichever
// part it has.
void PopupPanel::show(const std::string& text, bool question) {
    GameObject* group = question ? okCancelGroup.get() : okGroup.get();
    if (group)
        group->setActive(true);
    else
        Log::line("PopupPanel on \"" + gameObject()->path() + "\" has no " +
                  (question ? "okCancelGroup" : "okGroup") + " to show.");
    if (Text* t = labelText.get())
        t->text = text;
    else
        Log::line("PopupPanel on \"" + gameObject()->path() + "\" has no labelText for \"" + text +
                  "\".");
}

void PopupPanel::closeWholePopup() {
    // Set before destroy(), so isOneOpen() stops counting this card at once, even if its object
    // lives on for a while.
    closing_ = true;
    backLayer_.close();
    // The panel sits inside the pop-up's root, so the parent goes with it; a panel without a
    // parent goes alone.
    GameObject* whole = gameObject()->parent() ? gameObject()->parent() : gameObject();
    destroy(whole);
}

void PopupPanel::Cancel() {
    closeWholePopup();
}

void PopupPanel::OnButton_MoreCoins() {
    // Closing comes first, so this card no longer counts as open when the coins panel is asked
    // for.
    closeWholePopup();
    RoomNavigation::showCoinsPanel();
}

void PopupPanel::BuyRoom() {
    // This question is on its way out: the shop's answer may take its place.
    closing_ = true;
    // The wardrobe is reached by component and operation name, the room shop by its type; both do
    // the buying themselves, and this card only passes on the answer.
    if (SceneManager::get().activeSceneName() == Scenes::TEXTURE_SCENE) {
        Component* wardrobe =
            SceneLink::on(GameObject::find("CanvasChoose"), "ChoseTextureButtons");
        if (!SceneLink::call(wardrobe, "BuyRoom"))
            Log::line(
                "PopupPanel: the wardrobe has no ChoseTextureButtons on \"CanvasChoose\" to buy "
                "with.");
    } else {
        GameObject* boss = GameObject::find("RoomBossObject");
        RoomUIManager* shop = boss ? boss->getComponent<RoomUIManager>() : nullptr;
        if (shop)
            shop->BuyRoom();
        else
            Log::line(
                "PopupPanel: this scene has no RoomUIManager on \"RoomBossObject\" to buy with.");
    }
    // Closes even when no shop was found, so the child is never left with a question that cannot
    // be answered.
    closeWholePopup();
}

}  // namespace cubby
