// The fairy game on its real scene, headless: the menus and their fades, a game with the bird
// jumping between nests, the nests made above it, the camera's climb, pause, the end of a game
// with the best score and the coins, and the game's own sound switch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../support/GameFixture.h"
#include "engine/input/Input.h"
#include "minigames/fairy/Bird.h"
#include "minigames/fairy/FairyGameManager.h"
#include "minigames/fairy/FairySoundManager.h"
#include "minigames/fairy/MainCamera.h"
#include "minigames/fairy/Nest.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/store.h"
#include "platform/ui.h"

namespace cubby::test {
namespace {

class Fairy : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fixed seed makes the nests the same on every run. Tests that want another run seed
        // again after this.
        Random::seed(3);
    }

    void open() {
        openScene("FairyGame");
        // An ASSERT macro returns from the function it stands in, which is why the helpers that
        // use one return void.
        ASSERT_NE(game(), nullptr);
    }
    static FairyGameManager* game() { return FairyGameManager::instance.get(); }
    // Looked up again on each call, so it still finds the right bird after a test clears the world
    // and reopens the scene.
    static Bird* bird() { return game()->bird->getComponent<Bird>(); }
    static void press(const std::string& path) {
        GameObject* g = at(path);
        ASSERT_NE(g, nullptr) << path;
        tap(g);
    }
    /// Play pressed and its fade over: the bird waits on the first nest.
    void startGame() {
        open();
        press("UICanvas/MainPanel/Button - Play");
        // One second outlasts the fade, and the two checks below hold the helper to that.
        waitSeconds(1);
        ASSERT_TRUE(game()->isGameRunning);
        ASSERT_FALSE(game()->isFadding);
    }
    static Nest* nest(int i) { return game()->generatedNest[i]->getComponent<Nest>(); }
    /// Holds the two swinging nests far to the side, so a jump from the first comes back to it.
    static void parkUpperNests() {
        // Nests 1 and 2 are the two above the bird's first nest. They are made static before being
        // moved, because a swinging nest would set its own x again on a later frame.
        for (int i = 1; i < 3; ++i) {
            nest(i)->isStaticNest = true;
            nest(i)->transform().localPosition.x = 4.5f;
        }
    }
    /// Taps, then steps until the bird is perched again or the game is over.
    static void jumpAndSettle() {
        press("UICanvas/GamePlayUI/TapArea");
        // The limit of 360 frames, six seconds of play, keeps a bird that never lands from hanging
        // the test.
        for (int f = 0; f < 60 * 6 && (bird()->isBirdMoving && !game()->isGameOver); ++f)
            stepFrames(1);
    }
    static std::string text(const std::string& path) {
        return at(path)->getComponent<Text>()->text;
    }
};

// Heights keep at most two decimals and drop trailing zeros. The score is ten times the height
// with the rest cut off: 23.45 gives 234.5 and so 234. Text that is no number scores 0.
TEST(FairyTexts, HeightTimeAndScoreAreCutNotRounded) {
    EXPECT_EQ(FairyGameManager::heightText(23.4599f), "23.45");
    EXPECT_EQ(FairyGameManager::heightText(5.5f), "5.5");
    EXPECT_EQ(FairyGameManager::heightText(0), "0");
    EXPECT_EQ(FairyGameManager::timeText(12.99f), "12 s");
    EXPECT_EQ(FairyGameManager::timeText(0.5f), "0 s");
    EXPECT_EQ(FairyGameManager::scoreOf("23.45"), 234);
    EXPECT_EQ(FairyGameManager::scoreOf("9.99"), 99);
    EXPECT_EQ(FairyGameManager::scoreOf("10"), 100);
    EXPECT_EQ(FairyGameManager::scoreOf("not a number"), 0);
}

struct EndCase {
    const char* height;
    // -1 leaves the key out of the store, which is a different case from a stored 0.
    int storedBest;  // -1: no key
    bool hasCoins;
    int expectedBest;
    // -1 means the key must still be missing after the game, not merely hold 0.
    int expectedCoins;  // -1: absent
};

class GameEnd : public Fairy, public ::testing::WithParamInterface<EndCase> {};

// Each case sets the store and the shown height, then ends the game directly. For 23.45 over a
// best of 500, the score is 234, the best stays 500, and 234 / 100 pays 2 coins, so 40 becomes 42.
TEST_P(GameEnd, StoresTheBestAndPaysACoinPerHundredPoints) {
    const EndCase& c = GetParam();
    // Written before the scene opens, so the game finds the values in the store from its start.
    if (c.storedBest >= 0) PlayerPrefs::SetInt("Score", c.storedBest);
    if (c.hasCoins) PlayerPrefs::SetInt("MyCoins", 40);
    open();
    // GameComplete takes the score from this text, so setting the label is enough to choose the
    // result without any flight.
    game()->distanceValue->text = c.height;
    game()->GameComplete();
    EXPECT_TRUE(game()->isGameOver);
    EXPECT_FALSE(game()->isGameRunning);
    EXPECT_EQ(PlayerPrefs::GetInt("Score"), c.expectedBest);
    // Tells a stored 0 from a missing key, which matters for the first game that scores 0.
    EXPECT_TRUE(PlayerPrefs::HasKey("Score"));
    // This label shows the best score, not the one just made. The score just made has its own
    // label, ScoreValueEndCurrent.
    EXPECT_EQ(text("UICanvas/GameEndPanel/ScoreValueEnd"), std::to_string(c.expectedBest));
    EXPECT_TRUE(game()->gameEndPanel->activeSelf());
    if (c.expectedCoins < 0) {
        // A height of 30 is worth 300 points, yet without a balance the game must not create one.
        EXPECT_FALSE(PlayerPrefs::HasKey("MyCoins"));
    } else {
        EXPECT_EQ(PlayerPrefs::GetInt("MyCoins"), c.expectedCoins);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fairy, GameEnd,
    ::testing::Values(EndCase{"9.99", -1, true, 99, 40},     // 99 points: no coin
                      EndCase{"10", -1, true, 100, 41},      // 100 points: one coin
                      EndCase{"0", -1, true, 0, 40},         // a first game stores even 0
                      EndCase{"23.45", 500, true, 500, 42},  // a lower score keeps the best
                      EndCase{"30", 100, false, 300, -1},    // no balance yet: no coins
                      EndCase{"-4.85", 7, true, 7, 40}));    // fell below the start: no score

TEST_F(Fairy, ANewNestStandsFiveAndAHalfAboveTheLastAndTwoStillOnesNeverFollow) {
    startGame();
    bool prevStatic = false;
    // No frame is stepped in this loop, so the camera stays put and no nest is removed while the
    // list grows.
    for (int i = 0; i < 200; ++i) {
        // Read before the call, because back() is the new nest afterwards.
        float lastY = game()->generatedNest.back()->transform.position().y;
        game()->GenerateNewNest();
        GameObject* g = game()->generatedNest.back().get();
        Nest* n = g->getComponent<Nest>();
        EXPECT_NEAR(g->transform.position().y, lastY + 5.5f, 1e-3);
        if (n->isStaticNest) {
            EXPECT_FALSE(prevStatic) << "two still nests in a row at " << i;
            EXPECT_GE(g->transform.position().x, -4.0f);
            EXPECT_LE(g->transform.position().x, 4.0f);
        } else {
            EXPECT_EQ(n->amountOfDisplacement, 4);
            // The top swing speed grows with height: 0.5 up to a height of 50, then a hundredth of
            // the height (2.5 at 250), and 5 from 500 on. 200 nests of 5.5 climb about 1100, so
            // all three ranges are met.
            float top = std::clamp(lastY / 100, 0.5f, 5.0f);
            EXPECT_GE(n->speed, 0.4f);
            EXPECT_LE(n->speed, std::max(0.4f, top) + 1e-4f);
        }
        // The size already counts the new nest. A game starts with three, so the fourth is no
        // camera point, the fifth is, and so on in turn.
        EXPECT_EQ(n->isCameraPoint, game()->generatedNest.size() % 2 == 1);
        EXPECT_EQ(g->parent(), game()->gamePlayPanel.get());
        prevStatic = n->isStaticNest;
    }
}

TEST_F(Fairy, TheBirdFallsBackIntoItsOwnNestAndOnlyTheFirstLandingMakesANest) {
    startGame();
    // With the upper nests out of the way, a jump can only come down on the nest it left.
    parkUpperNests();
    jumpAndSettle();
    EXPECT_EQ(bird()->gameObject()->parent(), game()->generatedNest[0].get());
    // Three nests at the start and one made by the first landing.
    EXPECT_EQ(game()->generatedNest.size(), 4u);
    EXPECT_FALSE(bird()->isBirdMoving);
    auto* body = bird()->getComponent<Rigidbody2D>();
    // A perched bird is kinematic, so gravity does not pull it off the nest.
    EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);
    jumpAndSettle();
    EXPECT_EQ(bird()->gameObject()->parent(), game()->generatedNest[0].get());
    EXPECT_EQ(game()->generatedNest.size(), 4u) << "the second landing makes no new nest";
    // The bird is a child of its nest, so this is its height above the nest's own origin, and it
    // must be the same after each landing.
    EXPECT_NEAR(bird()->transform().localPosition.y, 0.35f, 1e-3);
}

TEST_F(Fairy, TapsDuringFlightOrPauseOrOutsideAGameDoNothing) {
    open();
    bird()->OnTap();  // the menu is up
    EXPECT_FALSE(bird()->isBirdMoving);
    press("UICanvas/MainPanel/Button - Play");
    waitSeconds(1);
    parkUpperNests();
    press("UICanvas/GamePlayUI/TapArea");
    EXPECT_TRUE(bird()->isBirdMoving);
    stepFrames(3);
    float vy = bird()->getComponent<Rigidbody2D>()->velocity.y;
    press("UICanvas/GamePlayUI/TapArea");  // in flight: no second push
    stepFrames(2);
    // In free flight gravity only lowers the upward speed. A second push would have raised it
    // above the value stored before the tap.
    EXPECT_LT(bird()->getComponent<Rigidbody2D>()->velocity.y, vy);
}

TEST_F(Fairy, ACameraPointRaisesTheCameraOverOneSecond) {
    startGame();
    MainCamera* cam = MainCamera::instance.get();
    ASSERT_NE(cam, nullptr);
    cam->MoveCameraUp(16.5f + 6.5f);
    waitSeconds(0.5f);
    // Halfway from 0 to 23 is 11.5. The bounds of 9 and 14 leave room for the step in which the
    // move is sampled.
    float mid = cam->transform().position().y;
    EXPECT_GT(mid, 9);
    EXPECT_LT(mid, 14);
    // Together with the first wait this makes 1.1 s, just past the end of the move, so the final
    // height can be compared exactly.
    waitSeconds(0.6f);
    EXPECT_FLOAT_EQ(cam->transform().position().y, 23);
    // Only the height may change. The camera has to keep its distance in z from the flat scene.
    EXPECT_FLOAT_EQ(cam->transform().position().z, -10);
}

TEST_F(Fairy, PauseHoldsTheClockAndTheBackKeyWalksTheScreens) {
    startGame();
    // The second spent in startGame counts too: 1 + 2.2 = 3.2, which is cut to 3.
    waitSeconds(2.2f);
    EXPECT_EQ(text("UICanvas/GamePlayUI/TimeValue"), "3 s");
    backKey();
    EXPECT_TRUE(game()->isGamePaused);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(game()->gamePlayPanel->activeSelf());
    EXPECT_TRUE(game()->gamePause->activeSelf());
    EXPECT_FALSE(at("UICanvas/GamePlayUI/Button")->activeSelf());
    // Frames go on while the time scale is 0. If they counted, the label would read 8 s after the
    // pause.
    waitSeconds(5);
    bird()->OnTap();
    EXPECT_FALSE(bird()->isBirdMoving) << "no jump while paused";
    backKey();
    EXPECT_FALSE(game()->isGamePaused);
    EXPECT_TRUE(game()->gamePlayPanel->activeSelf());
    EXPECT_EQ(text("UICanvas/GamePlayUI/TimeValue"), "3 s") << "paused time does not count";
    backKey();  // pause again, then to the menu from the pause panel
    press("UICanvas/GamePause/Button - Menu");
    waitSeconds(1);
    EXPECT_TRUE(game()->mainPanel->activeSelf());
    EXPECT_FALSE(game()->isGameRunning);
    // The menu must set the scale back from the pause, or the next game would start with its clock
    // standing still.
    EXPECT_EQ(Time::timeScale(), 1);
    backKey();  // the main menu asks whether to leave; back again stays
    EXPECT_TRUE(at("UICanvas/ExitConfirm")->activeSelf());
    // The back key closes the question it opened and does not count as a yes, so the scene below
    // is still the fairy game.
    backKey();
    EXPECT_FALSE(at("UICanvas/ExitConfirm")->activeSelf());
    EXPECT_TRUE(game()->mainPanel->activeSelf());
    EXPECT_EQ(SceneManager::get().activeSceneName(), "FairyGame");
}

TEST_F(Fairy, MenusFadeAndTheBackKeyWaitsForTheFade) {
    PlayerPrefs::SetInt("Score", 77);
    open();
    press("UICanvas/MainPanel/Button - HighScore");
    EXPECT_TRUE(game()->isFadding);
    EXPECT_GT(game()->FadeInFadeOutImage->color.a, 0);
    // Had this press counted, it would have led back to the main menu, and the high score panel
    // would not be up after the wait.
    backKey();  // ignored during the fade
    waitSeconds(1);
    EXPECT_FALSE(game()->isFadding);
    EXPECT_FLOAT_EQ(game()->FadeInFadeOutImage->color.a, 0);
    EXPECT_TRUE(game()->highScorePanel->activeSelf());
    EXPECT_EQ(text("UICanvas/HighScorePanel/ScoreValue"), "77");
    backKey();
    waitSeconds(1);
    EXPECT_TRUE(game()->mainPanel->activeSelf());
    EXPECT_FALSE(game()->highScorePanel->activeSelf());
    press("UICanvas/MainPanel/Button - Instructions");
    waitSeconds(1);
    EXPECT_TRUE(game()->instructionPanel->activeSelf());
    // The on-screen button must lead to the same place as the back key did above.
    press("UICanvas/BackButton");
    waitSeconds(1);
    EXPECT_TRUE(game()->mainPanel->activeSelf());
    press("UICanvas/MainPanel/Button - Exit");
    EXPECT_TRUE(at("UICanvas/ExitConfirm")->activeSelf());
    press("UICanvas/ExitConfirm/Button - No");
    EXPECT_FALSE(at("UICanvas/ExitConfirm")->activeSelf());
}

TEST_F(Fairy, FallingOutEndsTheGameASecondLaterAndReplayStartsAgain) {
    PlayerPrefs::SetInt("MyCoins", 3);
    startGame();
    parkUpperNests();
    // knock the bird off its nest and let it fall past the bottom of the view
    bird()->OnTap();
    stepFrames(1);
    // Set one frame after the tap, so it replaces the upward push of the jump and sends the bird
    // straight down.
    bird()->getComponent<Rigidbody2D>()->velocity = {0, -20};
    // Four seconds cover both the fall and the second that passes before the game ends.
    for (int f = 0; f < 60 * 4 && !game()->isGameOver; ++f) stepFrames(1);
    ASSERT_TRUE(game()->isGameOver);
    EXPECT_FALSE(game()->gamePlayPanel->activeSelf());
    EXPECT_FALSE(bird()->gameObject()->activeSelf());
    EXPECT_TRUE(game()->gameEndPanel->activeSelf());
    // The bird never climbed, so the end scores 0 and the 3 coins stay as they were.
    EXPECT_EQ(PlayerPrefs::GetInt("Score"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MyCoins"), 3);
    press("UICanvas/GameEndPanel/Button - Replay");
    waitSeconds(1);
    EXPECT_TRUE(game()->isGameRunning);
    EXPECT_FALSE(game()->gameEndPanel->activeSelf());
    EXPECT_TRUE(bird()->gameObject()->activeInHierarchy());
    // A replay goes back to the three nests of the scene and drops those made during the last
    // game.
    EXPECT_EQ(game()->generatedNest.size(), 3u);
    EXPECT_NEAR(bird()->transform().position().y, -5.65f, 1e-3);
}

// Pause, then Menu, in the second between the fall and the end of the game: the game the child
// left must not end behind the menu, pay a coin or cover the menu with its end panel.
TEST_F(Fairy, LeavingForTheMenuEndsTheGamesTimers) {
    PlayerPrefs::SetInt("MyCoins", 3);
    startGame();
    parkUpperNests();
    // A height of 12 is 120 points and so one coin. If the old game still ended, the balance would
    // read 4, not 3.
    game()->bestHeight = 12;  // as if it had climbed: the end would pay a coin
    bird()->OnTap();
    stepFrames(1);
    bird()->getComponent<Rigidbody2D>()->velocity = {0, -20};
    // The change of gravityScale marks the moment the bird has fallen out. Stopping there puts the
    // test inside the second before the end, when the timer is still running.
    for (int f = 0; f < 60 * 2 && bird()->getComponent<Rigidbody2D>()->gravityScale > 0.5f; ++f)
        stepFrames(1);
    ASSERT_FLOAT_EQ(bird()->getComponent<Rigidbody2D>()->gravityScale, 0.2f) << "fell out";
    press("UICanvas/GamePlayUI/Button");
    press("UICanvas/GamePause/Button - Menu");
    // Long enough for the fade and for the left game's timer to have run out, so an end that was
    // not cancelled would show by now.
    waitSeconds(3);
    EXPECT_FALSE(game()->isGameOver);
    EXPECT_FALSE(game()->gameEndPanel->activeSelf()) << "\"Well flown!\" covers the menu";
    EXPECT_TRUE(game()->mainPanel->activeSelf());
    // The end of a game stores even a score of 0, so a missing key proves that it never ran.
    EXPECT_FALSE(PlayerPrefs::HasKey("Score"));
    EXPECT_EQ(PlayerPrefs::GetInt("MyCoins"), 3);
    press("UICanvas/MainPanel/Button - Play");
    waitSeconds(1);
    EXPECT_TRUE(game()->isGameRunning);
    EXPECT_NEAR(bird()->transform().position().y, -5.65f, 1e-3);
    // The greatest height of the game that was left must not carry over into the new one.
    EXPECT_EQ(text("UICanvas/GamePlayUI/DistanceValue"), "0");
}

TEST_F(Fairy, NestsBelowTheClimbGoAwayAndTheFirstThreeComeBackNextGame) {
    startGame();
    for (int i = 0; i < 6; ++i) game()->GenerateNewNest();
    // Index 3 is the first nest made in play, after the scene's own three. A Ref turns false once
    // its target is destroyed, so it can be asked later, where a plain pointer could not.
    Ref<GameObject> generated = game()->generatedNest[3];
    MainCamera::instance->MoveCameraUp(40);
    waitSeconds(1.2f);
    EXPECT_FALSE(generated) << "a nest the exit point reached is destroyed";
    // The scene's own nests are only hidden, not destroyed, because the next game uses them again.
    EXPECT_FALSE(game()->defaultList[0]->activeSelf());
    game()->OnMenu();
    waitSeconds(1);
    press("UICanvas/MainPanel/Button - Play");
    waitSeconds(1);
    for (auto& d : game()->defaultList) EXPECT_TRUE(d->activeSelf());
    EXPECT_EQ(game()->generatedNest.size(), 3u);
    // The camera must come down from 40, or the new game would start far below the view.
    EXPECT_FLOAT_EQ(MainCamera::instance->transform().position().y, 0);
}

TEST_F(Fairy, AStillNestIgnoresItsSwing) {
    startGame();
    Nest* n = nest(0);
    // Values that would move the nest plainly if the swing were still applied.
    n->speed = 7;
    n->amountOfDisplacement = 9;
    Vec3 before = n->transform().localPosition;
    waitSeconds(1);
    // Compared exactly: a still nest's x is left alone, not set to a nearly equal value.
    EXPECT_EQ(n->transform().localPosition.x, before.x);
    Nest* moving = nest(1);
    float x0 = moving->transform().localPosition.x;
    waitSeconds(0.5f);
    EXPECT_NE(moving->transform().localPosition.x, x0);
    // The swing goes to both sides of initialXComponent, by no more than the displacement.
    EXPECT_LE(std::abs(moving->transform().localPosition.x - moving->initialXComponent),
              moving->amountOfDisplacement + 1e-4f);
}

TEST_F(Fairy, TheGamesOwnSoundSwitchIsStoredApartFromTheHouses) {
    // The house's switch is off and the game's own key is missing, so a mix-up of the two would
    // start this game silent.
    PlayerPrefs::SetInt("Sound", 0);
    open();
    FairySoundManager* s = FairySoundManager::instance.get();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isSoundOn) << "absent counts as on, whatever the house's switch says";
    EXPECT_TRUE(s->bgMusic->isPlaying());
    press("UICanvas/MainPanel/Button - Sound");
    EXPECT_FALSE(s->isSoundOn);
    EXPECT_EQ(PlayerPrefs::GetInt("FairySound"), 0);
    EXPECT_FALSE(s->bgMusic->isPlaying());
    EXPECT_EQ(at("UICanvas/MainPanel/Button - Sound")->getComponent<Image>()->sprite,
              s->soundSpriteOff);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 0);
    // Opening the scene again shows that the switch was read from the store. The pointer s dies
    // with the old scene, so the checks below go through instance.
    World::get().clear();
    open();
    EXPECT_FALSE(FairySoundManager::instance->isSoundOn);
    EXPECT_FALSE(FairySoundManager::instance->bgMusic->isPlaying());
    press("UICanvas/MainPanel/Button - Sound");
    EXPECT_EQ(PlayerPrefs::GetInt("FairySound"), 1);
    EXPECT_TRUE(FairySoundManager::instance->bgMusic->isPlaying());
}

// The run of seed 4 with a tap every 1.3 s (the bird climbs to 23.7, falls back and misses in
// the end): wherever the bird perches it is in the camera's view, the height shown is the
// greatest it has climbed and never negative, and the end panel scores that height.
TEST_F(Fairy, TheBirdStaysInViewAndTheGreatestHeightClimbedIsTheScore) {
    PlayerPrefs::SetInt("MyCoins", 10);
    // Replaces the seed from SetUp, and comes before open so that every random draw of the scene
    // belongs to this run.
    Random::seed(4);
    open();
    stepFrames(58);  // as the runner's "wait 1" after the scene opens
    press("UICanvas/MainPanel/Button - Play");
    waitSeconds(1);
    MainCamera* cam = MainCamera::instance.get();
    float greatest = 0;
    int perchedFrames = 0;
    for (int tap = 0; tap < 40 && !game()->isGameOver; ++tap) {
        press("UICanvas/GamePlayUI/TapArea");
        for (int f = 0; f < 78 && !game()->isGameOver; ++f) {
            stepFrames(1);
            // Only perched frames count. In flight the bird may be ahead of the camera, and the
            // top of a jump is not a height it has reached.
            if (!game()->isGameRunning || bird()->isBirdMoving) continue;
            ++perchedFrames;
            float y = bird()->transform().position().y;
            float camY = cam->transform().position().y;
            // Allows 8.6 units above or below the camera. At the start the bird is at -5.65 with
            // the camera at 0, well inside.
            ASSERT_LT(std::abs(y - camY), 9.0f - 0.4f)
                << "perched at " << y << " with the camera at " << camY << " (tap " << tap << ")";
            // Heights are measured from where the bird starts, so falling below that leaves the
            // greatest at 0.
            greatest = std::max(greatest, y - bird()->initPos.y);
        }
        float shown = std::stof(text("UICanvas/GamePlayUI/DistanceValue"));
        EXPECT_GE(shown, 0) << "tap " << tap;
        if (!game()->isGameOver) {
            // The label cuts the height to two decimals and so may lie up to 0.01 below the true
            // one. The rest is room for float error.
            EXPECT_NEAR(shown, greatest, 0.011f) << "tap " << tap;
        }
    }
    // The last tap may leave the bird in the air or the end timer running, so the game gets three
    // more seconds to finish.
    for (int f = 0; f < 60 * 3 && !game()->isGameOver; ++f) stepFrames(1);
    ASSERT_TRUE(game()->isGameOver);
    // Without this, a run in which the bird never perched would pass the view check without making
    // it once.
    ASSERT_GT(perchedFrames, 0);
    EXPECT_GT(greatest, 16);
    // Rounds to whole hundredths first, so that a float such as 23.6999 does not lose a point,
    // then cuts to tenths: 23.7 gives 2370, then 237 points, and 237 / 100 adds 2 coins.
    int score = static_cast<int>(std::floor(greatest * 100 + 0.5f)) / 10;
    EXPECT_EQ(text("UICanvas/GameEndPanel/ScoreValueEndCurrent"), std::to_string(score));
    EXPECT_EQ(PlayerPrefs::GetInt("Score"), score);
    EXPECT_EQ(PlayerPrefs::GetInt("MyCoins"), 10 + score / 100);
}

TEST_F(Fairy, TheSameSeedAndTapsGiveTheSameClimb) {
    auto play = [&](uint64_t seed) {
        // the swings follow the game clock, so each run starts it from zero, as a launch does
        TearDown();
        SetUp();
        // Must follow SetUp, which seeds with 3, and come before startGame, so that the whole game
        // draws from this seed.
        Random::seed(seed);
        startGame();
        std::string heights;
        for (int i = 0; i < 8 && !game()->isGameOver; ++i) {
            waitSeconds(0.7f);
            jumpAndSettle();
            // Joins the height after each jump, so the comparison covers the whole course of the
            // climb and not just its end.
            heights += text("UICanvas/GamePlayUI/DistanceValue") + " ";
        }
        return heights;
    };
    std::string a = play(9);
    std::string b = play(9);
    EXPECT_EQ(a, b);
    // Two runs that made no jump would also be equal, so the text must hold something.
    EXPECT_FALSE(a.empty());
}

}  // namespace
}  // namespace cubby::test
