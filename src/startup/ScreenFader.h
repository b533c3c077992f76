// The full-screen fade of every room: each room opens by fading its overlay from the scene's
// colour to clear, a room change fades to black and then loads the next room, and the pet's
// toilet visit fades out and in around itself. The overlay is the ScreenOverlay on the same
// object; the fade moves its colour a fraction fadeSpeed x frame time of the way to the target
// each frame, so it slows as it nears the target and stops at the 0.05 / 0.95 thresholds.
#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class ScreenOverlay;

class ScreenFader : public Component {
  public:
    /// Fraction of the remaining difference covered per second of game time.
    float fadeSpeed = 2;
    bool fadeToBlackFlag = false;
    bool fadeToClearFlag = false;

    /// Fades to black and loads `newScene` 1 s later, black or not yet. Run it as a routine of
    /// the caller (the room manager), so the load happens even if the fader is hidden.
    Routine FadeToNewScene(std::string newScene);
    Routine FadeOut();
    Routine FadeIn();
    void StartScene();
    /// One step of each fade (the per-frame step calls them).
    void FadeToClear();
    void FadeToBlack();

    /// The overlay this fader drives (made here when the scene forgot it).
    ScreenOverlay* overlay() const;

    void awake() override;
    void start() override;
    void update() override;

  private:
    void step(Color target);
    void setOverlayShown(bool shown);
    Ref<ScreenOverlay> overlay_;
};

}  // namespace cubby
