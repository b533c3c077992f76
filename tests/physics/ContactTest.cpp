// Contacts reach the components of both objects after the step: collision and trigger enter
// once, stay while touching (flat bodies), exit once after separating, switching off or being
// destroyed, also when that happens inside a handler.
#include <gtest/gtest.h>

#include "PhysicsKit.h"

namespace cubby::test {
namespace {

// Gives each test a reset world and an empty record of events. listen puts a ContactRecorder on an
// object under a label, and what it hears is counted as text of the form label:event:other object,
// such as "ball:enter2D:Ground". Flat bodies add 2D to the event and room bodies do not, so most
// tests run the same scene for both kinds and build the names with ev. They reset between the
// kinds, because the counts run on until then.
class Contacts : public ::testing::Test {
  protected:
    void SetUp() override { resetPhysics(); }
    void TearDown() override { resetPhysics(); }
};

/// Both families of bodies, set up the same way.
struct Kind {
    const char* name;
    bool flat;
};
const Kind kKinds[] = {{"flat", true}, {"room", false}};

// Has no rigid body, so it is static. The box is 1 high around the origin, which puts its top at y
// = 0.5; as a trigger it serves as a zone to fall through.
GameObject* makeGround(bool flat, const std::string& name = "Ground", bool trigger = false) {
    GameObject* g = makeObject(name, {0, 0, 0});
    if (flat) {
        auto* c = g->addComponent<BoxCollider2D>();
        c->size = {10, 1};
        c->isTrigger = trigger;
    } else {
        auto* c = g->addComponent<BoxCollider>();
        c->size = {10, 1, 1};
        c->isTrigger = trigger;
    }
    return g;
}

// With radius 0.5 the ball rests on the ground with its centre at y = 1. The tests work out their
// fall times from that height.
GameObject* makeBall(bool flat, Vec3 at, const std::string& name = "Ball") {
    GameObject* g = makeObject(name, at);
    if (flat) {
        g->addComponent<Rigidbody2D>();
        g->addComponent<CircleCollider2D>()->radius = 0.5f;
    } else {
        g->addComponent<Rigidbody>();
        g->addComponent<SphereCollider>()->radius = 0.5f;
    }
    return g;
}

// Gives "enter2D" for a flat body and "enter" for a room body, matching the names the recorder
// writes.
std::string ev(bool flat, const std::string& what) {
    return flat ? what + "2D" : what;
}

TEST_F(Contacts, BodiesThatCollideHearEnterOnceStayWhileTouchingAndExitOnceAfterSeparating) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        resetPhysics();
        ContactRecorder* ground = listen(makeGround(k.flat), "ground");
        GameObject* ball = makeBall(k.flat, {0, 3, 0});
        ContactRecorder* ballEars = listen(ball, "ball");

        // The ball falls 2 units to its resting height in about 0.64 s. The remaining 0.86 s hold
        // some 43 steps, well above the 20 stays asked for below.
        stepSeconds(1.5f);
        EXPECT_EQ(heardCount("ball:" + ev(k.flat, "enter") + ":Ground"), 1);
        EXPECT_EQ(heardCount("ground:" + ev(k.flat, "enter") + ":Ball"), 1);
        EXPECT_NEAR(ball->transform.position().y, 1.0f, 0.03f) << "rests on the ground";
        // Stay events are expected from flat bodies alone, so the room kind skips this check.
        if (k.flat) {
            EXPECT_GT(heardCount("ball:stay2D:Ground"), 20) << "stays every step while touching";
            EXPECT_GT(heardCount("ground:stay2D:Ball"), 20);
        }
        EXPECT_EQ(heardCount("ball:" + ev(k.flat, "exit") + ":Ground"), 0);

        // What the ground was told at first touch, seen from its side.
        EXPECT_EQ(ground->enterCollider, "Ball");
        EXPECT_EQ(ground->enterRigidbodyObject, "Ball");
        EXPECT_EQ(ballEars->enterRigidbodyObject, "<none>") << "the ground is static";
        EXPECT_GE(ground->enterContacts, 1);
        if (k.flat) {
            EXPECT_EQ(ground->enterOtherCollider, "Ground");
            // A fall of 2 units ends at about 6.3 units per second, while the speed left after the
            // collision is solved is close to zero. The bound of 5 tells the two apart.
            EXPECT_LT(ground->enterRelative2D.y, -5) << "the approach speed, not the resolved one";
            EXPECT_NEAR(ground->enterNormal2D.y, -1, 1e-3) << "from the ball towards the ground";
            EXPECT_NEAR(ballEars->enterNormal2D.y, 1, 1e-3);
            // The relative velocity is the other body's minus the listener's own, so the ground
            // hears about -6.3 and the ball +6.3 for the same contact.
            EXPECT_GT(ballEars->enterRelative2D.y, 5);
        } else {
            EXPECT_LT(ground->enterRelative3D.y, -5);
            EXPECT_NEAR(ballEars->enterNormal3D.y, 1, 1e-3);
        }

        ball->transform.localPosition = {0, 6, 0};  // lifted away by game code
        // Six frames are 0.1 s. That is enough steps to notice the separation, and the ball drops
        // only about 0.05 from its new height, so it cannot land a second time.
        stepFrames(6);
        EXPECT_EQ(heardCount("ball:" + ev(k.flat, "exit") + ":Ground"), 1);
        EXPECT_EQ(heardCount("ground:" + ev(k.flat, "exit") + ":Ball"), 1);
        EXPECT_EQ(heardCount("ball:" + ev(k.flat, "enter") + ":Ground"), 1) << "no second enter";
    }
}

TEST_F(Contacts, TriggersReportOverlapsAndLetBodiesPassThrough) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        resetPhysics();
        listen(makeGround(k.flat, "Zone", true), "zone");
        GameObject* ball = makeBall(k.flat, {0, 3, 0});
        listen(ball, "ball");
        stepSeconds(1.5f);

        // In 1.5 s a free fall covers about 11 units, from 3 to around -8. On the way the ball
        // enters the zone at a height of 1 and leaves it at -1, so both events are over by now.
        EXPECT_LT(ball->transform.position().y, -5) << "fell straight through";
        EXPECT_EQ(heardCount("zone:" + ev(k.flat, "triggerEnter") + ":Ball"), 1);
        EXPECT_EQ(heardCount("ball:" + ev(k.flat, "triggerEnter") + ":Zone"), 1);
        EXPECT_EQ(heardCount("zone:" + ev(k.flat, "triggerExit") + ":Ball"), 1);
        EXPECT_EQ(heardCount("ball:" + ev(k.flat, "triggerExit") + ":Zone"), 1);
        if (k.flat) {
            EXPECT_GT(heardCount("zone:triggerStay2D:Ball"), 0);
        }
        EXPECT_EQ(heardCount("zone:" + ev(k.flat, "enter") + ":Ball"), 0) << "no collision";
    }
}

// Box2D makes contacts only where at least one of the two bodies is dynamic, so a kinematic
// trigger and a static collider need handling beyond its own contact list.
TEST_F(Contacts, AKinematicTriggerNoticesStaticCollidersThatBox2DWouldIgnore) {
    // The fairy game's exit point rises with the camera and must meet the nests it passes.
    GameObject* exitPoint = makeObject("ExitPoint", {0, -2, 0});
    auto* rb = exitPoint->addComponent<Rigidbody2D>();
    rb->bodyType = RigidbodyType2D::Kinematic;
    // At 2 units per second the box climbs from -2 to 2 during the test. Its upper edge meets the
    // nest's lower edge at 0.5 after about 1.1 s, and it stops well below the pair at height 5.
    rb->velocity = {0, 2};
    auto* box = exitPoint->addComponent<BoxCollider2D>();
    box->size = {10, 0.5f};
    box->isTrigger = true;
    listen(exitPoint, "exit");
    GameObject* nest = makeObject("Nest", {1, 1, 0});
    nest->addComponent<BoxCollider2D>();
    listen(nest, "nest");
    // Two static colliders, one a trigger: nothing moves, so nothing is reported.
    GameObject* still = makeObject("Still", {0, 5, 0});
    auto* stillBox = still->addComponent<BoxCollider2D>();
    stillBox->isTrigger = true;
    stillBox->size = {10, 1};
    // Lies in the same place as the trigger, so the two overlap from the start and the silence
    // cannot come from distance.
    makeObject("Rock", {0, 5, 0})->addComponent<BoxCollider2D>();
    listen(still, "still");

    stepSeconds(2.0f);
    EXPECT_EQ(heardCount("nest:triggerEnter2D:ExitPoint"), 1);
    EXPECT_EQ(heardCount("exit:triggerEnter2D:Nest"), 1);
    EXPECT_EQ(heardCount("still:triggerEnter2D:Rock"), 0);
}

TEST_F(Contacts, FlatBodiesAndRoomBodiesNeverTouch) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        resetPhysics();
        listen(makeGround(k.flat), "ground");
        // The ball is of the other kind than the ground. The trace name therefore tells the kind
        // of the ground.
        GameObject* ball = makeBall(!k.flat, {0, 3, 0});
        stepSeconds(1.5f);
        EXPECT_LT(ball->transform.position().y, -5);
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(heard().empty()) << heard().front();
    }
}

TEST_F(Contacts, DestroyingAnObjectInContactGivesTheOtherAnExit) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        resetPhysics();
        listen(makeGround(k.flat), "ground");
        GameObject* ball = makeBall(k.flat, {0, 1.2f, 0});
        listen(ball, "ball");
        stepSeconds(0.5f);
        // An assert, because the exit checked below means nothing unless the contact had begun.
        // From 1.2 the ball lands in about 0.2 s.
        ASSERT_EQ(heardCount("ground:" + ev(k.flat, "enter") + ":Ball"), 1);

        // Taken before the destroy call, since the plain pointer must not be used once the object
        // is gone; the Ref then reads as false.
        Ref<GameObject> ref(ball);
        destroy(ball);
        stepFrames(1);
        EXPECT_FALSE(ref) << "gone at the end of the frame";
        EXPECT_EQ(heardCount("ground:" + ev(k.flat, "exit") + ":Ball"), 1);
        // Comparing the whole count catches a late stay or a second exit as well as a wrong enter.
        size_t before = heard().size();
        stepFrames(10);
        EXPECT_EQ(heard().size(), before) << "nothing more about the destroyed ball";
    }
}

TEST_F(Contacts, HandlersMayDestroyOrSwitchOffTheBodiesOfTheContact) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        // The ground destroys what lands on it (the bath's plug hole does that to soap).
        resetPhysics();
        listen(makeGround(k.flat), "ground")->destroyOtherOnEnter = true;
        // Held through a Ref because the ball is destroyed from within a handler while the steps
        // run, and a plain pointer could not be asked about it afterwards.
        Ref<GameObject> ball(makeBall(k.flat, {0, 2, 0}));
        stepSeconds(1.0f);
        EXPECT_FALSE(ball);
        EXPECT_EQ(heardCount("ground:" + ev(k.flat, "enter") + ":Ball"), 1);
        // The exit has to come once even though the ball went away while its enter was being
        // delivered.
        EXPECT_EQ(heardCount("ground:" + ev(k.flat, "exit") + ":Ball"), 1);

        // A ball that switches itself off on touching: the ground still hears the exit.
        resetPhysics();
        listen(makeGround(k.flat), "ground");
        GameObject* shy = makeBall(k.flat, {0, 2, 0});
        listen(shy, "shy")->deactivateSelfOnEnter = true;
        stepSeconds(1.0f);
        // Switching off does not destroy, so the plain pointer stays usable here and for switching
        // the ball on again.
        EXPECT_FALSE(shy->activeSelf());
        EXPECT_EQ(heardCount("ground:" + ev(k.flat, "enter") + ":Ball"), 1);
        EXPECT_EQ(heardCount("ground:" + ev(k.flat, "exit") + ":Ball"), 1);
        EXPECT_EQ(heardCount("shy:" + ev(k.flat, "exit") + ":Ground"), 1);

        // Switched on again where it was: a new contact begins.
        shy->setActive(true);
        stepFrames(3);
        // Nothing was reset since the first landing, so the new contact makes the total 2. The
        // ball still has its flag set and switches itself off again on this touch.
        EXPECT_EQ(heardCount("ground:" + ev(k.flat, "enter") + ":Ball"), 2);
    }
}

TEST_F(Contacts, ADisabledColliderLetsItsBodyFallThrough) {
    // The jumper's figure drops through everything once an enemy has caught it.
    listen(makeGround(true), "ground");
    GameObject* figure = makeBall(true, {0, 1.2f, 0}, "Player");
    stepSeconds(0.5f);
    ASSERT_EQ(heardCount("ground:enter2D:Player"), 1);
    // Only the collider goes; the rigid body stays active. That is why the figure goes on falling
    // instead of stopping where it is.
    figure->getComponent<CircleCollider2D>()->setEnabled(false);
    stepFrames(1);
    EXPECT_EQ(heardCount("ground:exit2D:Player"), 1) << "the exit comes at once";
    stepSeconds(1.0f);
    EXPECT_LT(figure->transform.position().y, -2);
}

TEST_F(Contacts, ChildCollidersMoveWithTheParentBodyAndTellBothObjects) {
    // The pet: a frozen body on the root, touch zones on children; an egg drops on its head.
    GameObject* pet = makeObject("Pet", {0, 0, 0});
    auto* body = pet->addComponent<Rigidbody>();
    // The pet's body has no collider of its own. What the egg hits is the head's sphere, which
    // belongs to this body through the parent link.
    body->constraints = RigidbodyConstraints::FreezeAll;
    listen(pet, "pet");
    GameObject* head = makeObject("Head", {0, 1, 0});
    head->transform.setParent(&pet->transform);
    head->addComponent<SphereCollider>()->radius = 0.5f;
    listen(head, "head");
    GameObject* egg = makeObject("Egg", {0, 3, 0});
    egg->addComponent<Rigidbody>()->mass = 0.2f;
    egg->addComponent<SphereCollider>()->radius = 0.2f;
    ContactRecorder* eggEars = listen(egg, "egg");

    // The head's top is at 1.5 and the egg's radius is 0.2, so they touch with the egg's centre at
    // 1.7, after a fall of 1.3 that takes about half a second.
    stepSeconds(1.0f);
    EXPECT_EQ(heardCount("head:enter:Egg"), 1);
    EXPECT_EQ(heardCount("pet:enter:Egg"), 1) << "the rigid body's object hears it too";
    EXPECT_EQ(eggEars->enterCollider, "Head");
    // The collider and the body it belongs to are on different objects here, so the egg must be
    // told both: the head it touched and the pet that carries it.
    EXPECT_EQ(eggEars->enterRigidbodyObject, "Pet");
    EXPECT_EQ(pet->transform.position(), (Vec3{0, 0, 0})) << "all frozen: the pet does not move";
    EXPECT_EQ(head->getComponent<SphereCollider>()->attachedRigidbody(), body);
}

TEST_F(Contacts, AColliderPutUnderABodyMovesWithItAndOneTakenOutStaysBehind) {
    Physics2D::gravity = {0, 0};
    GameObject* cart = makeObject("Cart", {0, 0, 0});
    // The cart gets no collider, so the rays sent along y = 2 can meet nothing but the crate.
    cart->addComponent<Rigidbody2D>()->velocity = {1, 0};
    GameObject* crate = makeObject("Crate", {0, 2, 0});
    auto* box = crate->addComponent<BoxCollider2D>();
    stepSeconds(0.5f);
    // No object above the crate has a body yet, so its collider is static and the passing cart
    // leaves it alone.
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    crate->transform.setParent(&cart->transform);
    stepSeconds(1.0f);
    EXPECT_EQ(box->attachedRigidbody(), cart->getComponent<Rigidbody2D>());
    // The ray comes from the left and meets the crate's left edge, half a unit before its centre.
    // Comparing that with the transform shows that the shape in Box2D and the object moved
    // together.
    EXPECT_NEAR(Physics2D::Raycast({-5, 2}, {1, 0}).point.x, crate->transform.position().x - 0.5f,
                1e-3)
        << "the fixture rides on the cart's body";
    crate->transform.setParent(nullptr);
    // Recorded right after the crate leaves the cart. The cart travels another 0.5 in the time
    // that follows, so a shape still tied to its body would be found that much further right.
    float x = crate->transform.position().x;
    stepSeconds(0.5f);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_NEAR(Physics2D::Raycast({-5, 2}, {1, 0}).point.x, x - 0.5f, 1e-3);
}

}  // namespace
}  // namespace cubby::test
