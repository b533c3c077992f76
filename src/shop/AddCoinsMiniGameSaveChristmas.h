// The coin award on the result screen of the mini-game made of scene content: when the screen
// comes up it reads the final score shown there and adds one coin for every 80 points to the
// balance, but only to a balance that already exists (a store the title scene never set up
// gets nothing).
#pragma once

#include <string>

#include "platform/scene.h"

namespace cubby {

class AddCoinsMiniGameSaveChristmas : public Component {
  public:
    /// The object whose 3D text shows the final score.
    Ref<GameObject> scoreObject;
    int score = 0;

    /// A whole decimal number, spaces around allowed; anything else, or a negative number, is 0.
    static int parseScore(const std::string& text);

    void onEnable() override;
};

}  // namespace cubby
