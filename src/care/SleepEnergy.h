// The bedroom's sleep-energy bar: while the pet sleeps in the dark the bar fills by 0.5 every
// 0.1 s (at least 20 s from empty to full) and a bonus coin appears when it is full; switching
// the light back on empties and hides it. The coin's own animation makes the collect button
// usable and adds the coins.
#pragma once

#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class Image;
class Button;

class SleepEnergy : public Component {
  public:
    static inline Ref<SleepEnergy> instance;

    /// Charge, 0 to 100.
    float energyValue = 0;
    /// The bar's holder, shown while charging.
    Ref<GameObject> energyHolder;
    /// The filled bar; its fill amount is energyValue / 100.
    Ref<Image> energyAmount;
    Ref<GameObject> bonusCoin;
    Ref<GameObject> bonusText;
    Ref<Button> button_CollectCoins;

    void ActivateEnergyCharger();
    void DeactivateEnergyCharger();
    /// Fills the bar step by step and shows the coin when it is full.
    Routine Charger();

    void start() override;

  private:
    void showFill();
};

}  // namespace cubby
