/*
 * Keeps its counters and parts class-wide, so that a Ninja can report a hit or a miss without
 * holding the scene's component.
 */
#include "minigames/ninja/GameScene.h"

#include "minigames/ninja/MenuScene.h"
#include "platform/language.h"

namespace cubby {

CUBBY_COMPONENT(GameScene) {
    b.base<NinjaMode>();
    b.staticField("missesNum", &GameScene::missesNum);
}

void GameScene::updateScore() {
    ++MenuScene::scoreNum;
    setText(parts_.textScore,
            Language::text("ninja score", {{"score", std::to_string(MenuScene::scoreNum)}}));
}

void GameScene::updateMisses() {
    ++missesNum;
    setText(parts_.textCounter, Language::count("ninja misses", missesNum));
    // This only raises the flag: popNinjas ends on it and NinjaMode::update loads the results
    // scene.
    if (missesNum == 100) MenuScene::isGameOver = true;
}

void GameScene::showBlam(Vec2 pos) {
    blamAt(parts_, pos);
}

}  // namespace cubby
