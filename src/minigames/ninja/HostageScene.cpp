/*
 * Sorts the hits that Ninja reports into points and hostages, with class-wide counters that need
 * no component at hand.
 */
#include "minigames/ninja/HostageScene.h"

#include "minigames/ninja/MenuScene.h"
#include "platform/language.h"

namespace cubby {

CUBBY_COMPONENT(HostageScene) {
    b.base<NinjaMode>();
    b.staticField("hostagesNum", &HostageScene::hostagesNum);
}

// Ninja::hit passes !isHostage(), so false means a bunny was hit and the score stays as it is.
void HostageScene::updateScore(bool positive) {
    if (positive) {
        ++MenuScene::scoreNum;
        setText(parts_.textScore,
                Language::text("ninja score", {{"score", std::to_string(MenuScene::scoreNum)}}));
        return;
    }
    ++hostagesNum;
    setText(parts_.textCounter, Language::count("ninja hostages hit", hostagesNum));
    if (hostagesNum == 5) MenuScene::isGameOver = true;
}

void HostageScene::showBlam(Vec2 pos) {
    blamAt(parts_, pos);
}

}  // namespace cubby
