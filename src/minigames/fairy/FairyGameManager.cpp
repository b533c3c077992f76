/*
 * Runs the rounds of the game by swapping panels behind a cover that closes and opens again. The
 * button handlers set a group of flags, and the back key reads them to choose which handler to
 * call. OnPlay resets the round, but the clock and the height only start counting when the cover
 * begins to open. Nests are added above the last one during the climb, and GameComplete turns the
 * height on the display into the score, the record and the coins.
 */
#include "minigames/fairy/FairyGameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "catalogue/Wallet.h"
#include "minigames/fairy/Bird.h"
#include "minigames/fairy/FairySoundManager.h"
#include "minigames/fairy/MainCamera.h"
#include "minigames/fairy/Nest.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/store.h"
#include "shop/SceneLink.h"

namespace cubby {

CUBBY_COMPONENT(FairyGameManager) {
    b.field("bird", &FairyGameManager::bird);
    b.field("mainPanel", &FairyGameManager::mainPanel);
    b.field("instructionPanel", &FairyGameManager::instructionPanel);
    b.field("highScorePanel", &FairyGameManager::highScorePanel);
    b.field("backButton", &FairyGameManager::backButton);
    b.field("exitQuestion", &FairyGameManager::exitQuestion);
    b.field("gamePlayPanel", &FairyGameManager::gamePlayPanel);
    b.field("gamePlayUI", &FairyGameManager::gamePlayUI);
    b.field("gamePause", &FairyGameManager::gamePause);
    b.field("gameEndPanel", &FairyGameManager::gameEndPanel);
    b.field("timeValue", &FairyGameManager::timeValue);
    b.field("distanceValue", &FairyGameManager::distanceValue);
    b.field("scoreValue", &FairyGameManager::scoreValue);
    b.field("scoreValueEnd", &FairyGameManager::scoreValueEnd);
    b.field("scoreValueEndCurrent", &FairyGameManager::scoreValueEndCurrent);
    b.field("heightValueEnd", &FairyGameManager::heightValueEnd);
    b.field("coinsValueEnd", &FairyGameManager::coinsValueEnd);
    b.field("nest", &FairyGameManager::nest);
    b.field("FadeInFadeOutImage", &FairyGameManager::FadeInFadeOutImage);
    b.field("defaultList", &FairyGameManager::defaultList);
    b.field("isPrevNestStatic", &FairyGameManager::isPrevNestStatic);
    b.field("isGameRunning", &FairyGameManager::isGameRunning);
    b.field("starTime", &FairyGameManager::starTime);
    b.field("isGamePlay", &FairyGameManager::isGamePlay);
    b.field("isGamePaused", &FairyGameManager::isGamePaused);
    b.field("isInstructionOrHighScore", &FairyGameManager::isInstructionOrHighScore);
    b.field("isGameOver", &FairyGameManager::isGameOver);
    b.field("isFadding", &FairyGameManager::isFadding);
    b.field("bestHeight", &FairyGameManager::bestHeight);
    b.op("OnPlay", &FairyGameManager::OnPlay);
    b.op("OnInstruction", &FairyGameManager::OnInstruction);
    b.op("OnHighScore", &FairyGameManager::OnHighScore);
    b.op("OnBackToMain", &FairyGameManager::OnBackToMain);
    b.op("OnPause", &FairyGameManager::OnPause);
    b.op("OnContinue", &FairyGameManager::OnContinue);
    b.op("OnMenu", &FairyGameManager::OnMenu);
    b.op("OnReplay", &FairyGameManager::OnReplay);
    b.op("Restart", &FairyGameManager::Restart);
    b.op("ExitGameYes", &FairyGameManager::ExitGameYes);
    b.op("GoBackToGame", &FairyGameManager::GoBackToGame);
    b.op("GenerateNewNest", &FairyGameManager::GenerateNewNest);
    b.op("GameComplete", &FairyGameManager::GameComplete);
    b.staticField("instance", &FairyGameManager::instance);
}

namespace {

void show(GameObject* g, bool on) {
    if (g) g->setActive(on);
}

Vec3 cameraHome() {
    return {0, 0, -10};
}

void putCameraHome() {
    if (MainCamera* c = MainCamera::instance.get()) {
        // A rise still running could move the camera away again after it is put back.
        c->stopRoutine("rise");
        c->transform().setPosition(cameraHome());
    }
}

}  // namespace

void FairyGameManager::awake() {
    instance = std::static_pointer_cast<FairyGameManager>(shared_from_this());
    // GenerateNewNest measures from the last nest in this list, so it starts out with the default
    // ones.
    generatedNest = defaultList;
    setCover(0);
    backRule_.set(
        this, [this] { backKey(); }, "the fairy game's back");
}

void FairyGameManager::onDestroy() {
    // The time scale is global: leaving during a pause would otherwise keep the next scene at a
    // standstill.
    if (Time::timeScale() == 0) Time::setTimeScale(1);
}

// Cuts to two decimals instead of rounding, and %g drops trailing zeros: 12.349 becomes 1234, then
// "12.34", and 3.5 stays "3.5".
std::string FairyGameManager::heightText(float metres) {
    float cut = static_cast<float>(static_cast<int>(metres * 100)) / 100;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(cut));
    return buf;
}

// Shows whole seconds, cut and not rounded: 12.97 becomes 1297 and then "12 s".
std::string FairyGameManager::timeText(float seconds) {
    int hundredths = static_cast<int>(seconds * 100);
    return std::to_string(hundredths / 100) + " s";
}

// Ten points for each unit of height, cut to a whole number: "12.34" gives 123. Text that does not
// start with a number, or is not finite, gives 0, since such a value must not be cast to int.
int FairyGameManager::scoreOf(const std::string& text) {
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(v)) return 0;
    return static_cast<int>(v * 10);
}

bool FairyGameManager::isDefaultNest(const GameObject* g) const {
    for (const auto& d : defaultList)
        if (d.get() == g) return true;
    return false;
}

GameObject* FairyGameManager::pauseButton() const {
    return gamePlayUI ? gamePlayUI->findChild("Button") : nullptr;
}

void FairyGameManager::setCover(float alpha) {
    if (Image* img = FadeInFadeOutImage.get()) {
        Color c = img->color;
        // The fades step past their end, so values a little above 1 or below 0 do arrive here.
        c.a = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
        img->color = c;
    }
}

void FairyGameManager::update() {
    if (isGameRunning) {
        if (Text* t = timeValue.get())
            t->text = timeText(static_cast<float>(Time::time()) - starTime);
        // The climb counts where the bird perches; a flight that finds no nest, or a fall,
        // takes nothing back, so the display never shows less than the bird has climbed.
        if (Bird* b = bird ? bird->getComponent<Bird>() : nullptr; b && !b->isBirdMoving)
            bestHeight = std::max(bestHeight, bird->transform.position().y - b->initPos.y);
        // More than display: GameComplete reads the score back from this text.
        if (Text* d = distanceValue.get()) d->text = heightText(bestHeight);
    }
}

// The first flag that is set decides, and with none set the player is on the main panel and gets
// the exit question. Nothing happens during a fade, so two fades are not started over each other
// from here.
void FairyGameManager::backKey() {
    if (isFadding) return;
    if (isGamePlay)
        OnPause();
    else if (isGamePaused)
        OnContinue();
    else if (isInstructionOrHighScore)
        OnBackToMain();
    else if (isGameOver)
        OnMenu();
    else if (GameObject* q = exitQuestion.get())
        q->setActive(true);
}

void FairyGameManager::OnPlay() {
    isGameOver = false;
    isGamePlay = true;
    // The fade goes on over the next frames while the rest of this method runs at once.
    // isGameRunning is set only by the fadeOut that follows it.
    startRoutine(
        fadeIn({mainPanel.get()}, {gamePlayPanel.get(), gamePlayUI.get(), pauseButton()}, true),
        "fadeIn");
    putCameraHome();
    // Taken as the cover starts to close, so the time shown already includes that part of the
    // fade.
    starTime = static_cast<float>(Time::time());
    bestHeight = 0;
    if (Text* d = distanceValue.get()) d->text = heightText(0);
    startGame();
}

// Destroys the nests made in the last round and rebuilds the list from the default ones, which are
// reused and so switched on again and marked as not yet having led to a new nest.
void FairyGameManager::startGame() {
    show(bird.get(), true);
    // The isDefaultNest test protects the default nests even if there are more than three of them.
    for (size_t i = 3; i < generatedNest.size(); ++i)
        if (GameObject* g = generatedNest[i].get(); g && !isDefaultNest(g)) destroy(g);
    generatedNest.clear();
    for (const auto& d : defaultList) {
        GameObject* g = d.get();
        if (!g) continue;
        g->setActive(true);
        if (Nest* n = g->getComponent<Nest>()) n->isNestGenerated = false;
        generatedNest.push_back(d);
    }
    isPrevNestStatic = false;
    // The bird's last fall lowered its gravity to 0.2.
    if (bird)
        if (auto* body = bird->getComponent<Rigidbody2D>()) body->gravityScale = 1.3f;
}

Routine FairyGameManager::fadeIn(Screens hide, Screens show_, bool play) {
    // Copied into references before the first wait, so an object that goes away during the fade
    // reads as null, which show skips.
    std::vector<Ref<GameObject>> off(hide.begin(), hide.end()), on(show_.begin(), show_.end());
    isFadding = true;
    float i = 0;
    while (i < 1) {
        // Takes about a third of a second: at 0.1 seconds a frame, i goes 0.3, 0.6, 0.9, 1.2. This
        // is scaled time, so with the time scale at 0 the loop would not end.
        i += 3 * Time::deltaTime();
        setCover(i);
        co_await nextFrame();
    }
    // The panels change only once the cover is fully closed, so the swap is not seen.
    for (auto& g : off) show(g.get(), false);
    for (auto& g : on) show(g.get(), true);
    startRoutine(fadeOut(play), "fadeOut");
    co_await nextFrame();
}

Routine FairyGameManager::fadeOut(bool play) {
    if (play) {
        // The round counts from here, with the playing field already switched on under the cover
        // and the bird put back at its start.
        isGameRunning = true;
        if (bird)
            if (Bird* b = bird->getComponent<Bird>()) b->SetDefaultPosition();
    }
    float i = 0;
    while (i < 1) {
        i += 3 * Time::deltaTime();
        setCover(1 - i);
        co_await nextFrame();
    }
    co_await nextFrame();
    // Cleared only here, so the back key is ignored through both halves of the fade.
    isFadding = false;
}

// Places a nest 5.5 above the last one that still exists, either fixed at a random x or swinging
// from the middle.
void FairyGameManager::GenerateNewNest() {
    if (!nest) return;
    float y = 0;
    // Searches from the end because references to nests that have gone away read as null.
    for (auto it = generatedNest.rbegin(); it != generatedNest.rend(); ++it)
        if (GameObject* last = it->get()) {
            y = last->transform.position().y;
            break;
        }
    int b = Random::range(0, 2);
    // A static nest needs a draw of 0 and a moving nest before it, so two static ones made here do
    // not follow each other within a round.
    bool makeStatic = b == 0 && !isPrevNestStatic;
    float x = makeStatic ? Random::range(-4.0f, 4.0f) : 0.0f;
    GameObject* g = instantiate(nest.get(), {x, y + 5.5f, 0}, {0, 0, 0});
    if (!g) return;
    g->name = "Nest";
    g->setActive(true);
    Nest* n = g->getComponent<Nest>();
    if (makeStatic) {
        isPrevNestStatic = true;
        if (n) n->isStaticNest = true;
    } else {
        isPrevNestStatic = false;
        if (n) {
            n->isStaticNest = false;
            n->amountOfDisplacement = 4;
            // The top speed grows with height: at y 30 it is held at 0.5, at 200 it is 2, and from
            // 500 on it stays at 5.
            float top = std::clamp(y / 100, 0.5f, 5.0f);
            n->speed = Random::range(0.4f, top);
            n->isMovingRight = Random::range(0, 2) == 0;
        }
    }
    // Must come before the start of the swing is read below, because localPosition depends on the
    // parent.
    if (gamePlayPanel) g->transform.setParent(&gamePlayPanel->transform);
    if (n) {
        // the swing is about where the nest now stands
        n->initialPosition = g->transform.localPosition;
        n->initialXComponent = n->direction == 1 ? n->initialPosition.z : n->initialPosition.x;
    }
    generatedNest.emplace_back(g);
    // Counted with the new nest included: starting from three, the first new nest makes 4 and is
    // no camera point, the second makes 5 and is one.
    if (n && generatedNest.size() % 2 == 1) n->isCameraPoint = true;
}

void FairyGameManager::GameComplete() {
    isGamePlay = false;
    isGameRunning = false;
    isGameOver = true;
    // The display shows the greatest height climbed, never below 0; the guard keeps a damaged
    // text from ever taking coins away.
    int score = std::max(0, scoreOf(distanceValue ? distanceValue->text : ""));
    if (FairySoundManager* s = FairySoundManager::instance.get()) s->PlayLevelComplete();
    // Stored before the record is shown below, so a new best appears at once. The HasKey test lets
    // even a first score of 0 be kept.
    if (!PlayerPrefs::HasKey("Score") || PlayerPrefs::GetInt("Score") < score)
        PlayerPrefs::SetInt("Score", score);
    if (Text* t = scoreValueEnd.get()) t->text = std::to_string(PlayerPrefs::GetInt("Score"));
    if (Text* t = scoreValueEndCurrent.get()) t->text = std::to_string(score);
    if (Text* t = heightValueEnd.get()) t->text = distanceValue ? distanceValue->text : "0";
    show(gamePlayUI.get(), false);
    show(gameEndPanel.get(), true);
    // Whole-number division: a height of 25 gives a score of 250 and asks for 2 coins, while a
    // score of 99 asks for none. The panel shows what credit returned, not what was asked for.
    const int won =
        Wallet::credit(score / 100, "the fairy game's result", {.onlyToABalance = true});
    if (Text* t = coinsValueEnd.get()) t->text = "+" + std::to_string(won);
}

// isGameRunning stays true, as the round is only held. Clearing isGamePlay and setting
// isGamePaused makes the next back key continue the game.
void FairyGameManager::OnPause() {
    show(gamePlayPanel.get(), false);
    isGamePlay = false;
    isGamePaused = true;
    Time::setTimeScale(0);
    show(gamePause.get(), true);
    show(pauseButton(), false);
}

void FairyGameManager::OnContinue() {
    Time::setTimeScale(1);
    show(gamePause.get(), false);
    isGamePlay = true;
    isGamePaused = false;
    show(gamePlayPanel.get(), true);
    show(pauseButton(), true);
}

void FairyGameManager::OnInstruction() {
    isInstructionOrHighScore = true;
    startRoutine(fadeIn({mainPanel.get()}, {instructionPanel.get(), backButton.get()}, false),
                 "fadeIn");
}

void FairyGameManager::OnHighScore() {
    isInstructionOrHighScore = true;
    if (Text* t = scoreValue.get())
        t->text = PlayerPrefs::HasKey("Score") ? std::to_string(PlayerPrefs::GetInt("Score")) : "0";
    startRoutine(fadeIn({mainPanel.get()}, {highScorePanel.get(), backButton.get()}, false),
                 "fadeIn");
}

// Hides both the instructions and the high score, so it need not know which of them was open.
void FairyGameManager::OnBackToMain() {
    isInstructionOrHighScore = false;
    isGamePlay = false;
    isGamePaused = false;
    startRoutine(fadeIn({highScorePanel.get(), instructionPanel.get(), backButton.get()},
                        {mainPanel.get()}, false),
                 "fadeIn");
}

// Stops what the round may have left running: landings, the bird's delayed ending and the camera's
// rise. Otherwise a pending ending could bring up the result panel over the menu.
void FairyGameManager::endGameTimers() {
    Nest::StopLandings();
    if (bird)
        if (Bird* b = bird->getComponent<Bird>()) {
            b->StopCo();
            b->SetDefaultPosition();
        }
    putCameraHome();
}

void FairyGameManager::OnMenu() {
    endGameTimers();
    isGameOver = false;
    isInstructionOrHighScore = false;
    isGamePlay = false;
    isGamePaused = false;
    // Set before the fade, which runs on scaled time and would not move on when coming from the
    // pause.
    Time::setTimeScale(1);
    // OnPause hid the button; it is switched on again for the next round.
    show(pauseButton(), true);
    startRoutine(
        fadeIn({gamePlayUI.get(), gameEndPanel.get(), gamePause.get()}, {mainPanel.get()}, false),
        "fadeIn");
    isGameRunning = false;
}

void FairyGameManager::OnReplay() {
    // The new round does not depend on the advert: a missing manager or a failed call is only
    // logged, and Restart follows either way.
    Component* ads = SceneLink::find("AdvertisementsManager");
    if (!ads || !SceneLink::call(ads, "ShowMiniGame4Interstitial"))
        Log::line("FairyGame: no advert manager in this run, so no interstitial is asked for.");
    Restart();
}

void FairyGameManager::Restart() {
    Time::setTimeScale(1);
    if (bird)
        if (Bird* b = bird->getComponent<Bird>()) {
            // Stopped before OnPlay, or an ending still waiting from the last round would finish
            // the new one.
            b->StopCo();
            b->SetDefaultPosition();
        }
    show(gamePause.get(), false);
    show(gameEndPanel.get(), false);
    isGamePaused = false;
    OnPlay();
}

void FairyGameManager::ExitGameYes() {
    SceneManager::get().loadScene("MiniGamesScene");
}

}  // namespace cubby
