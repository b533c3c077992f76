// The game-wide sound switch outside the mini-games: the saved integer "Sound". It is on exactly
// when that reads 1, so a store where the title scene never ran (the key absent) stays silent.
// Ask at the moment of playing; the title scene's toggle may have changed it since.
#pragma once

#include <string>

namespace cubby {

class SoundSwitch {
  public:
    /// The saved key: 1 on, 0 off.
    static const std::string KEY;

    static bool isOn();
};

}  // namespace cubby
