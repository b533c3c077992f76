// The coin panel of the free-coins scene: it shows the balance, and while it is enabled the
// class-wide flag keeps the rooms' buttons, the back key and the pet aside.
#pragma once

#include "platform/scene.h"

namespace cubby {

class Text;

class CoinsPanel : public Component {
  public:
    static inline Ref<CoinsPanel> instance;
    static inline bool isCoinsPanelActive = false;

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
