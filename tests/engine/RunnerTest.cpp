// The script runner drives a fixture scene: prints, expects, calls and the exit codes.
#include <gtest/gtest.h>

#include <sstream>

#include "Probe.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"

namespace cubby::test {
namespace {

class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine();
        PlayerPrefs::use(&store);
    }
    void TearDown() override { PlayerPrefs::use(nullptr); }
    int run(const std::string& script) {
        out.str("");
        err.str("");
        RunnerHooks hooks;
        hooks.stepFrame = [] { Engine::get().step(1.0f / 60.0f); };
        ScriptRunner r(hooks, out, err);
        std::istringstream in(script);
        return r.run(in, "test.cubby");
    }
    Store store;
    std::ostringstream out, err;
};

TEST_F(Runner, DrivesAFixtureSceneAndChecksItWithExpect) {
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
    const Case cases[] = {
        {"scene Lifecycle\nexpect field A Probe.count = 4\n", 1, "expected field A Probe.count=4, got field A Probe.count=3"},
        {"scene Lifecycle\njump A\n", 2, "line 2: unknown command \"jump\""},
        {"scene Lifecycle\nprint active Nowhere\n", 2, "no object at \"Nowhere\""},
        {"scene Lifecycle\ncall A Camera.Ping\n", 2, "has no component Camera"},
        {"scene Lifecycle\ncall A Probe.Fly\n", 2, "no registered operation \"Fly\""},
        {"scene Lifecycle\nprint field A Probe.wings\n", 2, "no registered field \"wings\""},
        {"scene Lifecycle\ncall A Probe.Add lots\n", 2, "does not fit its type"},
        {"wait 1\n", 2, "no scene is running yet"},
        {"scene Nowhere\n", 2, "could not load the scene"},
        {"scene Lifecycle\nprint text \"A\n", 2, "not closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        resetEngine();
        EXPECT_EQ(run(c.script), c.code);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST_F(Runner, PrintLogShowsLinesSinceTheLastPrint) {
    EXPECT_EQ(run("scene Lifecycle\nprint log\ncall A Probe.Ping\nexpect log contains nothing here\n"), 1);
    resetEngine();
    EXPECT_EQ(run("scene Lifecycle\nprint log\nwait 0.1\nprint log\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "") << "a quiet scene logs nothing";
}

TEST_F(Runner, TokenizerKeepsQuotedWordsTogether) {
    std::string e;
    auto w = ScriptRunner::tokenize(R"(tap "EpicBasicButtonCanvas(Clone)/RoomButtons/Button - Gym" 2)", e);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[1], "EpicBasicButtonCanvas(Clone)/RoomButtons/Button - Gym");
    EXPECT_TRUE(e.empty());
}

}  // namespace
}  // namespace cubby::test
