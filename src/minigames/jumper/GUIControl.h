// A plain pair of start and game-over panels for the jumping game, driven by touchable scene
// objects (ButtonListener) named "playBtn" and "restartBtn".
#pragma once

#include <string>

#include "platform/scene.h"

namespace cubby {

class GameManager;

class GUIControl : public Component {
  public:
    Ref<GameManager> Game;
    Ref<GameObject> StartPanel;
    Ref<GameObject> GameOverPanel;

    void showGameOverScreen();
    void Action(std::string nameOfButton);

    void start() override;
};

}  // namespace cubby
