// Counts how often the player has left a jumping game by quitting, restarting or going back to
// its menu, over the whole app run: one counter object survives every scene load, and the copy
// each new load of the game brings along removes itself.
#pragma once

#include "platform/scene.h"

namespace cubby {

class EntryCounterScript : public Component {
  public:
    int myAwesomeCounter = 0;
    static inline Ref<EntryCounterScript> instanceRef;

    void incrementCounter();
    int getCounter();

    void awake() override;
};

}  // namespace cubby
