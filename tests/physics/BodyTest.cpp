// Bodies move as the game expects: gravity scale, forces in every mode, constraints, kinematic
// bodies pushing dynamic ones, teleports by the transform, and field changes made by game code
// reaching Box2D (a standing tile falls when its gravity scale goes to 1, a moved collider
// offset moves the contact).
#include <gtest/gtest.h>

#include "PhysicsKit.h"
#include "engine/core/Engine.h"

namespace cubby::test {
namespace {

// Gives each test a freshly reset world. The two gravity vectors are static and several tests zero
// them, while others, such as the trampoline one, expect -9.81 without setting it, so a setting
// must not leak into the next test. SetUp runs once per test and not once per case, which is why
// the loops over cases call resetPhysics themselves.
class Bodies : public ::testing::Test {
  protected:
    void SetUp() override { resetPhysics(); }
    void TearDown() override { resetPhysics(); }
};

/// One physics step of 0.02 s exactly.
void oneStep() {
    // For expectations that hold after exactly one step, such as force / mass * 0.02. stepFrames
    // counts frames of 1/60 s instead, which do not line up with steps of 0.02 s.
    Engine::get().step(0.02f);
}

// The distances are those of stepped motion, where gravity is added to the velocity before the
// body moves: 50 steps at scale 1 give 9.81 * 0.0004 * (1 + ... + 50) = 5.003, not the 4.905 of
// the closed formula. At scale 2 that formula gives 9.81, which would already miss 10.0 by more
// than the 0.15 allowed.
TEST_F(Bodies, GravityScaleSetsHowFastAFlatBodyFalls) {
    struct Case {
        float scale;
        float fallen;  // after one second
    } cases[] = {{0, 0}, {1, 5.0f}, {2, 10.0f}, {-1, -5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        resetPhysics();
        GameObject* g = makeObject("Body", {0, 0, 0});
        g->addComponent<Rigidbody2D>()->gravityScale = c.scale;
        g->addComponent<BoxCollider2D>();
        stepSeconds(1.0f);
        // Falling lowers y, so the sign is turned: a positive distance means down, and scale -1
        // expects -5 because the body rises.
        EXPECT_NEAR(-g->transform.position().y, c.fallen, 0.15f);
        EXPECT_NEAR(g->getComponent<Rigidbody2D>()->velocity.y, -9.81f * c.scale, 0.3f);
    }
}

TEST_F(Bodies, TheRoomsHaveTheirOwnGravity) {
    // The two vectors get different values, so a body that read the wrong one would either stay in
    // place or move when it should not.
    Physics2D::gravity = {0, 0};
    Physics::gravity = {0, -20, 0};
    GameObject* flat = makeObject("Flat", {0, 0, 0});
    flat->addComponent<Rigidbody2D>();
    GameObject* room = makeObject("Room", {3, 0, 0});
    room->addComponent<Rigidbody>();
    GameObject* floating = makeObject("Floating", {6, 0, 0});
    floating->addComponent<Rigidbody>()->useGravity = false;
    stepSeconds(0.5f);
    EXPECT_EQ(flat->transform.position().y, 0);
    // The formula gives -2.5; 25 steps give 20 * 0.0004 * 325 = 2.6, so the tolerance has to cover
    // a difference of 0.1.
    EXPECT_NEAR(room->transform.position().y, -0.5f * 20 * 0.25f, 0.15f);
    EXPECT_EQ(floating->transform.position().y, 0);
}

TEST_F(Bodies, ForcesImpulsesAndVelocityChangesActAsTheirModeSays) {
    Physics2D::gravity = {0, 0};
    Physics::gravity = {0, 0, 0};
    struct Case {
        const char* name;
        bool flat;
        // Held as an int because the two families have separate enums; flat decides which one it
        // is cast back to.
        int mode;
        Vec2 push;
        float vxAtOnce;     // right after the call
        float vxAfterStep;  // after one step
    } cases[] = {
        {"2D impulse", true, static_cast<int>(ForceMode2D::Impulse), {4, 0}, 2, 2},
        {"2D force", true, static_cast<int>(ForceMode2D::Force), {100, 0}, 0, 1},
        {"3D force", false, static_cast<int>(ForceMode::Force), {100, 0}, 0, 1},
        {"3D acceleration", false, static_cast<int>(ForceMode::Acceleration), {10, 0}, 0, 0.2f},
        {"3D impulse", false, static_cast<int>(ForceMode::Impulse), {4, 0}, 2, 2},
        {"3D velocity change", false, static_cast<int>(ForceMode::VelocityChange), {3, 0}, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetPhysics();
        Physics2D::gravity = {0, 0};
        Physics::gravity = {0, 0, 0};
        GameObject* g = makeObject("Body", {0, 0, 0});
        float vx = 0;
        if (c.flat) {
            auto* rb = g->addComponent<Rigidbody2D>();
            // The mass must be set before the push, since an impulse is divided by it within the
            // call.
            rb->mass = 2;
            rb->addForce(c.push, static_cast<ForceMode2D>(c.mode));
            EXPECT_NEAR(rb->velocity.x, c.vxAtOnce, 1e-4);
            oneStep();
            // Kept from the first step, because the second step below reads the velocity again: a
            // force that was not cleared would have brought it to 2 by then.
            vx = rb->velocity.x;
            oneStep();
            EXPECT_NEAR(rb->velocity.x, c.vxAfterStep, 1e-4) << "a force acts for one step only";
        } else {
            auto* rb = g->addComponent<Rigidbody>();
            rb->mass = 2;
            rb->AddForce({c.push.x, c.push.y, 0}, static_cast<ForceMode>(c.mode));
            EXPECT_NEAR(rb->velocity.x, c.vxAtOnce, 1e-4);
            oneStep();
            vx = rb->velocity.x;
        }
        EXPECT_NEAR(vx, c.vxAfterStep, 1e-4);
    }
}

TEST_F(Bodies, TheTrampolineLaunchSetsTheVelocityThenAddsTheForceForOneStep) {
    // The playground routine: velocity (0, 1, 0), then a force of (0, 600, 0).
    GameObject* pet = makeObject("Pet", {0, 0, 0});
    auto* rb = pet->addComponent<Rigidbody>();
    rb->mass = 10;
    rb->constraints = RigidbodyConstraints::FreezePositionX |
                      RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation;
    rb->velocity = {0, 1, 0};
    // No mode is given and the expected value treats the push as a plain force: 600 / 10 = 60,
    // less 9.81 of gravity, over 0.02 s adds about 1.004 to the starting velocity of 1.
    rb->AddForce({0, 600, 0});
    oneStep();
    EXPECT_NEAR(rb->velocity.y, 1 + (600.0f / 10 - 9.81f) * 0.02f, 1e-3);
}

TEST_F(Bodies, ConstraintsHoldARoomBodyStillOrLetItMoveOnlyUpAndDown) {
    GameObject* pet = makeObject("Pet", {1, 2, 0});
    auto* rb = pet->addComponent<Rigidbody>();
    pet->addComponent<CapsuleCollider>();
    rb->constraints = RigidbodyConstraints::FreezeAll;
    // Force and velocity are both set on a frozen body. Neither may move it, and the velocity must
    // read zero afterwards instead of waiting for the constraints to be loosened.
    rb->AddForce({500, 500, 0});
    rb->velocity = {3, 3, 0};
    stepSeconds(0.5f);
    EXPECT_EQ(pet->transform.position(), (Vec3{1, 2, 0})) << "all frozen";
    EXPECT_EQ(rb->velocity, (Vec3{0, 0, 0}));

    // The constraints change on a live body, so this also checks that later field changes are
    // taken up. The sideways velocity, the sideways force and the spin around z must come to
    // nothing, while the upward 5 still acts.
    rb->constraints = RigidbodyConstraints::FreezePositionX |
                      RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation;
    rb->velocity = {3, 5, 0};
    rb->AddForce({400, 0, 0});
    rb->angularVelocity = {0, 0, 5};
    stepSeconds(0.5f);
    Vec3 p = pet->transform.position();
    EXPECT_EQ(p.x, 1) << "vertical only keeps x";
    EXPECT_NEAR(p.y, 2 + 5 * 0.5f - 0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_EQ(pet->transform.eulerAngles().z, 0) << "and does not turn";
    EXPECT_EQ(rb->velocity.x, 0);

    // After 0.5 s the body is near the top of its flight. Left free, it would drop by about 0.4 in
    // the next 0.3 s, so an unchanged y shows that the freeze took hold.
    rb->constraints = RigidbodyConstraints::FreezeAll;
    float y = pet->transform.position().y;
    stepSeconds(0.3f);
    EXPECT_EQ(pet->transform.position().y, y) << "frozen again where it was";
}

TEST_F(Bodies, KinematicBodiesPushDynamicOnesAndAreNotPushedBack) {
    Physics2D::gravity = {0, 0};
    enum class Drive { Velocity, MovePosition };
    for (Drive d : {Drive::Velocity, Drive::MovePosition}) {
        SCOPED_TRACE(d == Drive::Velocity ? "velocity" : "MovePosition");
        resetPhysics();
        // The reset brings normal gravity back, and with it the crate would fall out of the
        // pusher's way.
        Physics2D::gravity = {0, 0};
        GameObject* pusher = makeObject("Pusher", {-2, 0, 0});
        auto* prb = pusher->addComponent<Rigidbody2D>();
        prb->bodyType = RigidbodyType2D::Kinematic;
        pusher->addComponent<BoxCollider2D>();
        GameObject* crate = makeObject("Crate", {0, 0, 0});
        crate->addComponent<Rigidbody2D>()->mass = 5;
        crate->addComponent<BoxCollider2D>();
        listen(crate, "crate");
        if (d == Drive::Velocity) prb->velocity = {2, 0};
        for (int f = 1; f <= 90; ++f) {
            // The target is renewed each frame along the same path that velocity 2 gives: frame 90
            // asks for -2 + 2 * 90 / 60 = 1.
            if (d == Drive::MovePosition) prb->MovePosition({-2 + 2 * f / 60.0f, 0});
            stepFrames(1);
        }
        float px = pusher->transform.position().x, cx = crate->transform.position().x;
        // One step covers 2 * 0.02 = 0.04, so the tolerance allows the body to be a step ahead or
        // behind.
        EXPECT_NEAR(px, 1.0f, 0.05f) << "the kinematic body keeps its own pace";
        // Both boxes are one unit wide, so their centres are 1 apart when they touch; 0.9 leaves
        // room for a slight overlap.
        EXPECT_GT(cx, px + 0.9f) << "the crate is pushed ahead of it";
        EXPECT_EQ(heardCount("crate:enter2D:Pusher"), 1);
    }
}

TEST_F(Bodies, MovingTheTransformTeleportsTheBody) {
    GameObject* g = makeObject("Body", {0, 0, 0});
    auto* rb = g->addComponent<Rigidbody2D>();
    g->addComponent<BoxCollider2D>();
    stepSeconds(0.5f);
    // Read before the move, because a teleport changes the place and not the velocity: the step
    // after it goes on from this value plus one step of gravity.
    float vy = rb->velocity.y;
    g->transform.localPosition = {5, 10, 3};
    oneStep();
    Vec3 p = g->transform.position();
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.y, 10 + (vy - 9.81f * 0.02f) * 0.02f, 1e-3) << "it keeps falling from there";
    EXPECT_EQ(p.z, 3) << "depth is never simulated";
    EXPECT_NEAR(rb->position().x, 5, 1e-4);
}

TEST_F(Bodies, FieldChangesReachBox2DEvenOnBodiesAtRest) {
    // A jumper tile stands with gravity scale 0 until the figure breaks it.
    GameObject* tile = makeObject("Tile", {0, 0, 0});
    auto* rb = tile->addComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    tile->addComponent<BoxCollider2D>()->isTrigger = true;
    // Long enough for Box2D to put the motionless body to sleep. A sleeping body is not moved by
    // gravity, so the new scale below has to wake it as well as be copied.
    stepSeconds(3.0f);
    EXPECT_EQ(tile->transform.position().y, 0);
    rb->gravityScale = 1;
    stepSeconds(0.5f);
    EXPECT_LT(tile->transform.position().y, -1) << "it falls";

    // A flight item turns kinematic: no gravity, velocity kept.
    rb->isKinematic = true;
    // isKinematic and bodyType are two views of one state. The test writes the first and reads the
    // second after a step, then does the reverse further down.
    rb->velocity = {0, 1};
    oneStep();
    EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
    float y = tile->transform.position().y;
    stepSeconds(1.0f);
    EXPECT_NEAR(tile->transform.position().y, y + 1, 0.05f);
    rb->bodyType = RigidbodyType2D::Dynamic;
    oneStep();
    EXPECT_FALSE(rb->isKinematic);

    // Not simulated: it stands still and takes no part.
    rb->simulated = false;
    // The body is dynamic again with gravity scale 1, so it would fall in this half second if it
    // were still simulated.
    y = tile->transform.position().y;
    stepSeconds(0.5f);
    EXPECT_EQ(tile->transform.position().y, y);
    EXPECT_EQ(Physics2D::OverlapPoint(tile->transform.position().xy()), nullptr)
        << "nor does it answer queries";
}

TEST_F(Bodies, ABodySwitchedOffComesBackAtRest) {
    // The jumper's pool: a broken tile that fell is switched off, put at the top and reused.
    GameObject* tile = makeObject("Tile", {0, 0, 0});
    auto* rb = tile->addComponent<Rigidbody2D>();
    tile->addComponent<BoxCollider2D>()->isTrigger = true;
    stepSeconds(1.0f);
    ASSERT_LT(rb->velocity.y, -5);
    tile->setActive(false);
    // Scale and place are changed while the tile is off. With gravity out of the way, the old fall
    // speed is the one thing that could still move it, by nearly 10 units in the second that
    // follows.
    rb->gravityScale = 0;
    tile->transform.localPosition = {1, 20, 0};
    tile->setActive(true);
    stepSeconds(1.0f);
    EXPECT_EQ(tile->transform.position(), (Vec3{1, 20, 0}));
    EXPECT_EQ(rb->velocity, (Vec2{0, 0}));
}

TEST_F(Bodies, AChangedColliderOffsetOrSizeMovesWhereTheBodyIsMet) {
    // The spring boots move the figure's box down from (0, -0.5) to (0, -0.8).
    Physics2D::gravity = {0, 0};
    GameObject* figure = makeObject("Player", {0, 0, 0});
    figure->addComponent<Rigidbody2D>();
    auto* box = figure->addComponent<BoxCollider2D>();
    box->offset = {0, -0.5f};
    // Shoots a ray upwards from under the figure, so the y it returns is the lower edge of the
    // box: the offset minus half the height, at first -0.5 - 0.5 = -1.
    auto below = [] { return Physics2D::Raycast({0, -5}, {0, 1}).point.y; };
    stepFrames(2);
    EXPECT_NEAR(below(), -1.0f, 1e-3);
    box->offset = {0, -0.8f};
    EXPECT_NEAR(below(), -1.3f, 1e-3) << "queries see the change at once";
    box->size = {1, 2};
    // Half of the new height is 1, so the edge lies at -0.8 - 1 = -1.8.
    EXPECT_NEAR(below(), -1.8f, 1e-3);
    figure->transform.localScale = {1, 0.5f, 1};
    // The scale applies to the offset as well as the size: (-0.8 - 1) * 0.5 = -0.9. Scaling the
    // size alone would give -1.3.
    EXPECT_NEAR(below(), -0.9f, 1e-3) << "the object's scale counts too";
}

TEST_F(Bodies, ADegenerateColliderIsReportedOnceAndTouchesNothing) {
    GameObject* floor = makeObject("Floor", {0, 0, 0});
    // A height of zero leaves no area to build a shape from. The ball above must fall through as
    // if the floor were not there.
    floor->addComponent<BoxCollider2D>()->size = {10, 0};
    GameObject* ball = makeObject("Ball", {0, 1, 0});
    ball->addComponent<Rigidbody2D>();
    ball->addComponent<CircleCollider2D>();
    stepSeconds(1.0f);
    EXPECT_LT(ball->transform.position().y, -2);
    int lines = 0;
    for (auto& l : Log::takeNew())
        if (l.find("\"Floor\" has no area") != std::string::npos) ++lines;
    // Some 50 steps have run by now, so a report made in each step would show up as many lines.
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace cubby::test
