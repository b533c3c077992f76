// The ninja garden on its real scenes, headless: the pop schedule, hits by tap and by a held
// finger, misses, the three ways a game ends, pause, the results and the coins, the buttons and
// the screen's turn to landscape and back.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../support/GameFixture.h"
#include "engine/input/Input.h"
#include "minigames/ninja/GameOverScene.h"
#include "minigames/ninja/GameScene.h"
#include "minigames/ninja/HostageScene.h"
#include "minigames/ninja/MenuScene.h"
#include "minigames/ninja/Ninja.h"
#include "minigames/ninja/NinjaStage.h"
#include "minigames/ninja/SingleButton.h"
#include "minigames/ninja/TimerGameScene.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "platform/store.h"

namespace cubby::test {
namespace {

// Plays the garden's scenes headless, one frame at a time, and checks what a player's taps and
// keys lead to. A test opens a scene, steps until a character can be hit, sends a finger or the
// back key, then reads the result from the shared counters in MenuScene, GameScene and
// HostageScene, from the drawn pictures and texts, and from PlayerPrefs. The counters outlive a
// scene change, so the results tests can set them before opening GameOverScene, without playing a
// game. The random seed is fixed before each test, so the rises repeat from run to run.
class NinjaGarden : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Random::seed(11);
    }

    static void open(const std::string& scene, int frames = 2) { openScene(scene, frames); }
    // The walk goes on after a match, and the `!found` guard keeps the first one in depth-first
    // order. Inactive objects are found too, which the pause test needs to check hidden texts.
    // Null means no live object has the name, and many callers use the result unchecked.
    static GameObject* find(const std::string& name) {
        GameObject* found = nullptr;
        World::get().forEachDepthFirst([&](GameObject* o) {
            if (!found && !o->isDestroyed() && o->name == name) found = o;
        });
        return found;
    }
    // Characters are named by set and then hole, so character(2, 3) looks up "n23". Null comes
    // back when the object or its Ninja component is absent.
    static Ninja* character(int set, int hole) {
        GameObject* g = find("n" + std::to_string(set) + std::to_string(hole));
        return g ? g->getComponent<Ninja>() : nullptr;
    }
    /// Every character that can be hit now.
    static std::vector<Ninja*> risen() {
        std::vector<Ninja*> out;
        // Sets run 1 to 4 and holes 0 to 6. The list follows that order and not the order of
        // rising, so front() is the lowest set's character, whoever came up first.
        for (int s = 1; s <= 4; ++s)
            for (int h = 0; h < 7; ++h)
                if (Ninja* n = character(s, h); n && n->canSmash) out.push_back(n);
        return out;
    }
    /// A finger on the character where it stands (not its collider's centre).
    static void tap(const GameObject* g) { tapAt(screenOf(g->transform.position())); }
    /// Steps until some character is up (at most two seconds) and returns it.
    static Ninja* waitForRise() {
        // The check comes before the step, so a character already up is returned without any time
        // passing.
        for (int i = 0; i < 120; ++i) {
            if (auto r = risen(); !r.empty()) return r.front();
            stepFrames(1);
        }
        return nullptr;
    }
    // The placeholder turns a missing object or TextMesh into a readable mismatch in the caller's
    // comparison.
    static std::string textOf(const std::string& name) {
        GameObject* g = find(name);
        auto* t = g ? g->getComponent<TextMesh>() : nullptr;
        return t ? t->text : "<no text>";
    }
    // Tells whether the picture shows, which is separate from whether a button responds: the music
    // switch still takes taps while its picture is hidden.
    static bool drawn(const std::string& name) { return NinjaStage::pictureShown(find(name)); }
};

// Watches 1200 frames and compares each character's canSmash with its value one frame earlier: a
// change to true is a rise, a change to false ends one.
TEST_F(NinjaGarden, OneCharacterRisesAtAFreeHoleEveryFifthToHalfSecondAndStaysUpOneSecond) {
    open("GameScene");
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    std::set<std::string> seen;
    int rises = 0;
    std::vector<bool> up(28, false);
    std::vector<int> upFrames(28, 0);
    for (int f = 0; f < 60 * 20; ++f) {
        stepFrames(1);
        // Starts from zero each frame, because two characters may use the same hole one after the
        // other but not together.
        int holesUp[7] = {};
        for (int s = 1; s <= 4; ++s)
            for (int h = 0; h < 7; ++h) {
                // Flattens set and hole into 0 to 27: set 3, hole 2 gives 2 * 7 + 2 = 16.
                int i = (s - 1) * 7 + h;
                bool now = character(s, h)->canSmash;
                if (now) {
                    ++holesUp[h];
                    ++upFrames[i];
                }
                if (now && !up[i]) {
                    ++rises;
                    seen.insert(character(s, h)->name());
                }
                // The length is checked only when the character sinks, so one still up at the last
                // frame is not measured. The count then returns to 0 for its next rise.
                if (!now && up[i]) {
                    // a second of game time, give or take the frame it started on
                    EXPECT_NEAR(upFrames[i], 60, 1) << character(s, h)->name();
                    upFrames[i] = 0;
                }
                up[i] = now;
            }
        for (int h = 0; h < 7; ++h) EXPECT_LE(holesUp[h], 1) << "two characters up at hole " << h;
    }
    // 20 s at one rise every 0.2 to 0.5 s
    EXPECT_GE(rises, 40);
    // At the shortest gap, 20 / 0.2 gives 100 rises, with one more allowed for the edge of the
    // interval. At the longest, 20 / 0.5 gives the lower bound of 40.
    EXPECT_LE(rises, 101);
    // Twenty different names out of 28 are enough, which leaves room for chance to pass some over.
    EXPECT_GE(seen.size(), 20u) << "every set and hole takes its turn";
}

TEST_F(NinjaGarden, NormalModeCountsHitsAndMissesAndEndsAtTheHundredthMiss) {
    open("GameScene");
    Ninja* n = waitForRise();
    ASSERT_NE(n, nullptr);
    tap(n->gameObject());
    EXPECT_EQ(MenuScene::scoreNum, 1);
    EXPECT_EQ(textOf("TextScore"), "Score: 1");
    EXPECT_FALSE(n->canSmash) << "a character is hit once per rise";
    EXPECT_TRUE(drawn("blam"));
    EXPECT_TRUE(drawn("hammer"));
    // Noted before the wait so that only misses from here on are compared. Other characters may
    // sink unhit meanwhile, so the bound below allows a few.
    int missesBefore = GameScene::missesNum;
    tap(n->gameObject());  // a second tap on the same rise changes nothing
    EXPECT_EQ(MenuScene::scoreNum, 1);
    waitSeconds(1.2f);
    EXPECT_FALSE(drawn("blam")) << "the blam hides 0.6 s after the hit";
    // the hit character counted no miss when its second ran out
    EXPECT_LE(GameScene::missesNum - missesBefore, 4);

    int lastMisses = GameScene::missesNum;
    // Nothing is tapped from here on, so misses pile up until the game ends. The cap of 12000
    // frames keeps a game that does not end from hanging the test; the scene check below then
    // fails.
    while (scene() == "GameScene" && Time::frameCount() < 60 * 200) {
        stepFrames(1);
        EXPECT_GE(GameScene::missesNum, lastMisses);
        lastMisses = GameScene::missesNum;
    }
    EXPECT_EQ(GameScene::missesNum, 100);
    EXPECT_EQ(scene(), "GameOverScene");
    stepFrames(1);
    // The single hit at the start is the whole score, so it becomes the best for mode 1.
    EXPECT_EQ(PlayerPrefs::GetInt("best1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Number_Of_Deaths"), 1);
}

// The finger goes down while the hole is empty, so the hit must come from a finger that is already
// resting there and not from a new press.
TEST_F(NinjaGarden, AFingerHeldOverAHoleHitsTheNextCharacterThatRisesThere) {
    open("GameScene");
    Ninja* n = waitForRise();
    ASSERT_NE(n, nullptr);
    // The hole is the character's parent. Aiming by it lets whichever set rises there next count.
    GameObject* hole = n->gameObject()->parent();
    waitSeconds(1.6f);  // that one sank; the hole is free again
    int before = MenuScene::scoreNum;
    Input::pointerDown(screenOf(hole->transform.position() + Vec3{0, 0.8f, 0}));
    bool hit = false;
    for (int f = 0; f < 60 * 30 && !hit; ++f) {
        stepFrames(1);
        hit = MenuScene::scoreNum > before;
    }
    // Lifted whether or not a hit came, so that no finger stays down after the loop.
    Input::pointerUp({0, 0});
    stepFrames(1);
    EXPECT_TRUE(hit);
}

TEST_F(NinjaGarden, TappingTheLawnSwingsTheHammerAndCountsNothing) {
    open("GameScene");
    EXPECT_FALSE(drawn("hammer"));
    Vec2 lawn = screenOf({-8.0f, -4.5f, 0});
    tapAt(lawn);
    EXPECT_TRUE(drawn("hammer"));
    Vec3 at = find("hammer")->transform.position();
    // Turns the same screen point back into world space, 10 units from the camera. The hammer is
    // expected 0.3 to the right of that point and level with it.
    Vec3 expected = Camera::main()->screenToWorldPoint({lawn.x, lawn.y, 10});
    EXPECT_NEAR(at.x, expected.x + 0.3f, 1e-3);
    EXPECT_NEAR(at.y, expected.y, 1e-3);
    EXPECT_EQ(MenuScene::scoreNum, 0);
    EXPECT_EQ(find("hammer")->getComponent<Animator>()->playingState(), "Base Layer.swing");
}

TEST_F(NinjaGarden, TheBackKeyPausesEverythingAndResumesWhereItStood) {
    open("GameScene");
    Ninja* n = waitForRise();
    ASSERT_NE(n, nullptr);
    Input::keyDown(Key::Escape);
    // The key is held for one stepped frame before its release, so that the scene's update can see
    // the press.
    stepFrames(1);
    Input::keyUp(Key::Escape);
    EXPECT_TRUE(MenuScene::paused);
    EXPECT_EQ(Time::timeScale(), 0);
    for (const char* p : {"bg-paused", "btn-resume", "btn-home", "title-paused"})
        EXPECT_TRUE(drawn(p)) << p;
    EXPECT_FALSE(find("TextScore")->activeSelf());
    EXPECT_FALSE(find("TextMisses")->activeSelf());
    EXPECT_FALSE(GameScene::parts_.musicSource->isPlaying());
    int misses = GameScene::missesNum;
    // Five seconds of frames pass with the time scale at 0. A character's second would have run
    // out five times over if it followed real time.
    waitSeconds(5);
    EXPECT_TRUE(n->canSmash) << "the rise's second stands still";
    EXPECT_EQ(GameScene::missesNum, misses);
    tap(n->gameObject());
    EXPECT_EQ(MenuScene::scoreNum, 0) << "the veil takes taps while paused";

    Input::keyDown(Key::Escape);
    stepFrames(1);
    Input::keyUp(Key::Escape);
    EXPECT_FALSE(MenuScene::paused);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(drawn("bg-paused"));
    EXPECT_TRUE(find("TextScore")->activeSelf());
    EXPECT_TRUE(GameScene::parts_.musicSource->isPlaying());
    // Only the rest of the interrupted second is left after resuming, so 1.1 s is enough for the
    // character to sink.
    waitSeconds(1.1f);
    EXPECT_FALSE(n->canSmash);
}

TEST_F(NinjaGarden, ThePauseButtonsPauseResumeAndGoHome) {
    open("GameScene");
    GameObject* pauseBtn = find("btn-pause");
    tap(pauseBtn);
    EXPECT_TRUE(MenuScene::paused);
    tap(find("btn-resume"));
    EXPECT_FALSE(MenuScene::paused);
    tap(find("btn-home"));  // hidden while playing: does nothing
    EXPECT_EQ(scene(), "GameScene");
    tap(pauseBtn);
    tap(find("btn-home"));
    stepFrames(2);
    EXPECT_EQ(scene(), "MenuScene");
    // Going home happens from the paused state, so the time scale must be put back or the title
    // would stand still.
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(NinjaGarden, TheTitlesCharactersRiseForShowAndCountNothing) {
    open("MenuScene");
    int rises = 0;
    bool wasUp = false;
    for (int f = 0; f < 60 * 12; ++f) {
        stepFrames(1);
        Ninja* a = find("n13")->getComponent<Ninja>();
        Ninja* b = find("n14")->getComponent<Ninja>();
        // Both characters count as one signal, so a rise that overlaps the other's is not counted
        // again. Three in twelve seconds is therefore a loose lower bound.
        bool up = a->canSmash || b->canSmash;
        if (up && !wasUp) {
            ++rises;
            tap((a->canSmash ? a : b)->gameObject());
        }
        wasUp = up;
    }
    EXPECT_GE(rises, 3);
    EXPECT_EQ(MenuScene::scoreNum, 0);
    EXPECT_EQ(GameScene::missesNum, 0);
}

TEST_F(NinjaGarden, HostagesAreTheBunniesAndTheFifthOneHitEndsTheGame) {
    open("HostageScene");
    EXPECT_EQ(MenuScene::modeNum, 2);
    // The set decides who is a hostage: set 1 holds the bunnies, while the samples from sets 2 and
    // 4 are not hostages.
    EXPECT_TRUE(character(1, 0)->isHostage());
    EXPECT_FALSE(character(2, 0)->isHostage());
    EXPECT_FALSE(character(4, 6)->isHostage());
    int hostages = 0;
    while (scene() == "HostageScene" && Time::frameCount() < 60 * 300) {
        stepFrames(1);
        for (Ninja* n : risen())
            if (n->isHostage()) {
                tap(n->gameObject());
                ++hostages;
                // Only the first four hits are checked here. The fifth ends the game, and its
                // count is checked after the loop.
                if (hostages < 5) {
                    EXPECT_EQ(HostageScene::hostagesNum, hostages);
                }
                // Stops after one tap, because the list was made before it and the tap may change
                // who is up or even end the game.
                break;
            }
    }
    EXPECT_EQ(hostages, 5);
    EXPECT_EQ(HostageScene::hostagesNum, 5);
    EXPECT_EQ(MenuScene::scoreNum, 0) << "a game may end with no point";
    EXPECT_EQ(scene(), "GameOverScene");
    EXPECT_EQ(PlayerPrefs::GetInt("best2"), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("Number_Of_Deaths"));
}

TEST_F(NinjaGarden, HostageModeNeverEndsOnMissesAndPointsOnlyForNinjas) {
    open("HostageScene");
    int points = 0;
    for (int f = 0; f < 60 * 60; ++f) {
        stepFrames(1);
        // For the first forty seconds nobody is tapped, so ninjas sink unhit. The game must still
        // be running afterwards with no miss counted.
        if (f > 60 * 40)
            for (Ninja* n : risen())
                if (!n->isHostage()) {
                    tap(n->gameObject());
                    ++points;
                    break;
                }
    }
    EXPECT_EQ(scene(), "HostageScene");
    EXPECT_EQ(GameScene::missesNum, 0);
    EXPECT_EQ(MenuScene::scoreNum, points);
    EXPECT_EQ(textOf("TextScore"), "Score: " + std::to_string(points));
}

TEST_F(NinjaGarden, TheTimerRunsSixtySecondsOfPlayAndStandsStillWhilePaused) {
    open("TimerGameScene");
    EXPECT_EQ(textOf("TextTime"), "60 sec") << "the scene's text until the first second";
    waitSeconds(1.0f);
    EXPECT_EQ(textOf("TextTime"), "59 sec");
    tap(find("btn-pause"));
    waitSeconds(10);
    auto* timer = find("TimerGameScene")->getComponent<TimerGameScene>();
    EXPECT_EQ(timer->timeNum, 59);
    tap(find("btn-resume"));
    // a hit on a bunny is an ordinary point in this mode
    for (int f = 0; f < 60 * 20; ++f) {
        stepFrames(1);
        // risen() lists set 1 first, so a bunny that is up stands at the front whatever else has
        // risen.
        if (auto r = risen(); !r.empty() && r.front()->isHostage()) {
            tap(r.front()->gameObject());
            break;
        }
    }
    EXPECT_EQ(MenuScene::scoreNum, 1);
    while (timer->timeNum > 0) stepFrames(1);
    // The text and the flag are read as soon as the count reaches 0, before the two frames in
    // which the scene changes.
    EXPECT_EQ(textOf("TextTime"), "0 sec");
    EXPECT_TRUE(MenuScene::isGameOver);
    stepFrames(2);
    EXPECT_EQ(scene(), "GameOverScene");
    EXPECT_EQ(GameScene::missesNum, 0);
}

// One row of the results table: what is stored and played before the scene opens, and what must be
// stored after. With hasCoins the balance starts at 100, so an expectedCoins of 102 means two
// coins were won.
struct ResultCase {
    int mode;
    int score;
    int storedBest;  // -1: no key yet
    bool hasCoins;
    int expectedBest;
    int expectedCoins;  // -1: the key stays absent
};

class Results : public NinjaGarden, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(Results, StoreTheBestOfTheModeAndPayACoinForEveryTenPoints) {
    const ResultCase& c = GetParam();
    const char* key = GameOverScene::bestKey(c.mode);
    // Stored values and shared counters are all set before the scene opens, since it works out the
    // results from them. A storedBest of -1 leaves the key absent.
    if (c.storedBest >= 0) PlayerPrefs::SetInt(key, c.storedBest);
    if (c.hasCoins) PlayerPrefs::SetInt("MyCoins", 100);
    PlayerPrefs::SetInt("Number_Of_Deaths", 6);
    MenuScene::modeNum = c.mode;
    MenuScene::scoreNum = c.score;
    open("GameOverScene");
    EXPECT_EQ(PlayerPrefs::GetInt(key), c.expectedBest);
    EXPECT_EQ(textOf("TextScore"), "Score:  " + std::to_string(c.score));
    EXPECT_EQ(textOf("TextBest"), "Best:  " + std::to_string(c.expectedBest));
    if (c.expectedCoins < 0) {
        EXPECT_FALSE(PlayerPrefs::HasKey("MyCoins"));
    } else {
        EXPECT_EQ(PlayerPrefs::GetInt("MyCoins"), c.expectedCoins);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Number_Of_Deaths"), 7);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // What was won, beside a coin, and the picture of why this mode ended (and no other).
    const int won = c.expectedCoins < 0 ? 0 : c.expectedCoins - 100;
    // An ending balance of 102 reads "+2". Without a balance even 50 points read "+0".
    EXPECT_EQ(textOf("TextCoins"), "+" + std::to_string(won));
    for (int m : {1, 2, 4}) {
        GameObject* r = World::get().findByPath("Reasons/Reason" + std::to_string(m));
        ASSERT_NE(r, nullptr);
        // Compares each picture with the case's mode, so a wrong picture showing fails as well as
        // the right one missing.
        EXPECT_EQ(r->activeInHierarchy(), m == c.mode) << "mode " << c.mode << ", picture " << m;
    }
}

// The scores sit on both sides of each step: 9 pays nothing, 10 and 19 pay one coin, 20 pays two.
// Only full tens count.
INSTANTIATE_TEST_SUITE_P(
    NinjaGarden, Results,
    ::testing::Values(ResultCase{1, 12, -1, true, 12, 101},  // a first game makes the key
                      ResultCase{1, 12, 12, true, 12, 101},  // an equal score leaves it
                      ResultCase{2, 9, 30, true, 30, 100},   // nine points pay nothing
                      ResultCase{4, 10, 3, true, 10, 101}, ResultCase{4, 19, 25, true, 25, 101},
                      ResultCase{4, 20, 25, true, 25, 102},
                      ResultCase{1, 50, -1, false, 50, -1}));  // no balance, no coins

TEST_F(NinjaGarden, ResultsButtonsReplayOrGoBackToTheTitle) {
    MenuScene::scoreNum = 3;
    open("GameOverScene");
    tap(find("btn-menu"));
    stepFrames(2);
    EXPECT_EQ(scene(), "MenuScene");
    bool asked = false;
    // The request is recognised by the word "interstitial" in the newly logged lines.
    for (auto& l : Log::takeNew()) asked = asked || l.find("interstitial") != std::string::npos;
    EXPECT_TRUE(asked) << "leaving the results asks for the game's advert";
    open("GameOverScene");
    tap(find("btn-replay"));
    stepFrames(2);
    EXPECT_EQ(scene(), "ModesScene");
    Input::keyDown(Key::Escape);
    stepFrames(1);
    Input::keyUp(Key::Escape);
    stepFrames(2);
    EXPECT_EQ(scene(), "MenuScene");
}

// The switches are set on the title and must still hold two scenes later, in the game itself.
TEST_F(NinjaGarden, TheMusicSwitchStopsTheTitleMusicAndKeepsTheGameQuiet) {
    open("MenuScene");
    ASSERT_TRUE(MenuScene::musicSource);
    EXPECT_TRUE(MenuScene::musicSource->isPlaying());
    EXPECT_TRUE(drawn("btn-mOn"));
    EXPECT_FALSE(drawn("btn-mOff"));
    tap(find("btn-mOn"));
    EXPECT_FALSE(MenuScene::musicOn);
    EXPECT_FALSE(MenuScene::musicSource->isPlaying());
    EXPECT_FALSE(drawn("btn-mOn"));
    EXPECT_TRUE(drawn("btn-mOff"));
    tap(find("btn-mOn"));  // hidden, but the switch stays live
    EXPECT_TRUE(MenuScene::musicOn);
    EXPECT_TRUE(MenuScene::musicSource->isPlaying());
    // Turns the music off again, since the tap before had turned it back on and the rest of the
    // test needs it off.
    tap(find("btn-mOn"));
    tap(find("btn-sOn"));
    EXPECT_FALSE(MenuScene::soundOn);
    EXPECT_TRUE(drawn("btn-sOff"));
    tap(find("btn-play"));
    stepFrames(2);
    ASSERT_EQ(scene(), "ModesScene");
    tap(find("btn-modes-normal"));
    stepFrames(2);
    ASSERT_EQ(scene(), "GameScene");
    EXPECT_FALSE(GameScene::parts_.musicSource->isPlaying());
    Ninja* n = waitForRise();
    ASSERT_NE(n, nullptr);
    tap(n->gameObject());
    // The point proves that the tap landed, so the silence checked next is due to the switch and
    // not to a missed tap.
    EXPECT_EQ(MenuScene::scoreNum, 1);
    EXPECT_FALSE(GameScene::parts_.hitSource->isPlaying()) << "hit sounds are off";
}

TEST_F(NinjaGarden, AHiddenButtonDoesNothing) {
    open("GameScene");
    auto* home = find("btn-home")->getComponent<SingleButton>();
    stepFrames(1);
    EXPECT_FALSE(home->clickable);
    tap(home->gameObject());
    EXPECT_EQ(scene(), "GameScene");
}

// Landscape must hold between the garden's own scenes and end only on opening one outside them.
TEST_F(NinjaGarden, LeavingTheGameTurnsTheScreenUpright) {
    open("MenuScene");
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    open("ModesScene");
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // a scene that sets no orientation of its own
    open("FairyGame");
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(NinjaGarden, TheSameSeedAndTapsGiveTheSameGame) {
    // Clears the world and the shared counters before seeding, so the second run inherits nothing
    // from the first. Seeding comes before the scene opens, so random draws made while it starts
    // are repeated too.
    auto play = [&](uint64_t seed) {
        World::get().clear();
        MenuScene::resetShared();
        Random::seed(seed);
        open("TimerGameScene");
        std::string log;
        for (int f = 0; f < 60 * 30; ++f) {
            stepFrames(1);
            // Looks for a target every 45th frame, 0.75 s apart, which gives 40 chances over the
            // 1800 passes.
            if (f % 45 == 0)
                if (auto r = risen(); !r.empty()) {
                    log += r.front()->name() + " ";
                    tap(r.front()->gameObject());
                }
        }
        return std::to_string(MenuScene::scoreNum) + ": " + log;
    };
    std::string a = play(5);
    std::string b = play(5);
    EXPECT_EQ(a, b);
    // The result begins with the score and a colon, so "0:" would mean two equal games in which
    // nothing was hit. A score of 10 begins with "10" and passes.
    EXPECT_NE(a.substr(0, 2), "0:");
}

}  // namespace
}  // namespace cubby::test
