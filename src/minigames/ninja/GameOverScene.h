// The ninja garden's results: the score, the best score of the mode (stored), the count of
// finished games, and a coin for every ten points into the shared balance. Beside them, for
// those who cannot read, the coins won ("TextCoins", next to a coin) and the picture of why the
// mode ended: the child "Reason" + mode number of the object "Reasons" (too many got away, five
// bunnies, the time was up). Back is the menu button: the game's advert is asked for and the
// ninja title opens.
#pragma once

#include "platform/input.h"
#include "platform/scene.h"

namespace cubby {

class GameOverScene : public Component {
  public:
    Ref<GameObject> textScore;
    Ref<GameObject> textBest;
    /// The coins this game paid, "+2"; optional.
    Ref<GameObject> textCoins;
    int scoreNum = 0;
    int bestNum = 0;
    int numberOfDeaths = 0;

    void awake() override;
    void start() override;
    void onDestroy() override;

    /// The store key of the running mode's best score.
    static const char* bestKey(int modeNum);

  private:
    BackKey::Screen backRule_;
};

}  // namespace cubby
