// The mini-games hub's controller. The scene the player came from ("previousLoadedLevel" when
// it is a room, the title, the free-coins scene or the wardrobe; else the main room) loads in the
// background from the first frame; the four game buttons open their mini-game at once; close asks
// the advert manager for the hub's interstitial and lets the waiting scene in 0.22 s later. A
// mini-game that is not in this build says so in the log and the hub stays.
// Back is the close button (the "More games" panel and the grown-up gate over it take the key
// first).
#pragma once

#include <memory>
#include <string>

#include "platform/input.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class MiniGames : public Component {
  public:
    std::shared_ptr<AsyncOperation> async;

    void OnButton_MiniGame1();
    void OnButton_MiniGame2();
    void OnButton_MiniGame3();
    void OnButton_MiniGame4();
    void OnBuuton_OpenUrl(std::string url);
    void OnButton_Close();

    /// The scene close returns to: the stored "previousLoadedLevel" when it is a room, the
    /// title, the free-coins scene or the wardrobe, else the main room.
    static std::string returnScene();
    static bool isReturnScene(const std::string& scene);

    void awake() override;
    void start() override;

  private:
    Routine CloseRoutine();
    void open(const std::string& scene);
    std::string returnTo_;
    /// Close was pressed: a second press (or back) asks for no second advert.
    bool closing_ = false;
    BackKey::Screen backRule_;
};

}  // namespace cubby
