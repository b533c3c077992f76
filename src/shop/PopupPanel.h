// The pop-up card of the rooms and the wardrobe: a message with OK and cancel (a purchase
// question) or with one OK (an answer). It lives on "PopupPanel" inside the template
// "PopupCanvas". While any pop-up is shown the class-wide flag is up and the rooms' buttons,
// the back key and the pet stand aside. The flag stays up as long as any pop-up is on screen:
// when a purchase question closes under its answer, the answer still holds the room. Only one
// pop-up is open at a time: a new one is refused while another is shown and not closing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/scene.h"
#include "room/RoomHolds.h"

namespace cubby {

class Image;
class Sprite;
class Text;

class PopupPanel : public Component {
  public:
    /// The flag lives in the room's holds, which every part of a room reads.
    static inline bool& isPopupPanelActive = RoomHolds::popupPanelActive;

    /// The question form's OK and cancel, hidden in the template.
    Ref<GameObject> okCancelGroup;
    /// The message form's single button, hidden in the template.
    Ref<GameObject> okGroup;
    Ref<Text> labelText;

    // Pictures first, for a child who cannot read yet: the question shows what is offered and
    // its price beside a coin, a purchase shows what was bought, a refusal shows the coin
    // button's "+" picture, a button to the free coins. Hidden in the template. The rooms and
    // the wardrobe fill them alike.
    Ref<GameObject> offerGroup;
    Ref<Image> offerPicture;
    Ref<Text> offerPrice;
    Ref<GameObject> boughtGroup;
    Ref<Image> boughtPicture;
    Ref<GameObject> moreCoinsGroup;

    /// Confirms the purchase with the current scene's shop, then closes the pop-up.
    void BuyRoom();
    /// Closes the pop-up (the whole "PopupCanvas" copy).
    void Cancel();
    /// The refusal's way to more coins: closes the pop-up and opens the free coins, whose back
    /// returns to this scene.
    void OnButton_MoreCoins();

    /// Shows `text` in the question form (OK and cancel) or the message form (one button).
    void show(const std::string& text, bool question);

    /// A pop-up is shown and not already closing: another one would stack on it.
    static bool isOneOpen();

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void closeWholePopup();
    /// The pop-ups on screen (a closing one stays until the end of its frame).
    static std::vector<Ref<PopupPanel>>& shown();
    void leave();
    /// What the card is about, from the room's or the wardrobe's shop.
    struct Offer {
        std::shared_ptr<Sprite> picture;
        int price = 0;
        bool owned = false;
    };
    static bool offerOnCard(Offer& out);
    /// Shows the pictures of the item this pop-up is about.
    void showPictures();

    bool closing_ = false;
    float pulse_ = 0;  // seconds the way to more coins has been beating
    /// Back closes the newest pop-up (Cancel) and nothing under it.
    BackKey::Layer backLayer_;
};

}  // namespace cubby
