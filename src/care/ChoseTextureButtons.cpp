/*
 * Runs the wardrobe: browsing the looks, wearing one, and buying the White Tiger. The arrows move
 * textureNumber and start a slide, and SetTexture dresses the model in that number's pictures.
 * Play either stores the choice and leaves, or asks about buying; BuyRoom handles the purchase,
 * using roomClicked to know what was asked. Two stored keys matter: TEXTURE_MATERIAL holds the
 * look worn, and the mere presence of TEXTURE_1 means the White Tiger is owned.
 */
#include "care/ChoseTextureButtons.h"

#include "catalogue/Constants.h"
#include "catalogue/Scenes.h"
#include "catalogue/Wallet.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "room/Popups.h"

namespace cubby {

CUBBY_COMPONENT(ChoseTextureButtons) {
    b.field("anim", &ChoseTextureButtons::anim);
    b.field("materialHolder", &ChoseTextureButtons::materialHolder);
    b.field("lockIndicatior", &ChoseTextureButtons::lockIndicatior);
    b.field("moneyText", &ChoseTextureButtons::moneyText);
    b.field("textureBody", &ChoseTextureButtons::textureBody);
    b.field("textureHead", &ChoseTextureButtons::textureHead);
    b.field("textureTail", &ChoseTextureButtons::textureTail);
    b.field("textureHair", &ChoseTextureButtons::textureHair);
    b.field("textureNumber", &ChoseTextureButtons::textureNumber);
    b.field("roomClicked", &ChoseTextureButtons::roomClicked);
    b.field("texture1Cost", &ChoseTextureButtons::texture1Cost);
    b.field("popupPanel", &ChoseTextureButtons::popupPanel);
    b.field("lookPictures", &ChoseTextureButtons::lookPictures);
    b.op("BuyRoom", &ChoseTextureButtons::BuyRoom);
    b.op("SetTexture", &ChoseTextureButtons::SetTexture);
    b.op("OnButtonLeftArrow", &ChoseTextureButtons::OnButtonLeftArrow);
    b.op("OnButtonRightArrow", &ChoseTextureButtons::OnButtonRightArrow);
    b.op("OnButton_Play", &ChoseTextureButtons::OnButton_Play);
    b.op("OnButton_DefaultTexture", &ChoseTextureButtons::OnButton_DefaultTexture);
    b.op("OnButton_Texture1", &ChoseTextureButtons::OnButton_Texture1);
    b.op("OnButton_Back", &ChoseTextureButtons::OnButton_Back);
    b.op("RefreshCoins", &ChoseTextureButtons::RefreshCoins);
    b.staticField("instance", &ChoseTextureButtons::instance);
}

// Returns null for an index outside the list. The sign is tested before the cast, which would turn
// -1 into a huge index.
std::shared_ptr<Sprite> ChoseTextureButtons::at(const std::vector<std::shared_ptr<Sprite>>& list,
                                                int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}

void ChoseTextureButtons::start() {
    // Both objects are found by name here, replacing whatever the registered fields held.
    lockIndicatior = GameObject::find("Lock Indicator");
    moneyText = GameObject::find("CoinsNumber");
    updateLock();
    coinCounter_.attach(moneyText.get());
    // From here on CharacterHolderScript can reach the wardrobe to unlock the arrows and change
    // the texture.
    instance = std::static_pointer_cast<ChoseTextureButtons>(shared_from_this());
    // Just a stored 1 changes the number; an absent key or another value leaves textureNumber as
    // it was.
    if (PlayerPrefs::GetInt(Constants::TEXTURE_MATERIAL) == 1) textureNumber = 1;
    SetTexture();
    // Repeated because textureNumber may have become 1 since the first call.
    updateLock();
}

void ChoseTextureButtons::awake() {
    backRule_.set(
        this, [this] { OnButton_Back(); }, "the wardrobe goes back to the main room");
}

// Look 1 shows the lock until its key exists, look 0 never does, and another number leaves the
// indicator unchanged.
void ChoseTextureButtons::updateLock() {
    GameObject* lock = lockIndicatior.get();
    if (!lock) return;
    if (textureNumber == 1)
        lock->setActive(!PlayerPrefs::HasKey(Constants::TEXTURE_1));
    else if (textureNumber == 0)
        lock->setActive(false);
}

void ChoseTextureButtons::RefreshCoins() {
    CoinCounter::show(moneyText.get());
}

void ChoseTextureButtons::SetTexture() {
    // The four lists are indexed separately, so one that is shorter than the others gives null for
    // its part alone.
    LookPictures look{at(textureBody, textureNumber), at(textureHead, textureNumber),
                      at(textureTail, textureNumber), at(textureHair, textureNumber)};
    CubbyLook::dress(materialHolder.get(), look);
}

// Steps back with wrap-around: with two looks, 0 goes to 1 and 1 to 0; with a single look it stays
// at 0. The model is not dressed here, since that waits for SetTexture.
void ChoseTextureButtons::OnButtonLeftArrow() {
    if (Animator* a = anim.get()) a->SetTrigger("SlideToRight");
    if (textureNumber > 0)
        --textureNumber;
    else if (lookCount() > 1)
        textureNumber = lookCount() - 1;
    updateLock();
}

void ChoseTextureButtons::OnButtonRightArrow() {
    if (Animator* a = anim.get()) a->SetTrigger("SlideToLeft");
    // With two looks 0 goes to 1, and from 1 the test 2 < 2 fails, so it returns to 0.
    if (textureNumber + 1 < lookCount())
        ++textureNumber;
    else
        textureNumber = 0;
    updateLock();
}

// Numbers other than 0 and 1 do nothing here.
void ChoseTextureButtons::OnButton_Play() {
    if (textureNumber == 1)
        OnButton_Texture1();
    else if (textureNumber == 0)
        OnButton_DefaultTexture();
}

void ChoseTextureButtons::OnButton_DefaultTexture() {
    PlayerPrefs::SetInt(Constants::TEXTURE_MATERIAL, 0);
    OnButton_Back();
}

void ChoseTextureButtons::OnButton_Texture1() {
    // Ownership is the key's presence; its value is not read.
    if (PlayerPrefs::HasKey(Constants::TEXTURE_1)) {
        PlayerPrefs::SetInt(Constants::TEXTURE_MATERIAL, 1);
        OnButton_Back();
        return;
    }
    showPopup(Language::count("buy item question", texture1Cost,
                              {{"item", Language::text("White Tiger")}}),
              true);
    // Remembers what the question was about, because BuyRoom is called without arguments.
    roomClicked = Constants::TEXTURE_1;
}

void ChoseTextureButtons::BuyRoom() {
    if (roomClicked != Constants::TEXTURE_1) return;
    // Payment comes before any stored change, so a refused debit leaves the look neither owned nor
    // worn.
    if (Wallet::debit(texture1Cost, "White Tiger") != Wallet::Debit::Paid) {
        showPopup(
            Language::text("not enough coins for item", {{"item", Language::text("White Tiger")}}),
            false);
        return;
    }
    // The counter heard the debit.
    PlayerPrefs::SetInt(Constants::TEXTURE_1, 1);
    showPopup(Language::text("item bought", {{"item", Language::text("White Tiger")}}), false);
    // Has to follow the writing of TEXTURE_1, whose presence updateLock tests to hide the lock.
    updateLock();
    // The bought look is stored as worn at once, but the player stays in the wardrobe.
    PlayerPrefs::SetInt(Constants::TEXTURE_MATERIAL, 1);
}

void ChoseTextureButtons::showPopup(const std::string& myText, bool okCancelTrue) {
    // One pop-up at a time: a question asked while another card is up is dropped.
    if (okCancelTrue && Popups::oneOpen && Popups::oneOpen()) return;
    GameObject* canvas = instantiate("PopupCanvas");
    GameObject* panel = canvas ? canvas->findChild("PopupPanel") : nullptr;
    // A null panel from a failed template is passed on as it is; if nothing can be shown, the log
    // keeps the message text.
    if (!Popups::show || !Popups::show(panel, myText, okCancelTrue)) {
        Log::line(
            "The wardrobe could not open its pop-up (no PopupCanvas template with a "
            "PopupPanel): \"" +
            myText + "\"");
        return;
    }
    // Set after a successful show, so a failure keeps the previous panel.
    popupPanel = panel;
}

// Stores nothing itself: leaving after browsing with the arrows alone keeps the look that was worn
// before.
void ChoseTextureButtons::OnButton_Back() {
    SceneManager::get().loadScene(Scenes::MAIN_ROOM);
}

}  // namespace cubby
