// The alphabet TV of the pet's rooms: a touch starts a show in which the screen runs from "A" to
// "Z", one letter every 0.8 s, while the alphabet song plays; a second touch stops it. While
// the show runs, `tvOn` tells the pet's listen-and-repeat loop and its controller to hold off.
#pragma once

#include "engine/scene/Component.h"

namespace cubby {

class TvAlphabets : public Component {
  public:
    /// The show is running. The pet's controller clears it whenever a room opens.
    static inline bool tvOn = false;
};

}  // namespace cubby
