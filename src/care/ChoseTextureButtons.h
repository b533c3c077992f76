// The wardrobe ("Texture"): arrows slide between the honey look and the White Tiger, a lock
// marks a look not bought yet, play takes the look on show (buying the White Tiger first, for
// 500 coins, through the question pop-up) and returns to the main room. The arrows go round:
// left on the first look shows the last one and right on the last shows the first, so an arrow
// that looks pressable always shows another look.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "care/CubbyLook.h"
#include "catalogue/CoinCounter.h"
#include "platform/animation.h"
#include "platform/input.h"

namespace cubby {

class ChoseTextureButtons : public Component {
  public:
    static inline Ref<ChoseTextureButtons> instance;

    Ref<Animator> anim;
    /// The model the looks are shown on (a CubbyRig).
    Ref<GameObject> materialHolder;
    Ref<GameObject> lockIndicatior;
    Ref<GameObject> moneyText;
    std::vector<std::shared_ptr<Sprite>> textureBody, textureHead, textureTail, textureHair;
    int textureNumber = 0;
    std::string roomClicked;
    int texture1Cost = 500;
    Ref<GameObject> popupPanel;
    /// Each look as one picture of the whole pet, for the purchase cards.
    std::vector<std::shared_ptr<Sprite>> lookPictures;

    void awake() override;
    void start() override;

    void BuyRoom();
    void SetTexture();
    void OnButtonLeftArrow();
    void OnButtonRightArrow();
    void OnButton_Play();
    void OnButton_DefaultTexture();
    void OnButton_Texture1();
    void OnButton_Back();
    void RefreshCoins();
    void showPopup(const std::string& myText, bool okCancelTrue);

    int lookCount() const { return static_cast<int>(textureBody.size()); }
    /// The picture of look `i` (nullptr when the scene gave none).
    std::shared_ptr<Sprite> lookPicture(int i) const { return at(lookPictures, i); }

  private:
    void updateLock();
    CoinCounter coinCounter_;  // keeps `moneyText` showing the balance
    /// Back leaves for the main room (a pop-up over the wardrobe takes it first).
    BackKey::Screen backRule_;
    static std::shared_ptr<Sprite> at(const std::vector<std::shared_ptr<Sprite>>& list, int i);
};

}  // namespace cubby
