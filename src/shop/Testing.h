// The developer's test panel: buttons that wipe the saved game, fill the purse and open the
// wardrobe. It is placed only in development scenes; no player-facing button leads there.
// Its object stays across scene loads so it can be used in every room.
#pragma once

#include "platform/scene.h"

namespace cubby {

class Testing : public Component {
  public:
    void ResetSavedData();
    void LotsOfCoins();
    void Add100();
    void OnButton_BearMaterial();

    void start() override;
};

}  // namespace cubby
