/*
 * Turns the score and mode that the finished game left in MenuScene's statics into a stored best
 * score, coins and texts. awake counts the game and sets the back key; start then reads the
 * statics, so they must still hold that game's values when this scene opens.
 */
#include "minigames/ninja/GameOverScene.h"

#include "catalogue/Wallet.h"
#include "minigames/ninja/Levels.h"
#include "minigames/ninja/MenuScene.h"
#include "minigames/ninja/NinjaMode.h"
#include "minigames/ninja/NinjaStage.h"
#include "platform/language.h"
#include "platform/store.h"

namespace cubby {

CUBBY_COMPONENT(GameOverScene) {
    b.field("textScore", &GameOverScene::textScore);
    b.field("textBest", &GameOverScene::textBest);
    b.field("textCoins", &GameOverScene::textCoins);
    b.field("scoreNum", &GameOverScene::scoreNum);
    b.field("bestNum", &GameOverScene::bestNum);
    b.field("numberOfDeaths", &GameOverScene::numberOfDeaths);
}

// Any number other than 2 or 4 shares the key of mode 1.
const char* GameOverScene::bestKey(int modeNum) {
    switch (modeNum) {
        case 2:
            return "best2";
        case 4:
            return "best4";
        default:
            return "best1";
    }
}

void GameOverScene::awake() {
    backRule_.set(
        this,
        [] {
            NinjaStage::askForInterstitial();
            SceneManager::get().loadScene(Levels::Menu);
        },
        "the ninja results go to the ninja title");
    // Counted once per opening of this scene, whatever the mode; with nothing stored the first
    // game gives 1.
    numberOfDeaths = PlayerPrefs::GetInt("Number_Of_Deaths", 0) + 1;
    PlayerPrefs::SetInt("Number_Of_Deaths", numberOfDeaths);
    PlayerPrefs::Save();
}

void GameOverScene::start() {
    NinjaStage::enterLandscape();
    textScore = GameObject::find("TextScore");
    textBest = GameObject::find("TextBest");
    scoreNum = MenuScene::scoreNum;
    const char* key = bestKey(MenuScene::modeNum);
    bestNum = PlayerPrefs::GetInt(key, 0);
    // An equal score, such as 40 against 40, writes nothing.
    if (bestNum < scoreNum) {
        bestNum = scoreNum;
        PlayerPrefs::SetInt(key, bestNum);
    }
    NinjaMode::setText(
        textScore, Language::text("ninja results score", {{"score", std::to_string(scoreNum)}}));
    NinjaMode::setText(textBest,
                       Language::text("ninja results best", {{"score", std::to_string(bestNum)}}));
    // Whole division drops the rest: 37 points ask for 3 coins, 9 points for none. The text below
    // shows what credit returns, not the amount asked for.
    const int won = Wallet::credit(scoreNum / 10, "the ninja's result", {.onlyToABalance = true});
    textCoins = GameObject::find("TextCoins");
    NinjaMode::setText(textCoins, "+" + std::to_string(won));
    if (GameObject* reasons = GameObject::find("Reasons"))
        if (GameObject* r = reasons->findChild("Reason" + std::to_string(MenuScene::modeNum)))
            r->setActive(true);
}

void GameOverScene::onDestroy() {
    NinjaStage::leaveScene();
}

}  // namespace cubby
