// Scheduled calls by name and timed routines, with the time scale.
#include <gtest/gtest.h>

#include "Probe.h"

namespace cubby::test {
namespace {

// Frames here last a sixtieth of a second, so the frame counts below read as time: 30 frames are
// 0.5 s.
class Scheduling : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        ASSERT_TRUE(SceneManager::get().loadSceneNow("Lifecycle"));
        // One frame runs before the events are cleared, which keeps what the probe records at
        // scene start out of the exact lists compared below.
        stepFrames(1);
        probe = World::get().findByPath("B")->getComponent<Probe>();
        events().clear();
    }
    bool saw(const std::string& e) {
        return std::find(events().begin(), events().end(), e) != events().end();
    }
    Probe* probe = nullptr;
};

TEST_F(Scheduling, InvokeRunsTheNamedOperationAfterItsDelayAndCanBeCancelled) {
    probe->invoke("Ping", 0.5f);
    EXPECT_TRUE(probe->isInvoking("Ping"));
    // The delay of 0.5 s is 30 frames; looking at 29 and at 31 leaves one frame on each side for
    // rounding.
    stepFrames(29);
    EXPECT_EQ(probe->calls, 0);
    stepFrames(2);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_FALSE(probe->isInvoking("Ping"));

    probe->invoke("Ping", 0.5f);
    // Two calls are now pending under one name. A single cancel has to drop both, and the 60
    // frames outlast the longer delay of 0.7 s.
    probe->invoke("Ping", 0.7f);
    probe->cancelInvoke("Ping");
    EXPECT_FALSE(probe->isInvoking("Ping"));
    stepFrames(60);
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(Scheduling, RepeatingInvokeAndUnknownOperationIsLogged) {
    probe->invokeRepeating("Ping", 0.1f, 0.25f);
    stepFrames(60);  // 0.1, 0.35, 0.6, 0.85 -> 4 calls in one second
    EXPECT_EQ(probe->calls, 4);
    probe->cancelInvoke();
    // Emptied first, so that the one line expected below can only come from the unknown name.
    Log::takeNew();
    probe->invoke("NoSuchOp", 0);
    stepFrames(1);
    auto log = Log::takeNew();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("no operation \"NoSuchOp\""), std::string::npos);
}

// A call by a name nothing registers says so once, however often it is made (a per-frame call
// must not flood the log), and a known operation still runs.
TEST_F(Scheduling, CallingAnUnknownOperationByNameIsLoggedOnce) {
    Log::takeNew();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(probe->callOperation("NotRegisteredAnywhere"));
    auto log = Log::takeNew();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("no operation \"NotRegisteredAnywhere\""), std::string::npos) << log[0];
    EXPECT_TRUE(probe->callOperation("Ping"));
    EXPECT_TRUE(Log::takeNew().empty());
}

TEST_F(Scheduling, RoutineWaitsSecondsFramesAndConditionsThenCanBeStoppedByName) {
    probe->startRoutine(probe->Waiter(), "Waiter");
    EXPECT_TRUE(saw("B:wait-begin")) << "a routine runs at once up to its first wait";
    stepFrames(59);
    EXPECT_FALSE(saw("B:wait-1s"));
    // 59 frames stop just short of the one-second wait and 61 are past it.
    stepFrames(2);
    EXPECT_TRUE(saw("B:wait-1s"));
    stepFrames(1);
    EXPECT_TRUE(saw("B:wait-frame"));
    stepFrames(10);
    EXPECT_FALSE(saw("B:wait-flag"));
    probe->flag = true;
    stepFrames(1);
    EXPECT_TRUE(saw("B:wait-flag"));
    EXPECT_FALSE(probe->isRoutineRunning("Waiter"));

    events().clear();
    probe->flag = false;
    probe->startRoutine("Waiter");  // by its registered name
    EXPECT_TRUE(probe->isRoutineRunning("Waiter"));
    probe->stopRoutine("Waiter");
    // Long enough for the one-second wait to end if the stop had not worked. The begin event
    // stays, as it was recorded inside startRoutine().
    stepFrames(120);
    EXPECT_EQ(events(), (std::vector<std::string>{"B:wait-begin"}));
}

TEST_F(Scheduling, NestedRoutineRunsInsideItsCaller) {
    probe->startRoutine(probe->Outer());
    EXPECT_EQ(events(), (std::vector<std::string>{"B:outer-begin", "B:inner-begin"}));
    stepFrames(31);
    EXPECT_EQ(events(), (std::vector<std::string>{"B:outer-begin", "B:inner-begin", "B:inner-end",
                                                  "B:outer-end"}));
}

TEST_F(Scheduling, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    probe->startRoutine(probe->Waiter(), "Waiter");
    probe->startRoutine(probe->RealWaiter());
    probe->invoke("Ping", 0.2f);
    Time::setTimeScale(0);
    // Two seconds of real time but none of game time: the real wait of 0.5 s ends, while the
    // routine and the invoke stand still.
    stepFrames(120);
    EXPECT_FALSE(saw("B:wait-1s"));
    EXPECT_EQ(probe->calls, 0);
    EXPECT_TRUE(saw("B:real-0.5s"));
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    Time::setTimeScale(1);
    stepFrames(61);
    EXPECT_TRUE(saw("B:wait-1s"));
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(Scheduling, RoutineEndsQuietlyWhenItsObjectIsDestroyed) {
    probe->startRoutine(probe->Waiter(), "Waiter");
    destroy(probe->gameObject());
    // The wait would have ended within these frames. The count of zero also shows that the
    // scheduler keeps no entry for the dead object.
    stepFrames(120);
    EXPECT_FALSE(saw("B:wait-1s"));
    EXPECT_EQ(World::get().scheduler().routineCount(), 0u);
}

TEST_F(Scheduling, MaximumFrameTimeCapsAStall) {
    double before = Time::time();
    Engine::get().step(5.0f);  // a five-second stall
    EXPECT_NEAR(Time::time() - before, Time::maximumDeltaTime(), 1e-6);
}

}  // namespace
}  // namespace cubby::test
