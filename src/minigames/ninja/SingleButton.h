// Every button of the ninja garden but the title's quit button: a picture with a collider that
// darkens while pressed and acts by its object's name when released over it. A button whose
// picture is hidden does nothing, except the four sound and music switches, which stay live.
#pragma once

#include <string>

#include "platform/scene.h"

namespace cubby {

class SingleButton : public Component {
  public:
    Color colorPushed = {0.8f, 0.8f, 0.8f, 1};
    Color originalColor;
    Ref<GameObject> btnSoundOn, btnSoundOff, btnMusicOn, btnMusicOff;
    bool clickable = false;
    /// Where "btn-moreApps" leads (the maker's page in the app store).
    std::string moreAppsUrl;

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onPointerUpAsButton() override;

    /// What a release over the button does, by its name (the runner can call it too).
    void act();

  private:
    void setColor(Color c);
    void showSwitches();
};

}  // namespace cubby
