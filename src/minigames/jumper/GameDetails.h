// The jumping game's two store pages, on the scene object "GameSettings": the rate button's page
// and the more-apps button's page.
#pragma once

#include <string>

#include "platform/scene.h"

namespace cubby {

class GameDetails : public Component {
  public:
    std::string rateAppLink;
    std::string moreAppsLink;
};

}  // namespace cubby
