// A coin counter on screen: an interface text that shows the balance and keeps showing it as
// the balance changes. The rooms, the free-coins panel, the wardrobe and the information pop-up
// each keep one beside their text.
#pragma once

#include "catalogue/Wallet.h"
#include "platform/scene.h"

namespace cubby {

class CoinCounter {
  public:
    CoinCounter() = default;
    // It listens with its own address: it stays where it was made.
    CoinCounter(const CoinCounter&) = delete;
    CoinCounter& operator=(const CoinCounter&) = delete;

    /// The text on `textObject` shows the balance now and after every change, until this
    /// counter is destroyed or attached to another text. False (nothing attached) when the
    /// object is null or carries no interface text.
    bool attach(GameObject* textObject);
    /// Shows the balance once on the attached text.
    void refresh() const;
    /// Shows the balance once on the text of `textObject`; false when it has none.
    static bool show(GameObject* textObject);

  private:
    Ref<GameObject> text_;
    Wallet::Listening listening_;
};

}  // namespace cubby
