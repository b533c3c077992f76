/*
 * Runs the ninja mode that is played against a countdown. Once set up, it shows the starting
 * seconds and starts a routine that ends the game through MenuScene's shared flag, while hits
 * raise MenuScene's shared score.
 */
#include "minigames/ninja/TimerGameScene.h"

#include "minigames/ninja/MenuScene.h"
#include "platform/language.h"

namespace cubby {

CUBBY_COMPONENT(TimerGameScene) {
    b.base<NinjaMode>();
    b.field("textTime", &TimerGameScene::textTime);
    b.field("timeNum", &TimerGameScene::timeNum);
    b.op("countDownTimer", &TimerGameScene::countDownTimer);
}

void TimerGameScene::updateScore() {
    ++MenuScene::scoreNum;
    setText(parts_.textScore,
            Language::text("ninja score", {{"score", std::to_string(MenuScene::scoreNum)}}));
}

void TimerGameScene::showBlam(Vec2 pos) {
    blamAt(parts_, pos);
}

void TimerGameScene::afterSetUp() {
    textTime = parts_.textCounter;
    setText(textTime, Language::count("ninja seconds left", timeNum));
    startRoutine(countDownTimer(), "countDownTimer");
}

Routine TimerGameScene::countDownTimer() {
    while (timeNum > 0) {
        co_await seconds(1.0f);
        --timeNum;
        setText(textTime, Language::count("ninja seconds left", timeNum));
        // From timeNum 1, the last wait brings 0, the text shows it, and the loop ends with the
        // flag set.
        if (timeNum == 0) MenuScene::isGameOver = true;
    }
}

}  // namespace cubby
