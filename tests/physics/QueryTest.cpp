// Ray casts and point queries: the nearest collider first (smallest depth, then the later
// created), the layer mask and the maximum distance, the real shapes of spheres, capsules and
// turned or scaled boxes, and concave flat outlines.
#include <gtest/gtest.h>

#include "PhysicsKit.h"

namespace cubby::test {
namespace {

// Apart from the falling circles in the last test, no frame is run before a query, so colliders
// must be found as soon as they are added, moved or switched off.
class Queries : public ::testing::Test {
  protected:
    void SetUp() override { resetPhysics(); }
    void TearDown() override { resetPhysics(); }
};

/// The camera's ray through the world point (x, y): it looks along +z from z = -10.
Ray cameraRay(float x, float y) {
    // Since the ray starts at z = -10, a hit at depth z has the distance z + 10.
    return {{x, y, -10}, {0, 0, 1}};
}

// The collider keeps its default size, a cube of 1 unit: centred at z = 0 its near face is at
// -0.5, and the camera ray meets it at 9.5.
GameObject* roomBox(const std::string& name, Vec3 at, int layer = 0) {
    GameObject* g = makeObject(name, at);
    g->layer = layer;
    g->addComponent<BoxCollider>();
    return g;
}

GameObject* flatBox(const std::string& name, Vec3 at, int layer = 0) {
    GameObject* g = makeObject(name, at);
    g->layer = layer;
    g->addComponent<BoxCollider2D>();
    return g;
}

// Keeps the order of the hits, so comparing the lists checks the sorting as well as the contents.
std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject->name);
    return out;
}

TEST_F(Queries, ACameraRayFindsTheNearestRoomColliderFirst) {
    // Created in an order that is neither front to back nor back to front, so creation order
    // cannot pass for sorting by depth.
    roomBox("Back", {0, 0, 1});
    roomBox("Front", {0, 0, -1});
    roomBox("Mid", {0, 0, 0});
    auto hits = Physics::RaycastAll(cameraRay(0, 0), 100, Physics::AllLayers);
    ASSERT_EQ(names(hits), (std::vector<std::string>{"Front", "Mid", "Back"}));
    // Front's near face is at -1 - 0.5 = -1.5, which is 8.5 from the start of the ray; its normal
    // points back toward the camera.
    EXPECT_NEAR(hits[0].distance, 8.5f, 1e-4);
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-4);
    EXPECT_NEAR(hits[0].point.z, -1.5f, 1e-4);
    EXPECT_NEAR(hits[0].normal.z, -1, 1e-4);
    EXPECT_EQ(hits[0].transform, &hits[0].gameObject->transform);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(cameraRay(0, 0), hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider->name(), "Front");
    EXPECT_FALSE(Physics::Raycast(cameraRay(3, 0), hit, 100, Physics::AllLayers)) << "beside them";
}

TEST_F(Queries, TheLayerMaskAndTheMaximumDistanceLimitTheRay) {
    roomBox("Front", {0, 0, -1}, 0);
    roomBox("Zone", {0, 0, 0}, 8);
    roomBox("Hidden", {0, 0, 1}, 2);  // "Ignore Raycast"
    // The near faces lie at 8.5 (Front), 9.5 (Zone) and 10.5 (Hidden), so a limit of 9 reaches
    // Front but not Zone, and 8 reaches nothing. Layer 2 is hit when the mask names it, but
    // DefaultRaycastLayers leaves it out: with layers 0 and 8 also removed, nothing remains.
    struct Case {
        int mask;
        float maxDistance;
        const char* expect;  // nullptr: no hit
    } cases[] = {
        {Physics::AllLayers, 100, "Front"},
        {1 << 8, 100, "Zone"},
        {1 << 2, 100, "Hidden"},
        {Physics::AllLayers, 9, "Front"},
        {Physics::AllLayers, 8, nullptr},
        {1 << 8, 9, nullptr},
        {0, 100, nullptr},
        {Physics::DefaultRaycastLayers & ~1, 100, "Zone"},
        {Physics::DefaultRaycastLayers & ~(1 | (1 << 8)), 100, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mask) + " within " + std::to_string(c.maxDistance));
        RaycastHit hit;
        bool got = Physics::Raycast(cameraRay(0, 0), hit, c.maxDistance, c.mask);
        EXPECT_EQ(got, c.expect != nullptr);
        // Both are tested so that a mismatch already reported above does not go on to use an
        // unfilled hit or a null name.
        if (got && c.expect) {
            EXPECT_EQ(hit.collider->name(), c.expect);
        }
    }
}

TEST_F(Queries, OfTwoCollidersAtTheSameDepthTheLaterCreatedIsHit) {
    GameObject* old = roomBox("Old", {0, 0, 0});
    // Old spans x from -0.5 to 0.5 and New from -0.3 to 0.7. The ray at x = 0.1 meets both at the
    // same depth, which leaves creation order to decide.
    roomBox("New", {0.2f, 0, 0});
    auto hits = Physics::RaycastAll(cameraRay(0.1f, 0), 100, Physics::AllLayers);
    EXPECT_EQ(names(hits), (std::vector<std::string>{"New", "Old"}));
    old->setActive(false);
    old->setActive(true);
    EXPECT_EQ(names(Physics::RaycastAll(cameraRay(0.1f, 0), 100, Physics::AllLayers)).front(),
              "New")
        << "switching the old one off and on does not make it newer";
    // Only the component is disabled; the object stays active. The ray at x = 0.4 runs through
    // both boxes, so Old is missing because of the switch and not because of its shape.
    old->getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(names(Physics::RaycastAll(cameraRay(0.4f, 0), 100, Physics::AllLayers)),
              (std::vector<std::string>{"New"}))
        << "a disabled collider is not hit";
}

TEST_F(Queries, RaysMeetTheRealShapesOfSpheresCapsulesAndTurnedOrScaledBoxes) {
    enum class Shape { Sphere, CapsuleY, CapsuleZ, TurnedBox, ScaledBox, ChildBox };
    struct Case {
        const char* name;
        Shape shape;
        Vec2 at;
        float distance;  // < 0: a miss
    } cases[] = {
        {"sphere centre", Shape::Sphere, {0, 0}, 9},
        {"sphere side", Shape::Sphere, {0.6f, 0}, 9.2f},
        {"beside the sphere", Shape::Sphere, {1.1f, 0}, -1},
        {"capsule side", Shape::CapsuleY, {0.3f, 1}, 9.6f},
        {"capsule end", Shape::CapsuleY, {0, 1.8f}, 9.6f},
        {"past the capsule end", Shape::CapsuleY, {0, 2.1f}, -1},
        {"beside the capsule", Shape::CapsuleY, {0.6f, 0}, -1},
        {"capsule along the ray", Shape::CapsuleZ, {0, 0}, 8},
        {"inside a turned box", Shape::TurnedBox, {0.3f, 0.3f}, 9.5f},
        {"past a turned box's side", Shape::TurnedBox, {0.4f, 0.4f}, -1},
        {"along a turned box's diagonal", Shape::TurnedBox, {0.65f, 0}, 9.5f},
        {"inside a stretched box", Shape::ScaledBox, {0.9f, 0}, 9.5f},
        {"past a stretched box", Shape::ScaledBox, {1.1f, 0}, -1},
        {"a box under a moved parent", Shape::ChildBox, {3, 0}, 9.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the shape of the previous case, which would otherwise still stand in the ray's
        // way.
        resetPhysics();
        GameObject* g = makeObject("Shape", {0, 0, 0});
        switch (c.shape) {
            case Shape::Sphere:
                // At x = 0.6 the surface of a sphere of radius 1 is sqrt(1 - 0.36) = 0.8 in front
                // of its centre, hence 10 - 0.8 = 9.2.
                g->addComponent<SphereCollider>()->radius = 1;
                break;
            case Shape::CapsuleY: {
                auto* cap = g->addComponent<CapsuleCollider>();
                // The height includes the round ends. With a radius of 0.5 the end's centre is at
                // y = 1.5, so y = 1.8 is 0.3 off it and the surface is 0.4 in front: 9.6. The tip
                // is at y = 2, so 2.1 misses.
                cap->height = 4;
                break;
            }
            case Shape::CapsuleZ: {
                auto* cap = g->addComponent<CapsuleCollider>();
                cap->height = 4;
                // Direction 2 is the z axis: the capsule reaches 2 units toward the camera and is
                // met at 8.
                cap->direction = 2;
                break;
            }
            case Shape::TurnedBox:
                // Turned by 45 degrees, the square covers the points where |x| + |y| is at most
                // about 0.707. So (0.3, 0.3) is inside at 0.6, (0.4, 0.4) is outside at 0.8, and
                // (0.65, 0) is inside although an unturned box ends at 0.5.
                g->transform.localEulerAngles = {0, 0, 45};
                g->addComponent<BoxCollider>();
                break;
            case Shape::ScaledBox:
                // The scale doubles the half width to 1, so x = 0.9 hits and 1.1 misses; the depth
                // is unscaled and the distance stays 9.5.
                g->transform.localScale = {2, 1, 1};
                g->addComponent<BoxCollider>();
                break;
            case Shape::ChildBox: {
                GameObject* parent = makeObject("Parent", {3, 0, 0});
                // With false the child keeps its local position of zero and so moves to the
                // parent's x = 3, where the case aims its ray.
                g->transform.setParent(&parent->transform, false);
                g->addComponent<BoxCollider>();
                break;
            }
        }
        RaycastHit hit;
        bool got = Physics::Raycast(cameraRay(c.at.x, c.at.y), hit, 100, Physics::AllLayers);
        ASSERT_EQ(got, c.distance >= 0);
        if (got) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3);
        }
    }
}

TEST_F(Queries, ARayThatStartsInsideAColliderDoesNotHitIt) {
    // The ray starts at this sphere's centre. Leaving through its far side at z = -9 must not
    // count as a hit either.
    makeObject("Around", {0, 0, -10})->addComponent<SphereCollider>()->radius = 1;
    roomBox("Ahead", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(cameraRay(0, 0), hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider->name(), "Ahead");
}

TEST_F(Queries, FlatPointQueriesFindTheTopmostCollider) {
    GameObject* back = flatBox("Back", {0, 0, 0});
    back->getComponent<BoxCollider2D>()->size = {2, 2};
    flatBox("Front", {0, 0, -1});
    GameObject* ring = makeObject("Ring", {5, 0, 0});
    ring->addComponent<CircleCollider2D>()->radius = 1;
    GameObject* wire = makeObject("Wire", {0, 4, 0});
    auto* edge = wire->addComponent<EdgeCollider2D>();
    edge->points = {{-1, 0}, {1, 0}};

    auto name = [](Collider2D* c) { return c ? c->name() : std::string("<none>"); };
    EXPECT_EQ(name(Physics2D::OverlapPoint({0, 0})), "Front");
    EXPECT_EQ(name(Physics2D::OverlapPoint({0.8f, 0})), "Back");
    // From the centre (5, 0), the offset 0.7, 0.7 gives 0.98 when squared and summed, within the
    // radius of 1; 0.8, 0.8 gives 1.28 and is outside, though a square of that size would hold it.
    EXPECT_EQ(name(Physics2D::OverlapPoint({5.7f, 0.7f})), "Ring");
    EXPECT_EQ(name(Physics2D::OverlapPoint({5.8f, 0.8f})), "<none>") << "outside the circle";
    // The mask ~1 takes out layer 0, where both boxes are.
    EXPECT_EQ(name(Physics2D::OverlapPoint({0, 0}, ~1)), "<none>");
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
    EXPECT_EQ(name(Physics2D::OverlapPoint({0.5f, 4.05f})), "<none>") << "a line has no inside";
    // The wire runs along y = 4 and the point is 0.05 above it, so a radius of 0.1 gives the line
    // enough thickness to cover it.
    edge->edgeRadius = 0.1f;
    EXPECT_EQ(name(Physics2D::OverlapPoint({0.5f, 4.05f})), "Wire");

    RaycastHit2D hit = Physics2D::GetRayIntersection(cameraRay(0, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Front");
    // A flat collider has no depth: Front is met at its own z = -1, at 9 and not at the 8.5 of a
    // room box.
    EXPECT_NEAR(hit.distance, 9, 1e-4);
    EXPECT_TRUE(back->getComponent<BoxCollider2D>()->OverlapPoint({0.9f, 0.9f}));
    back->setActive(false);
    // The outline still covers the point, but a collider on an inactive object answers no.
    EXPECT_FALSE(back->getComponent<BoxCollider2D>()->OverlapPoint({0.9f, 0.9f}));
}

TEST_F(Queries, FlatRayCastsStopAtTheFirstColliderOnTheLayers) {
    flatBox("Near", {0, 0, 0}, 0);
    flatBox("Far", {3, 0, 0}, 8);
    // Near's left edge is at x = -0.5 and Far's at 2.5. From x = -5 that is 4.5 and 7.5 away, so
    // 4.6 just reaches Near and 4 cannot reach Far. The last case starts inside Near, which is
    // passed over as in the room casts.
    struct Case {
        Vec2 from;
        float distance;
        int mask;
        const char* expect;
        float x;
    } cases[] = {
        {{-5, 0}, Physics2D::Infinity, Physics2D::AllLayers, "Near", -0.5f},
        {{-5, 0}, Physics2D::Infinity, 1 << 8, "Far", 2.5f},
        {{-5, 0}, 4, 1 << 8, nullptr, 0},
        {{-5, 0}, 4.6f, Physics2D::AllLayers, "Near", -0.5f},
        {{0, 0}, Physics2D::Infinity, Physics2D::AllLayers, "Far", 2.5f},  // starts inside Near
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect ? c.expect : "miss");
        RaycastHit2D hit = Physics2D::Raycast(c.from, {1, 0}, c.distance, c.mask);
        ASSERT_EQ(static_cast<bool>(hit), c.expect != nullptr);
        // A miss has no collider to look at, so the checks below apply to hits alone.
        if (!c.expect) continue;
        EXPECT_EQ(hit.collider->name(), c.expect);
        EXPECT_NEAR(hit.point.x, c.x, 1e-3);
        // The direction is one unit along x, so the distance is simply the difference in x.
        EXPECT_NEAR(hit.distance, c.x - c.from.x, 1e-3);
        EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    }
}

TEST_F(Queries, AConcaveOutlineIsTestedAsDrawnAndSimulatedInPieces) {
    GameObject* ell = makeObject("Ell", {0, 0, 0});
    // An L in a 3 by 3 square: the lower arm fills y from 0 to 1, the upright x from 0 to 1. The
    // point (2, 2) is within the square but outside the drawn outline.
    ell->addComponent<PolygonCollider2D>()->points = {{0, 0}, {3, 0}, {3, 1},
                                                      {1, 1}, {1, 3}, {0, 3}};
    EXPECT_FALSE(Physics2D::OverlapPoint({2, 2})) << "the notch is outside";
    EXPECT_TRUE(Physics2D::OverlapPoint({0.5f, 2}));
    EXPECT_TRUE(Physics2D::OverlapPoint({2, 0.5f}));

    // Falls into the notch onto the arm's top at y = 1 and rests one radius higher, at 1.4. If the
    // outline were simulated as its convex hull, the slanted edge through (2, 2) would stop it
    // sooner.
    GameObject* inNotch = makeObject("InNotch", {2, 4, 0});
    inNotch->addComponent<Rigidbody2D>();
    inNotch->addComponent<CircleCollider2D>()->radius = 0.4f;
    // The upright ends at y = 3, so this circle comes to rest at 3 + 0.4 = 3.4.
    GameObject* onTop = makeObject("OnTop", {0.5f, 5, 0});
    onTop->addComponent<Rigidbody2D>();
    onTop->addComponent<CircleCollider2D>()->radius = 0.4f;
    stepSeconds(2.0f);
    EXPECT_NEAR(inNotch->transform.position().y, 1.4f, 0.05f) << "rests on the lower arm";
    EXPECT_NEAR(onTop->transform.position().y, 3.4f, 0.05f) << "rests on the upright";
}

}  // namespace
}  // namespace cubby::test
