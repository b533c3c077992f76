// Tweens: they land on their target on time, respect or ignore the time scale, wait out their
// delay, shake back to the original size, fade through the colour field, replace each other,
// and end quietly when their object goes.
#include "AnimTestSupport.h"
#include "Tinted.h"

namespace cubby::test {
namespace {

// Tolerance for values read part way through a tween; where a tween must land exactly, the tests
// compare with EXPECT_EQ instead.
constexpr float kEps = 1e-4f;

class Tweens : public AnimTest {
  protected:
    // The base set-up comes first, then the scene, then one frame so that its components have
    // started. The frame counts in the tests begin after that.
    void SetUp() override {
        AnimTest::SetUp();
        load("AnimRig");
        stepFrames(1);
        panel = obj("Rig/Hat");
    }
    // A child of Rig, so it goes when a test destroys Rig.
    GameObject* panel = nullptr;
};

TEST_F(Tweens, ScaleToLandsOnItsTargetOnTimeAndThenCompletes) {
    Probe* probe = obj("Rig")->getComponent<Probe>();
    probe->calls = 0;
    int done = 0;
    // Completion is asked for in two ways at once: a callback, and an operation called by name on
    // a component. Both must run, once each.
    TweenOptions o;
    o.onComplete = [&] { ++done; };
    o.onCompleteTarget = probe;
    o.onCompleteOp = "Ping";
    TweenHandle h = Tween::scaleTo(panel, {3, 3, 3}, 0.5f, o);
    EXPECT_TRUE(Tween::isRunning(h));

    // At 60 frames a second the 0.5 s tween takes 30 frames. After 15 the scale is 1 + (3 - 1) *
    // 0.5 = 2, after 29 it is still short of 3, and frame 30 lands on it.
    stepFrames(15);
    EXPECT_NEAR(panel->transform.localScale.x, 2, kEps) << "half way after half the time";
    stepFrames(14);
    EXPECT_LT(panel->transform.localScale.x, 3);
    EXPECT_EQ(done, 0);
    stepFrames(1);
    // Exact on purpose: the last step has to leave the target itself, not a sum that comes close
    // to it.
    EXPECT_EQ(panel->transform.localScale, (Vec3{3, 3, 3}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(probe->calls, 1) << "the operation named as the completion ran";
    EXPECT_FALSE(Tween::isRunning(h));
    stepFrames(10);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, AtTimeScaleZeroOnlyTweensThatIgnoreItMove) {
    for (bool ignore : {true, false}) {
        SCOPED_TRACE(ignore);
        // The first round leaves the scale at 0, so each round needs its own start value.
        panel->transform.localScale = Vec3::one();
        Time::setTimeScale(0);
        Tween::scaleTo(panel, {0, 0, 0}, 0.5f, Ease::Linear, ignore);
        stepFrames(30);
        EXPECT_EQ(panel->transform.localScale, ignore ? Vec3{} : Vec3::one());
        // A tween held by time scale 0 has not ended; it still counts as running.
        EXPECT_EQ(Tween::isTweening(panel), !ignore);
        // The time scale is shared by everything, so it goes back to 1 before the next round. The
        // second round's tween is still waiting then, and is cancelled before another frame can
        // move it.
        Time::setTimeScale(1);
        Tween::cancel(panel);
    }
}

TEST_F(Tweens, ADelayedTweenTakesItsStartValueWhenItStarts) {
    TweenOptions o;
    o.delay = 0.5f;
    Tween::moveTo(panel, {4, 0, 0}, 0.5f, o);
    // The delay ends at frame 30 and the move at frame 60. With x set to 2 at frame 15, frame 45
    // gives 2 + (4 - 2) * 0.5 = 3.
    stepFrames(15);
    panel->transform.localPosition = {2, 0, 0};  // moved by something else during the delay
    stepFrames(15);
    EXPECT_NEAR(panel->transform.position().x, 2, kEps);
    stepFrames(15);
    EXPECT_NEAR(panel->transform.position().x, 3, kEps) << "from 2, where it was when it started";
    stepFrames(15);
    EXPECT_NEAR(panel->transform.position().x, 4, kEps);
}

TEST_F(Tweens, AShakeMovesTheScaleAndEndsOnTheOriginalSize) {
    panel->transform.localScale = {2, 2, 1};
    Tween::shakeScale(panel, {0.1f, 0.1f, 0}, 0.5f);
    bool moved = false;
    // One frame short of the 30 the shake lasts, so each pass looks at it while it is still
    // running.
    for (int i = 0; i < 29; ++i) {
        stepFrames(1);
        Vec3 s = panel->transform.localScale;
        moved = moved || s.x != 2;
        // The amount is an offset in units of scale, not a share of the size: x stays between 1.9
        // and 2.1.
        EXPECT_LE(std::fabs(s.x - 2), 0.1f + kEps);
        EXPECT_EQ(s.z, 1) << "no shake on an axis with no amount";
    }
    EXPECT_TRUE(moved);
    stepFrames(1);
    EXPECT_EQ(panel->transform.localScale, (Vec3{2, 2, 1}));

    // A shake that starts while one runs (a button shaken every few seconds) keeps the true size.
    Tween::shakeScale(panel, {0.3f, 0.3f, 0}, 0.5f);
    stepFrames(10);
    // Ten frames into the first shake the scale may be away from 2. Taking that as the size to
    // return to would make the final check fail.
    Tween::shakeScale(panel, {0.3f, 0.3f, 0}, 0.5f);
    stepFrames(31);
    EXPECT_EQ(panel->transform.localScale, (Vec3{2, 2, 1}));
}

TEST_F(Tweens, FadeChangesOnlyTheAlphaOfTheColourField) {
    auto* tint = panel->addComponent<Tinted>();
    // Green starts at a value of its own, so a fade that wrote the whole colour would show up in
    // the last check.
    tint->color = {1, 0.5f, 0.25f, 1};
    Tween::fadeTo(tint, 0.25f, 0.5f);
    // Half of the 30 frames: 1 + (0.25 - 1) * 0.5 = 0.625.
    stepFrames(15);
    EXPECT_NEAR(tint->color.a, 0.625f, kEps);
    stepFrames(15);
    EXPECT_NEAR(tint->color.a, 0.25f, kEps);
    EXPECT_EQ(tint->color.g, 0.5f);

    // Empties the log first, so that the message looked for below comes from this call. Probe does
    // have a colour, but under the name "tint", and the fade goes by the name "color".
    Log::takeNew();
    EXPECT_FALSE(Tween::fadeTo(obj("Rig")->getComponent<Probe>(), 0, 1));
    EXPECT_TRUE(logged({"Tween.fadeTo", "\"Rig\" Probe has no registered colour field \"color\""}));
}

TEST_F(Tweens, ANewTweenOnTheSamePropertyReplacesTheOld) {
    int firstDone = 0;
    TweenOptions o;
    o.onComplete = [&] { ++firstDone; };
    Tween::scaleTo(panel, {5, 5, 5}, 1.0f, o);
    stepFrames(10);
    Tween::scaleTo(panel, {0, 0, 0}, 0.5f);
    Tween::moveTo(panel, {1, 1, 0}, 0.5f);  // another property: both run
    stepFrames(30);
    EXPECT_EQ(panel->transform.localScale, Vec3{});
    EXPECT_NEAR(panel->transform.position().x, 1, kEps);
    // By now 100 frames have passed since the first tween began, well over its 60, so it would
    // have pulled the scale to 5 and completed if it were still alive.
    stepFrames(60);
    EXPECT_EQ(panel->transform.localScale, Vec3{});
    EXPECT_EQ(firstDone, 0) << "a replaced tween does not complete";
}

TEST_F(Tweens, TweensEndQuietlyWhenTheirObjectGoes) {
    int done = 0;
    TweenOptions o;
    o.onComplete = [&] { ++done; };
    Tween::scaleTo(panel, {3, 3, 3}, 0.5f, o);
    // Both tweens share the same options, so done stays 0 only if neither of them completes.
    Tween::fadeTo(panel->addComponent<Tinted>(), 0, 0.5f, o);
    stepFrames(5);
    destroy(obj("Rig"));
    stepFrames(60);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tween::count(), 0);
}

TEST_F(Tweens, CancelStopsEveryTweenOfTheObjectWhereItStands) {
    Tween::scaleTo(panel, {3, 3, 3}, 1.0f);
    Tween::rotateTo(panel, {0, 0, 90}, 1.0f);
    // Half of the 1 s turn: 90 * 0.5 = 45 degrees, which the angle must still show 30 frames after
    // the cancel.
    stepFrames(30);
    Tween::cancel(panel);
    Vec3 s = panel->transform.localScale;
    stepFrames(30);
    EXPECT_EQ(panel->transform.localScale, s);
    EXPECT_NEAR(panel->transform.localEulerAngles.z, 45, 0.01f);
    EXPECT_FALSE(Tween::isTweening(panel));
}

TEST_F(Tweens, EasesEndOnTheTargetExceptPunchWhichReturnsToTheStart) {
    struct Case {
        Ease ease;
        float end;
        float highest;  // at least this high on the way
    };
    // The value runs from 0 to 1. Its peak must lie between highest and highest + 0.15, so
    // EaseOutBack has to reach 1.05 but not pass 1.2, and Punch peaks between 0.95 and 1.1 before
    // it ends on 0.
    const Case cases[] = {
        {Ease::Linear, 1, 1},      {Ease::EaseInOutSine, 1, 1},
        {Ease::EaseOutQuad, 1, 1}, {Ease::EaseOutBack, 1, 1.05f},  // overshoots
        {Ease::Punch, 0, 0.95f},                                   // swings out to about the target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // Starting at -1, outside the expected results, makes the checks fail if the callback
        // never runs.
        float v = -1, highest = -1;
        TweenOptions o;
        o.ease = c.ease;
        // The callback holds a reference to v, which lives for one round only. The 60 frames below
        // cover the full 1 s, so the tween is over before v goes.
        Tween::value(
            panel, 0, 1, 1.0f, [&](float x) { v = x; }, o);
        for (int i = 0; i < 60; ++i) {
            stepFrames(1);
            highest = std::max(highest, v);
        }
        EXPECT_NEAR(v, c.end, kEps);
        EXPECT_GE(highest, c.highest);
        EXPECT_LE(highest, c.highest + 0.15f);
    }
}

}  // namespace
}  // namespace cubby::test
