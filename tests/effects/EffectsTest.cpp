// The transitions and small effects, each on a small scene made in the test, and the content
// actions that let a scene play without code of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "../engine/Probe.h"
#include "effects/BlinkingStarsScript.h"
#include "effects/BoxColliderButtons.h"
#include "effects/FadeInScript.h"
#include "effects/LargeShapeTransition.h"
#include "effects/RotateStars.h"
#include "effects/SimpleRotation.h"
#include "effects/SmallShapeTransition.h"
#include "effects/Sorting.h"
#include "effects/TranslationTransitionScript.h"
#include "engine/content/ContentActions.h"
#include "platform/animation.h"
#include "platform/render.h"
#include "platform/screen.h"

namespace cubby::test {
namespace {

// Runs effects in a world with little more than a camera and checks them by stepping frames. The
// camera's half height of 8 and the portrait screen give a view 9 wide and 16 high, from which the
// expected grid and slide distances follow. Fields of an effect are set before the first stepped
// frame, when it starts and uses them. The fixed seed makes the random choices the same on each
// run.
class Effects : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        Screen::setOrientation(ScreenOrientation::Portrait);
        camera = GameObject::create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform.localPosition = {0, 0, -10};
        camera->addComponent<Camera>()->orthographicSize = 8;
        Random::seed(4);
    }
    void TearDown() override { World::get().clear(); }
    // Half a frame is added before the cut to a whole number, so a product such as 89.9999 still
    // counts as 90 frames.
    static void waitSeconds(float s) { stepFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    /// Steps until `g` is gone; the seconds that took, or -1 after `limit`.
    static float secondsUntilGone(Ref<GameObject> g, float limit) {
        for (int f = 1; f <= static_cast<int>(limit * 60); ++f) {
            stepFrames(1);
            // The Ref turns false once its object is destroyed, which a plain pointer could not
            // tell.
            if (!g) return f / 60.0f;
        }
        return -1;
    }
    GameObject* camera = nullptr;
};

TEST_F(Effects, AClosingIrisShrinksToNothingInAboutSevenAndAHalfSecondsThenGoes) {
    GameObject* holder = GameObject::create("Iris");
    GameObject* shape = GameObject::create("Shape");
    shape->transform.setParent(&holder->transform);
    auto* t = holder->addComponent<LargeShapeTransition>();
    t->Shape = shape;
    stepFrames(1);
    EXPECT_EQ(t->TimeLimit > 9.9f, true) << "0 reads as ten seconds";
    EXPECT_EQ(t->FadeType, 1);
    float reachedZero = -1;
    Ref<GameObject> alive(holder);
    // Starts at 2 as one frame has been stepped, so f / 60 is the time since the transition began.
    // 660 frames reach 11 s, one past the ten at which the object must be gone.
    for (int f = 2; f <= 60 * 11 && alive; ++f) {
        stepFrames(1);
        // The shape is a child of the holder and goes with it, so alive is asked again before the
        // shape is touched.
        if (alive && reachedZero < 0 && shape->transform.localScale.x <= 0) reachedZero = f / 60.0f;
        if (alive) {
            EXPECT_GE(shape->transform.localScale.x, 0);
        }
    }
    EXPECT_NEAR(reachedZero, 7.8f, 0.15f);
    EXPECT_FALSE(alive) << "the transition destroys its own object at ten seconds";
}

TEST_F(Effects, AnOpeningIrisGrowsFromNothing) {
    GameObject* holder = GameObject::create("Iris");
    GameObject* shape = GameObject::create("Shape");
    shape->transform.setParent(&holder->transform);
    auto* t = holder->addComponent<LargeShapeTransition>();
    t->Shape = shape;
    t->FadeType = -1;
    t->TimeLimit = 2;
    stepFrames(2);
    float early = shape->transform.localScale.x;
    EXPECT_LT(early, 0.1f);
    waitSeconds(1.5f);
    EXPECT_GT(shape->transform.localScale.x, early);
    EXPECT_EQ(shape->transform.localScale.x, shape->transform.localScale.y);
    // 2 + 90 frames have passed, 1.53 s of the 2, so about 28 frames or 0.47 s are left.
    EXPECT_NEAR(secondsUntilGone(holder, 1), 0.5f, 0.05f);
}

TEST_F(Effects, SmallSquaresCoverTheScreenAndShrinkAwayTogether) {
    GameObject* holder = GameObject::create("Squares");
    auto* t = holder->addComponent<SmallShapeTransition>();
    stepFrames(1);
    // 12 by 12 squares, 2 units apart. The first sits on the bottom left corner of the view,
    // (-4.5, -8); eleven steps on, the last is at (17.5, 14), beyond the top right corner (4.5,
    // 8), so the view is covered.
    ASSERT_EQ(t->cubeList.size(), 144u);
    EXPECT_NEAR(t->ScreenSize.x, 4.5f, 1e-3);
    EXPECT_NEAR(t->ScreenSize.y, 8, 1e-3);
    GameObject* first = t->cubeList.front().get();
    GameObject* last = t->cubeList.back().get();
    EXPECT_NEAR(first->transform.localPosition.x, -4.5f, 1e-3);
    EXPECT_NEAR(first->transform.localPosition.y, -8, 1e-3);
    EXPECT_NEAR(last->transform.localPosition.x, -4.5f + 11 * 2, 1e-3);
    EXPECT_NEAR(last->transform.localPosition.y, -8 + 11 * 2, 1e-3);
    float zeroAt = -1;
    for (int f = 2; f < 60 * 10 && zeroAt < 0; ++f) {
        stepFrames(1);
        if (first->transform.localScale.x <= 0) zeroAt = f / 60.0f;
        EXPECT_EQ(first->transform.localScale.x, last->transform.localScale.x);
    }
    EXPECT_NEAR(zeroAt, 9.2f, 0.15f);
}

TEST_F(Effects, AnOpeningFadeStartsTransparentAndAClosingOneFadesAway) {
    GameObject* in = GameObject::create("FadeIn");
    auto* inPic = in->addComponent<SpriteRenderer>();
    auto* inFade = in->addComponent<FadeInScript>();
    inFade->FadeType = -1;
    GameObject* out = GameObject::create("FadeOut");
    auto* outPic = out->addComponent<SpriteRenderer>();
    auto* outFade = out->addComponent<FadeInScript>();
    outFade->TimeLimit = 1.5f;
    stepFrames(1);
    EXPECT_LT(inPic->color.a, 0.01f) << "an opening fade starts fully transparent";
    EXPECT_GT(outPic->color.a, 0.95f);
    // With the first frame this makes 37 frames, about 0.62 s. The closing fade has 1.5 s, so some
    // 0.9 s remain, and by now its picture must have begun to fade.
    waitSeconds(0.6f);
    EXPECT_GT(inPic->color.a, 0);
    EXPECT_LT(outPic->color.a, 0.9f);
    EXPECT_NEAR(secondsUntilGone(out, 2), 0.9f, 0.05f);
}

struct SlideCase {
    const char* name;
    TRASLATION_DIRECTION direction;
    float speed;
    Vec3 away;  // where the camera starts, one screen off
};

class Slide : public Effects, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Slide, TheCameraSlidesBackAndEndsExactlyWhereItBegan) {
    const SlideCase& c = GetParam();
    GameObject* holder = GameObject::create("Slide");
    auto* t = holder->addComponent<TranslationTransitionScript>();
    t->TranslationDirection = c.direction;
    t->Speed = c.speed;
    stepFrames(1);
    EXPECT_NEAR(t->camPos.x, c.away.x, 1e-3) << "the camera jumps one screen away";
    EXPECT_NEAR(t->camPos.y, c.away.y, 1e-3);
    ASSERT_TRUE(t->mask);
    EXPECT_NEAR(t->mask->transform.position().z, -9, 1e-3) << "the cover lies one unit further";
    // One of the two parts is zero, so the sum is the way to go in units: 9 for a sideways slide,
    // 16 for an upright one.
    float screens = std::abs(c.away.x) + std::abs(c.away.y);
    // 9 / 9 and 16 / 16 both take one second; a speed of 0 counts as 10, so that slide takes 9 /
    // 10 = 0.9 s.
    float expected = screens / (c.speed == 0 ? 10 : c.speed);
    EXPECT_NEAR(secondsUntilGone(holder, expected + 1), expected, 0.05f);
    // A frame at speed 9 moves 0.15 units, so a last step that ran over would leave the camera off
    // by a part of that. The check leaves no room for it: the camera must land on its start, not
    // near it.
    Vec3 end = camera->transform.position();
    EXPECT_FLOAT_EQ(end.x, 0);
    EXPECT_FLOAT_EQ(end.y, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, Slide,
    ::testing::Values(SlideCase{"left", TRASLATION_DIRECTION::LEFT, 9, {-9, 0, 0}},
                      SlideCase{"right", TRASLATION_DIRECTION::RIGHT, 9, {9, 0, 0}},
                      SlideCase{"up", TRASLATION_DIRECTION::UP, 16, {0, 16, 0}},
                      SlideCase{"down", TRASLATION_DIRECTION::DOWN, 16, {0, -16, 0}},
                      // speed 0 in content runs at ten units a second
                      SlideCase{"zero speed", TRASLATION_DIRECTION::LEFT, 0, {-9, 0, 0}}),
    [](const auto& info) {
        // googletest takes letters, digits and underscores in a test name, so "zero speed" becomes
        // "zero_speed".
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(Effects, SimpleRotationEasesUprightByAFewPercentAFrameAndNeverSnaps) {
    GameObject* g = GameObject::create("Tilted");
    g->transform.localEulerAngles = {0, 0, 40};
    g->addComponent<SimpleRotation>();
    stepFrames(1);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    float before = g->transform.localEulerAngles.z;
    stepFrames(1);
    float after = g->transform.localEulerAngles.z;
    EXPECT_NEAR(after / before, 0.97f, 0.005f) << "about 3 % of what is left each frame";
    stepFrames(60);
    float later = g->transform.localEulerAngles.z;
    EXPECT_GT(later, 0) << "still on its way after a second";
    // 61 frames at 0.97 each leave 0.97^61, about 0.16 of the angle: well under a quarter, but not
    // yet zero.
    EXPECT_LT(later, before * 0.25f);
    Vec3 e = SimpleRotation::easeTowardsUpright({30, 0, 0}, 0.5f);
    EXPECT_NEAR(e.x, 15, 0.2f);
}

TEST_F(Effects, StarsBlinkWithOneOfTheirFirstFourClipsAtTheirOwnPace) {
    auto clip = [](const std::string& name) {
        auto c = std::make_shared<AnimationClip>();
        c->name = name;
        c->length = 1;
        c->wrapMode = WrapMode::Loop;
        return c;
    };
    // Twelve stars with four clips to pick from make it very unlikely that one clip serves them
    // all, and the seed from SetUp keeps the outcome the same.
    for (int i = 0; i < 12; ++i) {
        GameObject* g = GameObject::create("Star");
        auto* player = g->addComponent<Animation>();
        for (const char* n : {"A", "B", "C", "D", "E"}) player->AddClip(clip(n), n);
        g->addComponent<BlinkingStarsScript>();
    }
    stepFrames(1);
    std::set<std::string> used;
    World::get().forEachDepthFirst([&](GameObject* g) {
        auto* s = g->getComponent<BlinkingStarsScript>();
        if (!s) return;
        ASSERT_EQ(s->animations.size(), 5u);
        EXPECT_EQ(s->animations[0], "A");
        auto* player = g->getComponent<Animation>();
        int playing = 0;
        for (AnimationState* st : player->states())
            if (st->isPlaying()) {
                ++playing;
                used.insert(st->name);
                EXPECT_GE(st->speed, 0.2f);
                EXPECT_LE(st->speed, 0.9f);
            }
        EXPECT_EQ(playing, 1);
    });
    EXPECT_EQ(used.count("E"), 0u) << "only the first four clips blink";
    EXPECT_GE(used.size(), 2u);
}

TEST_F(Effects, ToysNamedObject3OrThing1InteractWhenTappedAndOthersDoNot) {
    Assets::setContentRoot(CUBBY_BIN_DIR "/content");
    std::string err;
    auto controller = AnimatorController::load("anims/minigame2/Toy.controller.json", err);
    ASSERT_TRUE(controller) << err;
    // The button sits on the toy and the Animator on its child, so a tap has to look for the
    // Animator among the children. Both toys share one controller, yet each Animator keeps its own
    // state.
    auto make = [&](const char* name) {
        GameObject* g = GameObject::create(name);
        g->addComponent<BoxColliderButtons>();
        GameObject* child = GameObject::create("Look");
        child->transform.setParent(&g->transform);
        child->addComponent<Animator>()->controller = controller;
        return g;
    };
    GameObject* thing = make("Thing1");
    GameObject* other = make("Thing2");
    stepFrames(1);
    // instance ends up as Thing2, the toy made last. The tap on Thing1 must therefore act on the
    // toy itself and not through instance.
    EXPECT_EQ(BoxColliderButtons::instance.get(), other->getComponent<BoxColliderButtons>());
    thing->getComponent<BoxColliderButtons>()->onPointerUpAsButton();
    other->getComponent<BoxColliderButtons>()->onPointerUpAsButton();
    stepFrames(1);
    EXPECT_EQ(thing->getComponentInChildren<Animator>()->playingState(), "Base Layer.play");
    EXPECT_EQ(other->getComponentInChildren<Animator>()->playingState(), "Base Layer.rest");
}

TEST_F(Effects, SortingLiftsAPictureToOrderFourAndRotateStarsSpins) {
    GameObject* g = GameObject::create("Lifted");
    auto* r = g->addComponent<SpriteRenderer>();
    r->sortingOrder = -3;
    g->addComponent<Sorting>();
    GameObject* star = GameObject::create("Spinner");
    star->addComponent<RotateStars>();
    stepFrames(1);
    EXPECT_EQ(r->sortingOrder, 4);
    float y0 = star->transform.localEulerAngles.y;
    waitSeconds(1);
    // Measured from after the first frame, so the start angle does not matter. At 70 degrees a
    // second one frame turns about 1.2, so the margin of 2 allows one frame of slack.
    EXPECT_NEAR(star->transform.localEulerAngles.y - y0, 70, 2);
    EXPECT_FLOAT_EQ(star->transform.localEulerAngles.x, 100);
}

TEST_F(Effects, ContentActionsShowHideCountAndNameWhatTheyCannotFind) {
    GameObject* host = GameObject::create("Actions");
    auto* a = host->addComponent<ContentActions>();
    GameObject* panel = GameObject::create("Panel");
    auto* text = panel->addComponent<TextMesh>();
    text->text = "Bubbles: 9";
    stepFrames(1);
    a->Hide("Panel");
    EXPECT_FALSE(panel->activeSelf());
    // The panel is inactive by now, so the lookup by name has to find hidden objects too.
    a->Toggle("Panel");
    EXPECT_TRUE(panel->activeSelf());
    // The digits are read as a number: 9 becomes 10, not 91.
    a->Increment("Panel");
    EXPECT_EQ(text->text, "Bubbles: 10");
    text->text = "no number yet";
    // Text without a number gets a 1 at its end. The leading slashes in the path still lead to the
    // same panel.
    a->Increment("//Panel");
    EXPECT_EQ(text->text, "no number yet1");
    Log::takeNew();
    a->Show("Nowhere/To/Be/Found");
    auto lines = Log::takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Nowhere/To/Be/Found"), std::string::npos);
    a->PlaySound("Panel");  // no source there: logged, nothing else
    EXPECT_EQ(Log::takeNew().size(), 1u);
}

}  // namespace
}  // namespace cubby::test
