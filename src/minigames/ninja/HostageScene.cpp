/*
 * Routes each hit by its flag: true adds to MenuScene's shared score, false to this mode's hostage
 * count.
 */
#include "minigames/ninja/HostageScene.h"

#include "minigames/ninja/MenuScene.h"

namespace cubby {

CUBBY_COMPONENT(HostageScene) {
    b.base<NinjaMode>();
    b.staticField("hostagesNum", &HostageScene::hostagesNum);
}

void HostageScene::updateScore(bool positive) {
    if (positive) {
        ++MenuScene::scoreNum;
        setText(parts_.textScore, "Score: " + std::to_string(MenuScene::scoreNum));
        return;
    }
    ++hostagesNum;
    setText(parts_.textCounter, "Hostages: " + std::to_string(hostagesNum));
    // The flag is raised once, as the count goes from 4 to 5.
    if (hostagesNum == 5) MenuScene::isGameOver = true;
}

void HostageScene::showBlam(Vec2 pos) {
    blamAt(parts_, pos);
}

}  // namespace cubby
