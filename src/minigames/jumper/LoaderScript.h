// The jumping game's loading scene: it keeps the advert manager and the game's settings object
// alive across the load and opens the game after 3 seconds.
#pragma once

#include "platform/scene.h"

namespace cubby {

class LoaderScript : public Component {
  public:
    void startTheGame();

    void start() override;
};

}  // namespace cubby
