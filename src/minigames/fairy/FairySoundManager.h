// The fairy game's music and effects, with the game's own sound switch (the stored
// "FairySound", on unless it reads 0), independent of the house's.
#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace cubby {

class FairySoundManager : public Component {
  public:
    static inline Ref<FairySoundManager> instance;

    Ref<AudioSource> bgMusic;
    Ref<AudioSource> birdFly;
    Ref<AudioSource> winState;
    Ref<AudioSource> buttonSound;
    bool isSoundOn = true;
    std::shared_ptr<Sprite> soundSpriteOn;
    std::shared_ptr<Sprite> soundSpriteOff;
    Ref<Image> soundButton;

    void awake() override;
    void start() override;

    void ToggleSound();
    void PLayButtonSound();
    void PlayBirdFly();
    void PlayBirdLand();
    void PlayLevelComplete();
    /// Starts the music from its beginning (sound on only).
    void PlayBackgroundMusic();

  private:
    void showSwitch();
    void stopAll();
};

}  // namespace cubby
