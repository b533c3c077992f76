// The clip player: keyed tracks on children at the right times, wrap modes, speed, the rule that
// a playing state is not restarted, field tracks, and event markers once per pass.
#include <nlohmann/json.hpp>

#include "AnimTestSupport.h"
#include "engine/render/SpriteRenderer.h"

namespace cubby::test {
namespace {

constexpr float kEps = 1e-3f;

class ClipPlayer : public AnimTest {
  protected:
    void SetUp() override {
        AnimTest::SetUp();
        load("AnimRig");
        stepFrames(1);  // every component has started
        anim = obj("Rig")->getComponent<Animation>();
        ASSERT_NE(anim, nullptr);
        arm = obj("Rig/Arm");
    }
    /// Plays `state` between frames and runs until it has played `seconds`: the first frame
    /// after the call shows time 0, each later one adds 1/60 s.
    void playFor(const std::string& state, float seconds) {
        ASSERT_TRUE(anim->Play(state));
        run(seconds);
        stepFrames(1);
    }
    void run(float seconds) { stepFrames(static_cast<int>(std::lround(seconds * 60))); }
    Probe* rigProbe() { return obj("Rig")->getComponent<Probe>(); }

    Animation* anim = nullptr;
    GameObject* arm = nullptr;
};

TEST_F(ClipPlayer, MovesTurnsAndScalesAChildAtTheKeyedTimes) {
    playFor("Move", 0);
    EXPECT_NEAR(arm->transform.localPosition.x, 0, kEps);
    EXPECT_NEAR(arm->transform.localScale.y, 1, kEps);

    run(0.5f);
    EXPECT_NEAR(arm->transform.localPosition.x, 1, kEps);
    EXPECT_NEAR(arm->transform.localPosition.y, 2, kEps);
    EXPECT_NEAR(arm->transform.localEulerAngles.z, 45, kEps);
    EXPECT_NEAR(arm->transform.localScale.x, 1.5f, kEps);
    EXPECT_NEAR(arm->transform.localScale.z, 1.5f, kEps) << "one number scales all three axes";
    EXPECT_TRUE(anim->IsPlaying("Move"));
    EXPECT_NEAR(anim->state("Move").normalizedTime(), 0.5f, kEps);

    run(0.5f);
    EXPECT_NEAR(arm->transform.localPosition.x, 2, kEps);
    EXPECT_NEAR(arm->transform.localEulerAngles.z, 90, kEps);
    EXPECT_NEAR(arm->transform.localScale.x, 2, kEps);
}

TEST_F(ClipPlayer, WrapModesDecideWhatHappensPastTheEnd) {
    struct Case {
        WrapMode mode;
        float armX;  // at 1.25 s of a 1 s clip going from x = 0 to x = 2
        bool playing;
    };
    const Case cases[] = {
        {WrapMode::Once, 2.0f, false},         // stopped on its last pose
        {WrapMode::Loop, 0.5f, true},          // 0.25 s into the second pass
        {WrapMode::PingPong, 1.5f, true},      // on the way back, at 0.75 s
        {WrapMode::ClampForever, 2.0f, true},  // holds the last pose and plays on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wrapModeName(c.mode));
        anim->Stop();
        anim->state("Move").wrapMode = c.mode;
        playFor("Move", 1.25f);
        EXPECT_NEAR(arm->transform.localPosition.x, c.armX, kEps);
        EXPECT_EQ(anim->IsPlaying("Move"), c.playing);
        EXPECT_EQ(anim->isPlaying(), c.playing);
        EXPECT_EQ(anim->playingState(), c.playing ? "Move" : "");
    }
}

TEST_F(ClipPlayer, SpeedTwoPlaysTheClipInHalfTheTime) {
    anim->state("Move").speed = 2;
    playFor("Move", 0.25f);
    EXPECT_NEAR(arm->transform.localPosition.x, 1, kEps);
    run(0.25f);
    EXPECT_NEAR(arm->transform.localPosition.x, 2, kEps);
    EXPECT_FALSE(anim->IsPlaying("Move")) << "a Once clip of 1 s at speed 2 ends after 0.5 s";
}

TEST_F(ClipPlayer, PlayingAPlayingStateGoesOnButAnEndedOnceStateStartsAgain) {
    playFor("Move", 0.5f);
    EXPECT_TRUE(anim->Play("Move"));
    run(0.25f);
    EXPECT_NEAR(arm->transform.localPosition.x, 1.5f, kEps) << "not restarted: 0.75 s in";

    run(0.5f);
    ASSERT_FALSE(anim->IsPlaying("Move"));
    playFor("Move", 0);
    EXPECT_NEAR(arm->transform.localPosition.x, 0, kEps) << "an ended Once state starts from 0";
    EXPECT_TRUE(anim->IsPlaying("Move"));
}

TEST_F(ClipPlayer, PlayStopsTheOtherStatesAndStopStopsAll) {
    playFor("Move", 0.5f);
    playFor("Blink", 0.1f);
    EXPECT_FALSE(anim->IsPlaying("Move"));
    EXPECT_TRUE(anim->IsPlaying("Blink"));
    EXPECT_EQ(anim->playingState(), "Blink");
    float x = arm->transform.localPosition.x;
    run(0.5f);
    EXPECT_EQ(arm->transform.localPosition.x, x) << "a stopped state no longer moves its parts";

    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->playingState(), "");
}

TEST_F(ClipPlayer, AnActiveTrackHidesAndShowsAChild) {
    GameObject* hat = obj("Rig/Hat");
    playFor("Blink", 0.25f);
    EXPECT_TRUE(hat->activeSelf());
    run(0.35f);  // 0.6 s
    EXPECT_FALSE(hat->activeSelf());
    EXPECT_EQ(GameObject::find("Hat"), nullptr);
    run(0.5f);  // 1.1 s: the loop showed it again
    EXPECT_TRUE(hat->activeSelf());
}

TEST_F(ClipPlayer, FieldTracksSwapTextsAndBlendNumbersAndColours) {
    auto* eye = obj("Rig/Head/EyeL")->getComponent<Probe>();
    playFor("Swap", 0.25f);
    EXPECT_EQ(eye->label, "open");
    EXPECT_NEAR(eye->speed, 2.5f, kEps);
    EXPECT_EQ(eye->count, 0) << "a constant track holds until its next key";
    EXPECT_NEAR(eye->tint.r, 0.75f, kEps);
    EXPECT_NEAR(eye->tint.b, 0.25f, kEps);

    run(0.25f);  // frame 5 at 10 frames a second: 0.5 s
    EXPECT_EQ(eye->label, "closed");

    run(0.75f);  // past the end: ClampForever holds the last key
    EXPECT_NEAR(eye->speed, 10, kEps);
    EXPECT_EQ(eye->count, 10);
    EXPECT_NEAR(eye->tint.b, 1, kEps);
    EXPECT_NEAR(eye->tint.r, 0, kEps);
    EXPECT_TRUE(anim->IsPlaying("Swap"));
    auto* picture = obj("Rig/Head/EyeL")->getComponent<SpriteRenderer>();
    EXPECT_EQ(Assets::pathOf(picture->sprite.get()), "art/test/eyeShut.svg");

    // A stepped value is written when its key comes up: code may change it in between, and a
    // new start of the state writes it again.
    eye->label = "painted";
    run(0.1f);
    EXPECT_EQ(eye->label, "painted");
    anim->Stop();
    playFor("Swap", 0);
    EXPECT_EQ(eye->label, "open");
    EXPECT_EQ(Assets::pathOf(picture->sprite.get()), "art/test/eyeOpen.svg");
}

TEST_F(ClipPlayer, EventMarkersAreCalledOncePerPassAlsoWhenLooping) {
    Probe* probe = rigProbe();
    probe->calls = probe->count = 0;
    // Beat is a 0.5 s loop with Ping at 0 and Add(5) at 0.25.
    playFor("Beat", 1.1f);
    EXPECT_EQ(probe->calls, 3) << "Ping at 0, 0.5 and 1.0 s";
    EXPECT_EQ(probe->count, 10) << "Add(5) at 0.25 and 0.75 s";

    // At twice the speed the markers come twice as often, none skipped.
    anim->Stop();
    probe->calls = probe->count = 0;
    anim->state("Beat").speed = 2;
    playFor("Beat", 1.1f);
    EXPECT_EQ(probe->calls, 5) << "Ping at 0, 0.25, 0.5, 0.75 and 1.0 s";
    EXPECT_EQ(probe->count, 20);
}

TEST_F(ClipPlayer, AMarkerAtTheEndOfAOnceClipIsCalledOnceEachTimeItPlays) {
    Probe* probe = rigProbe();
    probe->calls = 0;
    playFor("Finish", 0.45f);
    EXPECT_EQ(probe->calls, 0);
    run(0.1f);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_FALSE(anim->IsPlaying("Finish"));
    run(1);
    EXPECT_EQ(probe->calls, 1);
    playFor("Finish", 0.6f);
    EXPECT_EQ(probe->calls, 2);
}

TEST_F(ClipPlayer, TimeScaleZeroAndADisabledPlayerStandStill) {
    playFor("Move", 0.25f);
    Time::setTimeScale(0);
    run(0.5f);
    EXPECT_NEAR(arm->transform.localPosition.x, 0.5f, kEps);
    Time::setTimeScale(1);
    anim->setEnabled(false);
    run(0.5f);
    EXPECT_NEAR(arm->transform.localPosition.x, 0.5f, kEps);
    anim->setEnabled(true);
    run(0.25f);
    EXPECT_NEAR(arm->transform.localPosition.x, 1.0f, kEps);
}

TEST_F(ClipPlayer, TheDefaultClipMayBeAPathAndPlaysAutomatically) {
    auto* spinner = obj("Spinner")->getComponent<Animation>();
    EXPECT_EQ(spinner->playingState(), "Spin") << "the state takes the clip's name";
    EXPECT_EQ(spinner->defaultClip()->length, 2);
    run(0.5f);
    EXPECT_NEAR(obj("Spinner")->transform.localEulerAngles.z, 90, 0.1f);
}

TEST_F(ClipPlayer, StatesKnowTheirClipsAndAMissingClipStillPlaysByName) {
    EXPECT_EQ(anim->GetClipCount(), 6);
    EXPECT_EQ(anim->states()[1]->name, "Blink");
    EXPECT_FLOAT_EQ(anim->state("Beat").length(), 0.5f);
    EXPECT_EQ(anim->findState("Ghost")->clip, nullptr);
    // Missing art must not break the game's checks by state name.
    playFor("Ghost", 1);
    EXPECT_TRUE(anim->IsPlaying("Ghost"));
}

TEST_F(ClipPlayer, AMissingStateIsReportedOnceAndChangesNothing) {
    Log::takeNew();
    anim->state("Nope").speed = 3;
    EXPECT_FALSE(anim->Play("Nope"));
    EXPECT_EQ(anim->state("Nope").speed, 1) << "the scratch state is fresh each time";
    auto lines = Log::takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Rig\" Animation has no state \"Nope\""), std::string::npos);
}

TEST_F(ClipPlayer, ClipsAddedInCodePlayToo) {
    std::string err;
    auto clip = AnimationClip::fromJson(
        nlohmann::json::parse(
            R"({ "length": 1, "tracks": [ { "path": "Arm", "property": "position.z",
                                   "keys": [ { "t": 0, "v": 0 }, { "t": 1, "v": -4 } ] } ] })"),
        "code", err);
    ASSERT_NE(clip, nullptr) << err;
    anim->AddClip(clip, "Dive");
    playFor("Dive", 0.5f);
    EXPECT_NEAR(arm->transform.localPosition.z, -2, kEps);
    EXPECT_EQ(arm->transform.localPosition.x, 0) << "an axis track leaves the other axes alone";

    // A copy of the object carries the state added in code.
    GameObject* copy = instantiate(obj("Rig"));
    auto* copied = copy->getComponent<Animation>();
    ASSERT_NE(copied->findState("Dive"), nullptr);
    EXPECT_EQ(copied->findState("Dive")->clip, clip);
    EXPECT_EQ(copied->GetClipCount(), anim->GetClipCount());
}

}  // namespace
}  // namespace cubby::test
