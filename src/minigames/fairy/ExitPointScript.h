// Marks the fairy game's exit point below the view: the bird falling onto it ends the game and
// the nests it reaches as the camera climbs go away. It has no behaviour of its own.
#pragma once

#include "platform/scene.h"

namespace cubby {

class ExitPointScript : public Component {};

}  // namespace cubby
