// The free-coins scene's controller: a rewarded-video button, a button to the mini-games hub
// and a back button. The room the player came from is loaded in the background from the first
// frame and only let in when back is pressed, so going back is instant.
#pragma once

#include <memory>

#include "platform/input.h"
#include "platform/scene.h"

namespace cubby {

class FreeCoins : public Component {
  public:
    /// The background load of the room to go back to, held back until back is pressed.
    std::shared_ptr<AsyncOperation> async;

    void OnButton_FreeCoinsAd1();
    void OnButton_FreeCoinsMiniGames();
    void OnButton_Back();
    void RefreshCoinsCount();

    /// The scene back leads to: the room left for this scene, or the main room.
    static std::string returnScene();

    void awake() override;
    void start() override;

  private:
    std::string returnTo_;
    /// Back is the back button (a rewarded video on the screen takes it first).
    BackKey::Screen backRule_;
};

}  // namespace cubby
