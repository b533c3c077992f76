// Taps through the input path the window and the script runner use (Input::pointerDown/Up and
// a frame): the topmost collider's object hears down, up and up-as-button; an interface element
// over it keeps the tap; flat and room colliders are both pressable.
#include <gtest/gtest.h>

#include "PhysicsKit.h"
#include "engine/input/Input.h"

namespace cubby::test {
namespace {

class Pointer : public ::testing::Test {
  protected:
    void SetUp() override {
        resetPhysics();
        makeCamera();
    }
    void TearDown() override { resetPhysics(); }

    static Vec2 screenOf(Vec3 world) {
        Vec3 s = Camera::main()->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    static void tap(Vec2 screen) {
        Input::pointerDown(screen);
        stepFrames(1);
        Input::pointerUp(screen);
        stepFrames(1);
    }
};

/// A stand-in for an interface panel: it covers the whole screen and counts presses.
class Panel : public PointerTarget {
  public:
    int downs = 0;
    bool pointerHit(Vec2, float& order) const override {
        order = 0;
        return true;
    }
    bool isInterface() const override { return true; }
    GameObject* pointerObject() const override { return nullptr; }
    bool pointerCenter(Vec2& s) const override {
        s = {270, 480};
        return true;
    }
    bool pointerEnabled() const override { return true; }
    void pointerDown() override { ++downs; }
};

GameObject* flatBox(const std::string& name, Vec3 at, Vec2 size) {
    GameObject* g = makeObject(name, at);
    g->addComponent<BoxCollider2D>()->size = size;
    listen(g, name);
    return g;
}

TEST_F(Pointer, ATapReachesTheTopmostColliderUnderIt) {
    flatBox("Back", {0, 0, 0}, {2, 2});
    flatBox("Front", {0, 0, -1}, {1, 1});
    tap(screenOf({0, 0, 0}));
    EXPECT_EQ(heard(), (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));
    heard().clear();
    tap(screenOf({0.8f, 0, 0}));
    EXPECT_EQ(heard(), (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));
    heard().clear();
    tap(screenOf({2, 3, 0}));
    EXPECT_TRUE(heard().empty()) << "nothing there";
}

TEST_F(Pointer, OfTwoCollidersAtTheSameDepthTheLaterCreatedIsOnTop) {
    GameObject* first = flatBox("First", {0, 0, 0}, {1, 1});
    flatBox("Second", {0, 0, 0}, {1, 1});
    tap(screenOf({0, 0, 0}));
    EXPECT_EQ(heardCount("Second:click"), 1);
    EXPECT_EQ(heardCount("First:down"), 0);
    first->setActive(false);
    first->setActive(true);
    tap(screenOf({0, 0, 0}));
    EXPECT_EQ(heardCount("Second:click"), 2) << "switched on again, the first is still below";
    EXPECT_EQ(heardCount("First:down"), 0);
}

TEST_F(Pointer, AnInterfaceElementOverTheColliderKeepsTheTap) {
    flatBox("Pet", {0, 0, 0}, {1, 1});
    Panel panel;
    Input::addTarget(&panel);
    tap(screenOf({0, 0, 0}));
    Input::removeTarget(&panel);
    EXPECT_EQ(panel.downs, 1);
    EXPECT_TRUE(heard().empty()) << heard().front();
    tap(screenOf({0, 0, 0}));
    EXPECT_EQ(heardCount("Pet:click"), 1) << "once the panel is gone the pet hears it";
}

/// An interface element over the left half of the screen.
class LeftPanel : public Panel {
  public:
    bool pointerHit(Vec2 p, float& order) const override {
        order = 0;
        return p.x < 270;
    }
};

TEST_F(Pointer, AGestureBegunOnTheInterfaceBelongsToItUntilItsRelease) {
    flatBox("Pet", {0, 0, 0}, {6, 6});
    LeftPanel panel;
    Input::addTarget(&panel);
    Vec2 onPanel = {200, 480}, onPet = {340, 480};
    Input::pointerDown(onPanel);
    stepFrames(1);
    EXPECT_TRUE(Input::pointerTakenByInterface());
    Input::pointerMove(onPet);
    stepFrames(2);
    EXPECT_TRUE(Input::pointerTakenByInterface()) << "dragged off the panel, still its gesture";
    Input::pointerUp(onPet);
    stepFrames(1);
    EXPECT_TRUE(Input::pointerTakenByInterface()) << "its release too";
    stepFrames(1);
    EXPECT_FALSE(Input::pointerTakenByInterface());
    EXPECT_TRUE(heard().empty());

    // A press on the pet is the world's; released over the panel it is no click.
    Input::pointerDown(onPet);
    stepFrames(1);
    EXPECT_FALSE(Input::pointerTakenByInterface());
    Input::pointerMove(onPanel);
    stepFrames(1);
    Input::pointerUp(onPanel);
    stepFrames(1);
    Input::removeTarget(&panel);
    EXPECT_EQ(heardCount("Pet:down"), 1);
    EXPECT_EQ(heardCount("Pet:up"), 1);
    EXPECT_EQ(heardCount("Pet:click"), 0) << "the panel covers the pet where it was let go";
    EXPECT_EQ(panel.downs, 1);
}

TEST_F(Pointer, ReleasingElsewhereIsNoClickAndDraggingIsHeard) {
    flatBox("Sponge", {0, 0, 0}, {1, 1});
    Input::pointerDown(screenOf({0, 0, 0}));
    stepFrames(1);
    Input::pointerMove(screenOf({2, 2, 0}));
    stepFrames(2);
    Input::pointerUp(screenOf({2, 2, 0}));
    stepFrames(1);
    EXPECT_EQ(heardCount("Sponge:down"), 1);
    EXPECT_GE(heardCount("Sponge:drag"), 1);
    EXPECT_EQ(heardCount("Sponge:up"), 1);
    EXPECT_EQ(heardCount("Sponge:click"), 0);
}

TEST_F(Pointer, AQuickPressAndMoveInOneFramePressesWhereTheFingerWentDown) {
    // A slow frame can bring the press and the first moves of a drag together.
    flatBox("Sponge", {0, 0, 0}, {1, 1});
    Input::pointerDown(screenOf({0, 0, 0}));
    Input::pointerMove(screenOf({2, 2, 0}));
    Input::pointerMove(screenOf({3, 2, 0}));
    stepFrames(1);
    EXPECT_EQ(heardCount("Sponge:down"), 1);
    stepFrames(1);
    EXPECT_EQ(heardCount("Sponge:drag"), 1);
    EXPECT_EQ(Input::mousePosition(), screenOf({3, 2, 0})) << "the moves follow a frame later";
}

TEST_F(Pointer, ACancelledPressIsAReleaseWithoutAClickAndTheLaterReleaseIsNothing) {
    flatBox("Sponge", {0, 0, 0}, {1, 1});
    Input::pointerDown(screenOf({0, 0, 0}));
    stepFrames(1);
    Input::pointerCancel();
    stepFrames(1);
    EXPECT_EQ(heardCount("Sponge:up"), 1);
    EXPECT_EQ(heardCount("Sponge:click"), 0) << "still over it, but the press was taken away";
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    stepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(heardCount("Sponge:drag"), 0);
    // The finger's own release, when it comes, finds nothing held; a cancel with no press is
    // nothing too.
    Input::pointerUp(screenOf({0, 0, 0}));
    Input::pointerCancel();
    stepFrames(2);
    EXPECT_EQ(heardCount("Sponge:up"), 1);
    EXPECT_FALSE(Input::getMouseButtonUp(0));
}

TEST_F(Pointer, RoomCollidersArePressableAndOrderedByWhereTheRayMeetsThem) {
    // A ball of radius 0.5 at depth 0 is met at z = -0.5, in front of a flat box at z = -0.2.
    GameObject* ball = makeObject("Ball", {0, 0, 0});
    ball->addComponent<SphereCollider>()->radius = 0.5f;
    listen(ball, "Ball");
    flatBox("Card", {0, 0, -0.2f}, {3, 3});
    tap(screenOf({0, 0, 0}));
    EXPECT_EQ(heardCount("Ball:click"), 1);
    EXPECT_EQ(heardCount("Card:down"), 0);
    tap(screenOf({0.45f, 0.45f, 0}));  // outside the ball's outline
    EXPECT_EQ(heardCount("Card:click"), 1);
}

TEST_F(Pointer, TheCentreOfAColliderIsWhereAScriptedTapPresses) {
    GameObject* g = flatBox("Button", {1, -2, 0}, {1, 1});
    auto* box = g->getComponent<BoxCollider2D>();
    box->offset = {0.5f, 0};
    Vec2 centre;
    ASSERT_TRUE(box->pointerCenter(centre));
    Vec2 expect = screenOf({1.5f, -2, 0});
    EXPECT_NEAR(centre.x, expect.x, 1e-3);
    EXPECT_NEAR(centre.y, expect.y, 1e-3);
    tap(centre);
    EXPECT_EQ(heardCount("Button:click"), 1);
    EXPECT_EQ(box->pointerObject(), g);
    g->setActive(false);
    EXPECT_FALSE(box->pointerEnabled());
}

}  // namespace
}  // namespace cubby::test
