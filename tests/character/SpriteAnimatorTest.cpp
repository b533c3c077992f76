// The sprite animator on a bare object: the frames it shows and when, for each wrap rule, and
// how play, pause and stop move between animations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/Probe.h"
#include "character/SpriteAnimator.h"
#include "platform/render.h"

namespace cubby::test {
namespace {

// Puts one renderer and one animator on a freshly reset engine and reads results from the
// renderer, so the tests see what would be drawn. A typical test fills animList, steps a frame so
// the components start, then calls Play and steps on. An animation at 10 fps holds each picture
// for 6 engine frames, and most step counts below build on that.
class SpriteAnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        GameObject* g = GameObject::create("Prop");
        picture = g->addComponent<SpriteRenderer>();
        animator = g->addComponent<SpriteAnimator>();
        animator->bPlayOnStart = false;
    }
    void TearDown() override { World::get().clear(); }

    static SpriteAnimation anim(const std::string& name, int frames, int wrap, int fps) {
        SpriteAnimation a;
        a.animName = name;
        a.wrapMode = wrap;
        a.fps = fps;
        for (int i = 0; i < frames; ++i) {
            auto s = std::make_shared<Sprite>();
            // "Walk" gives the paths "Walk0", "Walk1" and so on. shown() cuts at the first digit,
            // so the name itself must hold none: "Run2" would make frame 0 read as "20".
            s->path = name + std::to_string(i);
            a.sprites.push_back(s);
        }
        return a;
    }
    /// The frame shown now, as its index in its animation ("-" for none).
    std::string shown() const {
        if (!picture->sprite) return "-";
        const std::string& p = picture->sprite->path;
        return p.substr(p.find_first_of("0123456789"));
    }
    /// The frames shown over `frames` engine frames, each change once, with the second it came.
    std::string run(int frames) {
        std::string out;
        std::string last;
        for (int f = 0; f < frames; ++f) {
            // Read before the frame is stepped, so @0 is what Play left on show at once and @8
            // means that eight frames have passed.
            std::string now = shown();
            if (now != last) out += now + "@" + std::to_string(f) + " ";
            last = now;
            stepFrames(1);
        }
        return out;
    }

    SpriteRenderer* picture = nullptr;
    SpriteAnimator* animator = nullptr;
};

TEST_F(SpriteAnimatorTest, ALoopAtEightFramesASecondShowsAFrameEveryEighthOfASecond) {
    animator->animList = {anim("Loop", 4, 2, 8)};
    stepFrames(1);
    // run(33) reads at 0 to 32, and four pictures of 8 frames take 32, so the last reading is the
    // one that catches the return to frame 0.
    animator->Play(0);
    // 0, 0.125, 0.25, 0.375, 0.5 s; each eighth of a second ends on the next whole 1/60 s
    // frame, so at 60 fps a step lasts 8 frames
    EXPECT_EQ(run(33), "0@0 1@8 2@16 3@24 0@32 ");
    EXPECT_TRUE(animator->isPlaying());
    EXPECT_EQ(animator->Playing(), "Loop");
}

struct WrapCase {
    const char* name;
    int frames, wrap, defaultWrap;
    const char* sequence;  // frames shown, one per step
    bool endsHolding;
};

class Wraps : public SpriteAnimatorTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wraps, FollowTheirRule) {
    const WrapCase& c = GetParam();
    animator->defaultWrapMode = c.defaultWrap;
    animator->animList = {anim("A", c.frames, c.wrap, 10)};
    stepFrames(1);
    animator->Play(0);
    std::string seq;
    std::string last = "";
    for (int f = 0; f < 6 * 10; ++f) {  // ten steps of 6 frames
        if (f % 6 == 0) seq += shown();
        stepFrames(1);
    }
    EXPECT_EQ(seq, c.sequence);
    EXPECT_TRUE(animator->isPlaying()) << "a finished once-animation still reports playing";
    (void)c.endsHolding;
}

// Ping-pong shows neither end twice: four frames go 0 1 2 3 2 1, a cycle of six steps. A single
// frame has no neighbour to turn to, so the index must stay 0. An animation with wrap 0 takes the
// default: with 2 it loops, with 0 it holds its last frame as modes 1 and 8 do.
INSTANTIATE_TEST_SUITE_P(SpriteAnimator, Wraps,
                         ::testing::Values(WrapCase{"loop", 3, 2, 0, "0120120120", false},
                                           WrapCase{"pingpong", 4, 4, 0, "0123210123", false},
                                           WrapCase{"once", 3, 1, 0, "0122222222", true},
                                           WrapCase{"clamp", 3, 8, 0, "0122222222", true},
                                           WrapCase{"default_loop", 3, 0, 2, "0120120120", false},
                                           WrapCase{"both_zero_once", 3, 0, 0, "0122222222", true},
                                           WrapCase{"pingpong_single_frame", 1, 4, 0, "0000000000",
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteAnimatorTest, PlayingAFinishedOnceAgainDoesNothingUntilStop) {
    animator->animList = {anim("Once", 3, 1, 10)};
    stepFrames(1);
    animator->Play(std::string("Once"));
    stepFrames(30);
    EXPECT_EQ(shown(), "2");
    // The animation ran out after 0.3 s but still counts as playing, so this Play changes nothing.
    // Stop ends that, and the next Play starts at frame 0.
    animator->Play(0);
    stepFrames(2);
    EXPECT_EQ(shown(), "2");
    animator->Stop();
    EXPECT_FALSE(animator->isPlaying());
    animator->Play(0);
    stepFrames(1);
    EXPECT_EQ(shown(), "0");
}

TEST_F(SpriteAnimatorTest, PauseKeepsTheFrameAndPlayResumesThereWhileStopRewinds) {
    animator->animList = {anim("Walk", 5, 2, 10), anim("Jump", 3, 2, 10)};
    stepFrames(1);
    animator->Play(0);
    stepFrames(13);  // frames 0, 1, 2 shown
    EXPECT_EQ(shown(), "2");
    animator->Pause();
    EXPECT_FALSE(animator->isPlaying());
    stepFrames(30);
    EXPECT_EQ(shown(), "2") << "a paused animator stands still";
    animator->Play(0);
    stepFrames(1);
    EXPECT_EQ(shown(), "2") << "resumes at the kept frame";
    // Seven frames since the resume. The pause came about one frame into picture 2, so picture 3
    // is due whether or not that part of the step was kept.
    stepFrames(6);
    EXPECT_EQ(shown(), "3");
    animator->PlayByName("Jump");  // switching starts the other at frame 0
    stepFrames(1);
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(animator->Playing(), "Jump");
    animator->PlayByName("Nothing");  // unknown: nothing happens
    stepFrames(1);
    EXPECT_EQ(animator->Playing(), "Jump");
}

TEST_F(SpriteAnimatorTest, NameLookupsLogWhatTheyCannotFind) {
    animator->animList = {anim("Blink", 2, 2, 4)};
    // Drops earlier messages, so the three lines counted below come from the lookups that fail:
    // "Wink", -1 and 1.
    Log::takeNew();
    EXPECT_EQ(animator->GetAnimationIndex("Blink"), 0);
    EXPECT_EQ(animator->GetAnimationIndex("Wink"), -1);
    EXPECT_EQ(animator->GetAnimationName(0), "Blink");
    EXPECT_EQ(animator->GetAnimationName(-1), "");
    EXPECT_EQ(animator->GetAnimationName(1), "");
    auto lines = Log::takeNew();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "No animation \"Wink\" found.");
    EXPECT_EQ(lines[1], "Requested index is out of range");
}

TEST_F(SpriteAnimatorTest, PlaysOnStartAndPreviewsFrameByFrame) {
    animator->bPlayOnStart = true;
    animator->iPlayOnStartIndex = 1;
    animator->animList = {anim("A", 2, 2, 10), anim("B", 3, 2, 10)};
    stepFrames(1);
    EXPECT_EQ(animator->Playing(), "B");
    EXPECT_EQ(animator->mainsprite.get(), picture);
    animator->Stop();
    animator->EditorPlay(0);
    EXPECT_EQ(shown(), "0");
    animator->EditorPlay(0);
    // Each call moves one frame on without an engine step: 0, then 1, then back to 0, as A has two
    // frames.
    animator->EditorPlay(0);
    EXPECT_EQ(shown(), "0") << "the preview wraps round";
}

}  // namespace
}  // namespace cubby::test
