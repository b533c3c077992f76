// The room props' animation-event hooks. For now only the flag the toilet flush raises: while its
// sound runs, the pet's voice loop counts every input as quiet so that Cubby does not repeat the
// flush.
#pragma once

#include "platform/scene.h"

namespace cubby {

class ExtraInteractions : public Component {
  public:
    /// A toilet flush sound is running.
    static inline bool stopSoundRecordingDueToFlush = false;
};

}  // namespace cubby
