// The ninja garden's mode chooser: its own music, and the back key returns to the title.
#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace cubby {

class ModesScene : public Component {
  public:
    std::shared_ptr<AudioClip> musicClip;
    static inline Ref<AudioSource> musicSource;

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    BackKey::Screen backRule_;
};

}  // namespace cubby
