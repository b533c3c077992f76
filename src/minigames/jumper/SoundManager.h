// The jumping game's effect player: numbered clips played once, on top of each other, through
// the audio source on its own object (0 bounce, 1 flight, 2 tile breaks, 3 pick-up, 4 bounce
// in spring boots).
#pragma once

#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"

namespace cubby {

class SoundManager : public Component {
  public:
    std::vector<std::shared_ptr<AudioClip>> sfx;

    void setVolume(float value);
    void playSFX(int id);
    void stopSFX();

  private:
    AudioSource* source() const;
};

}  // namespace cubby
