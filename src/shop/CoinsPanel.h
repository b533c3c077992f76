// The coin panel of the free-coins scene: it shows the balance, and while it is enabled the
// class-wide flag keeps the rooms' buttons, the back key and the pet aside.
#pragma once

#include "platform/scene.h"
#include "room/RoomHolds.h"

namespace cubby {

class Text;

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

    /// The balance text: "Novci" under the panel's child "Money".
    Text* balanceText() const;

    void start() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace cubby
