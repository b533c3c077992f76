/*
 * Binds the two page links to their names in scene data.
 */
#include "minigames/jumper/GameDetails.h"

namespace cubby {

CUBBY_COMPONENT(GameDetails) {
    b.field("rateAppLink", &GameDetails::rateAppLink);
    b.field("moreAppsLink", &GameDetails::moreAppsLink);
}

}  // namespace cubby
