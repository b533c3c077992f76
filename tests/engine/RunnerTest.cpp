// The script runner drives a fixture scene: prints, expects, calls and the exit codes.
#include <gtest/gtest.h>

#include <sstream>

#include "Probe.h"
#include "app/ScriptRunner.h"
#include "engine/anim/Animation.h"
#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"

namespace cubby::test {

/// Switches the scene the moment it is pressed, so the press outlives its object.
class SwitchSceneOnPress : public Component {
  public:
    std::string scene;
    // The switch waits for the end of the frame, so this handler still finishes on a live object.
    void onPointerDown() override { SceneManager::get().loadScene(scene); }
};
// Registering the type lets a fixture scene name the component and fill in its scene field.
CUBBY_COMPONENT(SwitchSceneOnPress) {
    b.field("scene", &SwitchSceneOnPress::scene);
}

namespace {

// Finds a component by the path of its object and gives null when either is missing. The tests use
// the result directly, so the path has to exist in the loaded fixture.
template <class T>
T* at(const char* path) {
    GameObject* g = World::get().findByPath(path);
    return g ? g->getComponent<T>() : nullptr;
}

class Runner : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        // Scripts and game code now read and write this test's own store. It lives as long as the
        // fixture and resetEngine leaves it alone, so saved values carry over from one run to the
        // next within a test.
        PlayerPrefs::use(&store);
    }
    // TearDown runs before the fixture's members are destroyed, so PlayerPrefs lets go of the
    // store while it still exists.
    void TearDown() override { PlayerPrefs::use(nullptr); }
    /// Runs a script on a new runner, or `then` on the same one (its scene still running).
    int run(const std::string& script) {
        runner = std::make_unique<ScriptRunner>(hooks(), out, err);
        return then(script);
    }
    // Empties both outputs first, so they hold the text of the latest script alone. It needs an
    // earlier run, which creates the runner.
    int then(const std::string& script) {
        out.str("");
        err.str("");
        std::istringstream in(script);
        return runner->run(in, "test.cubby");
    }
    RunnerHooks hooks() {
        RunnerHooks h;
        h.stepFrame = [] { Engine::get().step(1.0f / 60.0f); };
        // The exchange hands over the collected names and leaves the list empty, so a sound is
        // delivered to the runner once.
        h.takeSounds = [this] { return std::exchange(startedSounds, {}); };
        return h;
    }
    Store store;
    std::ostringstream out, err;
    std::vector<std::string> startedSounds;
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(Runner, DrivesAFixtureSceneAndChecksItWithExpect) {
    // A's count is 3 in the file, so adding 5 makes the expected 8. The wait of 1.1 s carries B's
    // Waiter past its 1 s pause, which the event check at the end confirms.
    int code = run(R"(# comments and blank lines are skipped

store set MyCoins 100
scene Lifecycle
print scene
expect scene = Lifecycle
print active A/Sleeper
expect active //Sleeper = false
call A Probe.Add 5
expect field A Probe.count = 8
print field A Probe.partner
call B Probe.Waiter
wait 1.1
print static Probe.instance
print store MyCoins
expect store MyCoins = 100
store setstr Name "Cubby Bear"
print store Name
print store Missing
)");
    EXPECT_EQ(code, 0) << err.str();
    // Only print commands write to the output; an expect that holds is silent. The static instance
    // reads Spawner because the probe there is the last to wake.
    EXPECT_EQ(out.str(),
              "scene=Lifecycle\n"
              "active A/Sleeper=false\n"
              "field A Probe.partner=B/B1\n"
              "static Probe.instance=Spawner\n"
              "store MyCoins=100\n"
              "store Name=Cubby Bear\n"
              "store Missing=<absent>\n");
    EXPECT_NE(std::find(events().begin(), events().end(), "B:wait-1s"), events().end());
}

TEST_F(Runner, ExitCodesSayWhatWentWrong) {
    struct Case {
        const char* script;
        int code;
        const char* message;
    };
    // Code 1 means the script ran and a check did not hold, including the monkey's own check on
    // coins. Code 2 means a line could not be carried out: an unknown word, a missing object, a
    // bad argument or no scene yet.
    const Case cases[] = {
        {"scene Lifecycle\nexpect field A Probe.count = 4\n", 1,
         "expected field A Probe.count=4, got field A Probe.count=3"},
        {"scene Lifecycle\njump A\n", 2, "line 2: unknown command \"jump\""},
        {"scene Lifecycle\nprint active Nowhere\n", 2, "no object at \"Nowhere\""},
        {"scene Lifecycle\ncall A Camera.Ping\n", 2, "has no component Camera"},
        {"scene Lifecycle\ncall A Probe.Fly\n", 2, "no registered operation \"Fly\""},
        {"scene Lifecycle\nprint field A Probe.wings\n", 2, "no registered field \"wings\""},
        {"scene Lifecycle\ncall A Probe.Add lots\n", 2, "does not fit its type"},
        {"wait 1\n", 2, "no scene is running yet"},
        {"scene Nowhere\n", 2, "could not load the scene"},
        {"scene Lifecycle\nprint text \"A\n", 2, "not closed"},
        {"scene Lifecycle\nprint wings\n", 2, "cannot print \"wings\""},
        {"scene Lifecycle\nexpect wings = 1\n", 2, "cannot expect \"wings\""},
        {"scene Lifecycle\nprint active\n", 2, "usage: print active PATH"},
        {"scene Lifecycle\ntap\n", 2, "usage: tap PATH | tap X Y"},
        {"expect active A = true\n", 2, "no scene is running yet"},
        {"scene Lifecycle\nexpect absent A\n", 1, "expected no object at \"A\", found A"},
        {"scene Lifecycle\nprint enabled A Camera\n", 2, "has no component Camera"},
        {"scene RunnerPointer\nprint animspeed Clips Jump\n", 2, "has no state \"Jump\""},
        {"scene Lifecycle\nprint animspeed A Move\n", 2, "has no animation player"},
        {"store set MyCoins -5\nscene Lifecycle\nmonkey 0.5 1\n", 1,
         "MyCoins went below 0 (-5) on frame 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Each case needs an empty world; with the scene of the case before still loaded, "no
        // scene is running yet" could not be tested.
        resetEngine();
        EXPECT_EQ(run(c.script), c.code);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST_F(Runner, PrintLogShowsLinesSinceTheLastPrint) {
    // Ping records an event but writes no log line, so the expect finds nothing and the script
    // ends with 1.
    EXPECT_EQ(
        run("scene Lifecycle\nprint log\ncall A Probe.Ping\nexpect log contains nothing here\n"),
        1);
    resetEngine();
    EXPECT_EQ(run("scene Lifecycle\nprint log\nwait 0.1\nprint log\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "") << "a quiet scene logs nothing";
}

// Numbers a script may hold must be ones the game can live with: each of these once ran (a
// wait for ever, a tilt of NaN, a wrapped coin balance) and is now refused with its line.
TEST_F(Runner, RefusesNumbersOutOfRange) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The screen is 540 by 960 logical pixels, so 600 lies beyond its right edge. 3000000000 does
    // not fit an int, whose largest value is 2147483647.
    const Case cases[] = {
        {"wait nan", "\"nan\" is not a number"},
        {"wait inf", "\"inf\" is not a number"},
        {"wait -1", "out of range"},
        {"wait 1e9", "out of range"},
        {"frames 1e10", "is not a whole number from 0 to"},
        {"frames 2.5", "is not a whole number"},
        {"tilt nan", "\"nan\" is not a number"},
        {"tilt 1.5", "out of range (-1 to 1)"},
        {"hold A inf", "is not a number"},
        {"drag A B nan", "is not a number"},
        {"drag 10 10 20 20 -inf", "is not a number"},
        {"drag 10 10 20 20 -1", "out of range"},
        {"tap 600 10", "off the screen"},
        {"move 10 -1", "off the screen"},
        {"monkey nan", "is not a number"},
        {"monkey 1 1e300", "is not a whole number from 0 to"},
        {"store set MyCoins 3000000000", "not a whole number from -2147483648 to 2147483647"},
        {"store set MyCoins 1.5", "not a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        resetEngine();
        EXPECT_EQ(run(std::string("scene Lifecycle\n") + c.line + "\n"), 2);
        EXPECT_NE(err.str().find(std::string("line 2: ")), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    // All the cases share one store, so this covers both refused coin values at once.
    EXPECT_FALSE(store.hasKey("MyCoins")) << "a refused number stores nothing";
    // The largest int itself is accepted and comes back unchanged, so the range includes its end.
    EXPECT_EQ(run("store set MyCoins 2147483647\nexpect store MyCoins = 2147483647\n"), 0)
        << err.str();
}

// Files saved on another system: a byte-order mark, CRLF line ends and a line holding only a
// carriage return (which once crashed the runner) read as plain lines.
TEST_F(Runner, ReadsCrlfScriptsWithAByteOrderMark) {
    // Splitting at the line feed leaves a line of one carriage return, which has to count as
    // blank.
    EXPECT_EQ(run("\r\n"), 0) << err.str();
    EXPECT_EQ(run("\xEF\xBB\xBFstore set Sound 1\r\n\r\n  \r\n# note\r\nscene Lifecycle\r\n"
                  "expect store Sound = 1\r\nprint text \"A\"\r\n"),
              2);
    EXPECT_NE(err.str().find("line 7: \"A\" shows no text"), std::string::npos) << err.str();
}

// Store commands, print store and expect store all work before the first scene, to set up and
// check a saved state; anything else waits for a scene.
TEST_F(Runner, TheStoreIsReachableBeforeTheFirstScene) {
    // A deleted key reads as <absent>, the same text that print shows for a key that was never
    // set.
    EXPECT_EQ(run("store set MyCoins 7\nprint store MyCoins\nexpect store MyCoins = 7\n"
                  "store delete MyCoins\nexpect store MyCoins = <absent>\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "store MyCoins=7\n");
    // The script before deleted the key and the store is kept between runs, so this compares 8
    // with an absent value and fails with 1.
    EXPECT_EQ(run("expect store MyCoins = 8\n"), 1);
}

TEST_F(Runner, ReadsTransformsSwitchesAndStateSpeeds) {
    ASSERT_EQ(run("scene RunnerPointer\n"), 0) << err.str();
    // The state is changed from C++ between two scripts. That works because then keeps the runner
    // and its scene, while run would create a new runner.
    at<Animation>("Clips")->state("Move").speed = 2.5f;
    at<Animation>("Clips")->setEnabled(false);
    EXPECT_EQ(then("print transform Clips/Inner\nprint enabled Clips Animation\n"
                   "print enabled Two BoxCollider2D\nprint animspeed Clips Move\n"
                   "expect transform Clips/Inner = position (1.73205, 3, 0) rotation (0, 0, 30) "
                   "scale (1, 1, 1)\n"
                   "expect absent Clips/Outer\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(),
              "transform Clips/Inner=position (1.73205, 3, 0) rotation (0, 0, 30) scale (1, 1, 1)\n"
              "enabled Clips Animation=false\n"
              "enabled Two BoxCollider2D=true\n"
              "animspeed Clips Move=2.5\n");
}

TEST_F(Runner, ExpectNoSoundsLooksAtClipsSinceTheLastPrint) {
    ASSERT_EQ(run("scene Lifecycle\nexpect no sounds\n"), 0) << err.str();
    // Planted in the list that the takeSounds hook empties, as if the game had started this clip.
    startedSounds = {"Giggle"};
    EXPECT_EQ(then("frames 1\nexpect no sounds\n"), 1);
    EXPECT_NE(err.str().find("Giggle"), std::string::npos) << err.str();
    // Nothing new was added to the list, yet the sound is still printed: the runner keeps it
    // across scripts, and a failed expect does not use it up. Only after the print does "expect no
    // sounds" hold.
    EXPECT_EQ(then("print sounds\nexpect no sounds\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "sound Giggle\n");
}

// A press on an object that switches the scene: the object is freed before the release, which
// must not touch it (this once read freed memory), and the finger still comes up.
TEST_F(Runner, APressOutlivesItsObjectWhenTheSceneSwitches) {
    for (const char* press : {"tap Switcher", "hold Switcher 0.5"}) {
        SCOPED_TRACE(press);
        resetEngine();
        // The expect proves that the press reached the object and the scene did switch; without it
        // a tap that missed would pass as well.
        EXPECT_EQ(run(std::string("scene RunnerPointer\n") + press + "\nexpect scene = Second\n"),
                  0)
            << err.str();
        EXPECT_FALSE(Input::getMouseButton(0));
    }
}

// Tap, press and drag land on the same point of an object with two colliders: the first one's.
TEST_F(Runner, DragStartsAndEndsWhereTapPresses) {
    ASSERT_EQ(run("scene RunnerPointer\npress Two\n"), 0) << err.str();
    Vec2 pressed = Input::mousePosition();
    // The middle of the screen is (270, 480) and a world unit covers 96 pixels here, so a point
    // 1.5 units right and up is expected at (414, 624).
    EXPECT_NEAR(pressed.x, 270 + 1.5f * 96, 0.01f);
    EXPECT_NEAR(pressed.y, 480 + 1.5f * 96, 0.01f);
    ASSERT_EQ(then("release\ndrag Two Two 0.1\n"), 0) << err.str();
    // With the same object as start and end, the finger must finish where the press landed. An end
    // point taken from another collider would show as a shift.
    EXPECT_NEAR(Input::mousePosition().x, pressed.x, 0.01f);
    EXPECT_NEAR(Input::mousePosition().y, pressed.y, 0.01f);
}

// Screen points are logical pixels from the top-left corner, as in a screenshot.
TEST_F(Runner, TapsAndDragsByScreenPixels) {
    // 480 is half the height and reads the same from the top and from the bottom, so this press
    // checks x alone.
    ASSERT_EQ(run("scene RunnerPointer\npress 414 480\n"), 0) << err.str();
    EXPECT_NEAR(Input::mousePosition().x, 414, 0.01f);
    EXPECT_NEAR(Input::mousePosition().y, 480, 0.01f);
    ASSERT_EQ(then("move 100 60\n"), 0);
    // Scripts count y from the top and Input counts it from the bottom, so 60 becomes 960 - 60 =
    // 900.
    EXPECT_NEAR(Input::mousePosition().y, 900, 0.01f);
    // The corners belong to the screen: 540 and 960 are accepted, and the drag ends at the bottom
    // right, where Input's y is 0.
    ASSERT_EQ(then("release\ndrag 0 0 540 960 0.2\n"), 0) << err.str();
    EXPECT_NEAR(Input::mousePosition().x, 540, 0.01f);
    EXPECT_NEAR(Input::mousePosition().y, 0, 0.01f);
    EXPECT_FALSE(Input::getMouseButton(0));
}

TEST_F(Runner, TheMonkeyRepeatsItselfWithTheSameSeed) {
    // Plays one whole session from a clean engine and returns its summary up to the memory figure,
    // which may differ between equal runs. The coins are set each time because the store outlives
    // the reset.
    auto monkey = [&](const char* seed) {
        resetEngine();
        EXPECT_EQ(
            run(std::string("store set MyCoins 10\nscene RunnerPointer\nmonkey 20 ") + seed + "\n"),
            0)
            << err.str();
        std::string line = out.str();
        return line.substr(0, line.find("; rss"));
    };
    std::string first = monkey("5");
    // 20 s at 60 frames a second are 1200 frames.
    EXPECT_NE(first.find("monkey 20 s seed 5: 1200 frames, "), std::string::npos) << first;
    EXPECT_NE(first.find("; lowest MyCoins 10"), std::string::npos) << first;
    // The space before the 0 keeps a count such as 10 taps from matching.
    EXPECT_EQ(first.find(" 0 taps"), std::string::npos) << first;
    EXPECT_EQ(monkey("5"), first);
    EXPECT_NE(monkey("6"), first);
}

TEST_F(Runner, HelpListsEveryCommandOnce) {
    // The added line break lets the first line of the help be found like the others, as each
    // search begins with a line break and so matches at the start of a line.
    std::string help = "\n" + ScriptRunner::help();
    // The space after each head marks where its usage ends, so a longer form with further
    // arguments does not count as the same command.
    for (const char* head :
         {"scene NAME ", "tap X Y ", "drag X1 Y1 X2 Y2 [SECONDS] ", "monkey SECONDS [SEED] ",
          "print transform PATH ", "print enabled PATH COMPONENT ", "print animspeed PATH STATE ",
          "expect no sounds ", "expect absent PATH ", "move X Y "}) {
        SCOPED_TRACE(head);
        size_t at = help.find(std::string("\n") + head);
        EXPECT_NE(at, std::string::npos);
        EXPECT_EQ(help.find(std::string("\n") + head, at + 1), std::string::npos);
    }
}

TEST_F(Runner, TokenizerKeepsQuotedWordsTogether) {
    std::string e;
    // The quoted path has spaces, slashes and brackets in it and still comes back as one word
    // without its quotes, between "tap" and "2".
    auto w = ScriptRunner::tokenize(
        R"(tap "EpicBasicButtonCanvas(Clone)/RoomButtons/Button - Gym" 2)", e);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[1], "EpicBasicButtonCanvas(Clone)/RoomButtons/Button - Gym");
    EXPECT_TRUE(e.empty());
}

}  // namespace
}  // namespace cubby::test
