#include "minigames/fairy/ExitPointScript.h"

namespace cubby {

// Registers the component with no fields and no operations.
CUBBY_COMPONENT(ExitPointScript) {}

}  // namespace cubby
