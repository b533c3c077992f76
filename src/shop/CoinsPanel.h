// The coin panel of the free-coins scene: it shows the balance, and while it is enabled the
// class-wide flag keeps the rooms' buttons, the back key and the pet aside.
#pragma once

#include "catalogue/CoinCounter.h"
#include "platform/scene.h"
#include "room/RoomHolds.h"

namespace cubby {

class CoinsPanel : public Component {
  public:
    static inline Ref<CoinsPanel> instance;
    /// The flag lives in the room's holds, which every part of a room reads.
    static inline bool& isCoinsPanelActive = RoomHolds::coinsPanelActive;

    Ref<GameObject> freeCoinsPanel;
    Ref<GameObject> purchaseCoinsPanel;

    /// Shows the stored balance (0 when there is none).
    void refreshNovci();
    /// Turns to the second page.
    void purchaseButton();

    void start() override;
    void onEnable() override;
    void onDisable() override;

  private:
    CoinCounter counter_;  // the balance text "Novci" under the child "Money"
};

}  // namespace cubby
