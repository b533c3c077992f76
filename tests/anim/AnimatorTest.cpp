// The state machine: triggers (consumed by the transition that uses them), bools, exit times,
// Any State, state names with and without the layer, Play by name, a disabled machine, events.
//
// The fixture controller (anims/test/Prop.controller.json): Idle (a 1 s loop) -> Jump on the
// trigger "Animate"; Jump (0.5 s, Ping at its start, Add(1) at its end) -> Idle at exit time 1;
// Idle <-> Busy (no clip) on the bool "isAnimating"; Any State -> disappear when "hits" > 2.
#include "AnimTestSupport.h"

namespace cubby::test {
namespace {

// Gives each test a freshly loaded rig whose machine has already entered its default state. The
// probe counts the calls made by animation events, and the body shows which pose was written last.
class StateMachine : public AnimTest {
  protected:
    void SetUp() override {
        AnimTest::SetUp();
        load("AnimRig");
        // The first frame lets the machine enter Idle before a test looks at it or sets a
        // parameter.
        stepFrames(1);
        animator = obj("Prop")->getComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        probe = obj("Prop")->getComponent<Probe>();
        // Cleared after that first frame, so the tests count only the events they cause
        // themselves.
        probe->calls = probe->count = 0;
        body = obj("Prop/Body");
    }
    std::string state() const { return animator->playingState(); }

    Animator* animator = nullptr;
    Probe* probe = nullptr;
    GameObject* body = nullptr;
};

TEST_F(StateMachine, StartsInTheDefaultStateOfTheBaseLayer) {
    EXPECT_EQ(state(), "Base Layer.Idle");
    // Thirty frames at 60 per second are 0.5 s, the middle of the one-second loop.
    stepFrames(30);
    EXPECT_NEAR(body->transform.localPosition.x, 1, 1e-3f) << "the Idle loop moves the body";
}

TEST_F(StateMachine, ATriggerMovesTheMachineOnAndIsConsumed) {
    animator->SetTrigger("Animate");
    // A pending trigger reads as true through GetBool, which is how these tests see whether it has
    // been consumed.
    EXPECT_TRUE(animator->GetBool("Animate"));
    stepFrames(1);
    EXPECT_EQ(state(), "Base Layer.Jump");
    EXPECT_FALSE(animator->GetBool("Animate")) << "the transition that used it consumed it";
    EXPECT_EQ(probe->calls, 1) << "the event at the start of Jump";

    // Back in Idle after the clip, the used trigger does not send it up again.
    stepFrames(60);
    EXPECT_EQ(state(), "Base Layer.Idle");
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->count, 1) << "the event at the end of Jump, once";
}

// At speed 2 the 0.5 s clip lasts 0.25 s, or 15 frames. The entering frame shows the pose at time
// 0, so one frame before the end the height is 3 * 29/30 = 2.9 at speed 1 and 3 * 14/15 = 2.8 at
// speed 2.
TEST_F(StateMachine, ExitTimeLeavesAtTheEndOfTheClipScaledByTheSpeed) {
    struct Case {
        float speed;
        int framesInJump;  // Jump is 0.5 s long
    };
    for (Case c : {Case{1, 30}, Case{2, 15}}) {
        SCOPED_TRACE(c.speed);
        animator->speed = c.speed;
        animator->SetTrigger("Animate");
        stepFrames(1);  // enters Jump, showing its first pose
        ASSERT_EQ(state(), "Base Layer.Jump");
        stepFrames(c.framesInJump - 1);
        EXPECT_EQ(state(), "Base Layer.Jump");
        EXPECT_NEAR(body->transform.localPosition.y, 3.0f * (c.framesInJump - 1) / c.framesInJump,
                    1e-3f);
        // The frame that completes the clip also takes the exit, after the final pose has been
        // written. Idle does not touch the height, so 3 remains.
        stepFrames(1);
        EXPECT_EQ(state(), "Base Layer.Idle");
        EXPECT_NEAR(body->transform.localPosition.y, 3, 1e-3f) << "the last pose of Jump stays";
    }
}

TEST_F(StateMachine, ABoolMovesTheMachineBothWays) {
    animator->SetBool("isAnimating", true);
    stepFrames(1);
    EXPECT_EQ(state(), "Base Layer.Busy");
    // Busy has no clip to run out, so only the bool may end it; ten more frames show that it does
    // not leave by itself.
    stepFrames(10);
    EXPECT_EQ(state(), "Base Layer.Busy");
    animator->SetBool("isAnimating", false);
    stepFrames(1);
    EXPECT_EQ(state(), "Base Layer.Idle");
}

TEST_F(StateMachine, ATriggerWaitsUntilATransitionUsesIt) {
    animator->SetBool("isAnimating", true);
    stepFrames(1);
    animator->SetTrigger("Animate");
    stepFrames(20);
    EXPECT_EQ(state(), "Base Layer.Busy") << "Busy has no transition on Animate";
    EXPECT_TRUE(animator->GetBool("Animate"));
    animator->SetBool("isAnimating", false);
    // The machine takes one transition per frame: first back to Idle because of the bool, then on
    // to Jump with the trigger that was still waiting.
    stepFrames(1);
    EXPECT_EQ(state(), "Base Layer.Idle");
    stepFrames(1);
    EXPECT_EQ(state(), "Base Layer.Jump");
    EXPECT_FALSE(animator->GetBool("Animate"));
}

TEST_F(StateMachine, AnyStateReachesDisappearFromEveryStateAndDoesNotReenterIt) {
    for (const char* from : {"Idle", "Busy", "Jump"}) {
        SCOPED_TRACE(from);
        // Reset before Play, because with hits still at 3 from the previous round Any State would
        // take the machine straight back to disappear.
        animator->SetInteger("hits", 0);
        animator->SetBool("isAnimating", std::string(from) == "Busy");  // so that Busy stays
        animator->Play(from);
        stepFrames(2);
        ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(from));
        // Three is the smallest whole number that meets the condition "above 2".
        animator->SetInteger("hits", 3);
        stepFrames(1);
        AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("Base Layer.disappear"));
        EXPECT_TRUE(info.IsName("disappear"));
        EXPECT_FALSE(info.IsName("Idle"));
        EXPECT_FALSE(info.IsName("Base Layer"));
        EXPECT_EQ(info.fullName, "Base Layer.disappear");
    }
    EXPECT_EQ(state(), "Base Layer.disappear");
    // Sixty frames are 1 s, two lengths of the 0.5 s clip, so normalizedTime reaches about 2.
    // Entering the state again would have put it back to 0. The time goes on counting past 1
    // although the pose is held.
    stepFrames(60);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("disappear"));
    EXPECT_GT(info.normalizedTime, 1.9f) << "it was not entered again while hits stayed above 2";
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_NEAR(body->transform.localScale.x, 0, 1e-3f)
        << "a state that does not loop holds its end";
}

TEST_F(StateMachine, ADisabledAnimatorStandsStill) {
    stepFrames(10);
    float x = body->transform.localPosition.x;
    animator->setEnabled(false);
    animator->SetTrigger("Animate");
    stepFrames(30);
    EXPECT_EQ(state(), "Base Layer.Idle");
    // Compared exactly, since a disabled machine must not write the pose at all.
    EXPECT_EQ(body->transform.localPosition.x, x);
    animator->setEnabled(true);
    stepFrames(1);
    EXPECT_EQ(state(), "Base Layer.Jump") << "parameters set while disabled are kept";
}

TEST_F(StateMachine, AtTimeScaleZeroOnlyAnUnscaledAnimatorPlaysOn) {
    for (AnimatorUpdateMode mode : {AnimatorUpdateMode::Normal, AnimatorUpdateMode::UnscaledTime}) {
        SCOPED_TRACE(static_cast<int>(mode));
        animator->updateMode = mode;
        // The explicit time restarts Jump in the second round, where it is already the current
        // state.
        animator->Play("Jump", 0, 0.0f);
        // This frame still runs at scale 1 and only enters Jump at time 0. The 15 frames after it
        // are 0.25 s of unscaled time, half of the clip, and nothing in scaled time.
        stepFrames(1);
        Time::setTimeScale(0);
        stepFrames(15);
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime,
                    mode == AnimatorUpdateMode::Normal ? 0.0f : 0.5f, 1e-3f);
        // Restored inside the loop, because the next round's entering frame needs a running clock.
        Time::setTimeScale(1);
    }
}

TEST_F(StateMachine, PlayByNameWithOrWithoutTheLayerAndTheStateInfoFollows) {
    animator->Play("Base Layer.Jump");
    stepFrames(16);  // the first pose at 0, then 15 frames: 0.25 s of 0.5 s
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Jump"));
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-3f);
    animator->Play("Jump");  // already current: goes on
    stepFrames(1);
    // One frame is 1/60 s, which is 1/30 of the 0.5 s clip. A restart would have given 0 instead.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 1.0f / 30, 1e-3f);
    animator->Play("Jump", 0, 0.0f);  // with a time: restarts
    stepFrames(1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-3f);

    Log::takeNew();
    animator->Play("Nowhere");
    animator->Play("Nowhere");
    auto lines = Log::takeNew();
    // The same unknown name asked for twice is reported once.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no state \"Nowhere\""), std::string::npos);
    EXPECT_TRUE(info.IsName("Jump"));
}

// Three calls use the missing parameter, but the repeated SetBool is not reported again.
// HasParameter only asks and adds no line.
TEST_F(StateMachine, UnknownParametersAreReportedOnceAndChangeNothing) {
    Log::takeNew();
    animator->SetBool("isFlying", true);
    animator->SetBool("isFlying", true);
    EXPECT_FALSE(animator->GetBool("isFlying"));
    EXPECT_FALSE(animator->HasParameter("isFlying"));
    EXPECT_TRUE(animator->HasParameter("hits"));
    auto lines = Log::takeNew();
    ASSERT_GE(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Prop\" Animator: the controller has no parameter \"isFlying\""),
              std::string::npos);
    EXPECT_EQ(lines.size(), 2u) << "one line for SetBool, one for GetBool";
}

// Arguments arrive as strings, as they do from content. Play enters disappear directly, without
// the "hits" condition that its transition needs.
TEST_F(StateMachine, ContentAndTheRunnerReachTheMachineByOperationName) {
    // What a button, an animation event or the runner's `call` does.
    EXPECT_TRUE(animator->callOperation("SetTrigger", {"Animate"}));
    stepFrames(1);
    EXPECT_EQ(state(), "Base Layer.Jump");
    EXPECT_TRUE(animator->callOperation("Play", {"disappear"}));
    stepFrames(1);
    EXPECT_EQ(state(), "Base Layer.disappear");
}

}  // namespace
}  // namespace cubby::test
