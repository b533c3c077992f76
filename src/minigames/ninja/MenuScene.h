// The ninja garden's title scene, and the state the game's scenes share for as long as the app
// runs (never stored): the sound and music switches, the running mode, pause, game over and the
// score. Two characters pop up now and then for show.
#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class MenuScene : public Component {
  public:
    static inline bool soundOn = true;
    static inline bool musicOn = true;
    static inline Ref<AudioSource> musicSource;
    /// 1 normal, 2 hostage, 4 timer.
    static inline int modeNum = 1;
    static inline bool paused = false;
    static inline bool isGameOver = false;
    static inline int scoreNum = 0;

    std::shared_ptr<AudioClip> musicClip;
    Ref<GameObject> ninja1;
    Ref<GameObject> ninja2;

    void start() override;
    void onDestroy() override;
    /// Forever: after 1 to 3 whole seconds one of the two characters rises, in turn.
    Routine decorativeLoop();

    /// Back to the defaults (tests; the app never resets them).
    static void resetShared();
};

}  // namespace cubby
