// Bodies and colliders described in a scene file behave like those made in code, and a bad
// value is refused with a message that says where and what to write instead.
#include <gtest/gtest.h>

#include "PhysicsKit.h"

namespace cubby::test {
namespace {

// heard() is one static list for the whole test program, so it is emptied around each test;
// otherwise counts such as "exactly 1" would include entries left by an earlier test.
class SceneBodies : public ::testing::Test {
  protected:
    void SetUp() override { resetPhysics(); }
    void TearDown() override { resetPhysics(); }
};

TEST_F(SceneBodies, AFixtureSceneFallsCollidesAndAnswersTheTouchRay) {
    ASSERT_TRUE(SceneManager::get().loadSceneNow("PhysicsDrop"));
    GameObject* ball = World::get().findByPath("Ball");
    auto* rb = ball->getComponent<Rigidbody2D>();
    EXPECT_EQ(rb->mass, 2);
    EXPECT_EQ(World::get().findByPath("Floater")->getComponent<Rigidbody2D>()->bodyType,
              RigidbodyType2D::Kinematic);
    // Two seconds are 120 frames, enough for the ball to land and come to rest. A count of exactly
    // 1 also shows that it did not leave the ground and enter it again.
    stepSeconds(2.0f);
    EXPECT_EQ(heardCount("ball:enter2D:Ground"), 1);
    EXPECT_EQ(heardCount("ground:enter2D:Ball"), 1);
    EXPECT_NEAR(ball->transform.position().y, -2, 0.03f);

    // The pet's touch ray: layer 8 only, at most 100 units, from the camera through a point.
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // Projects the world point to the screen and builds the ray from that, so both camera
    // conversions are exercised along with the cast. The mask 1 << 8 lets through layer 8 alone,
    // and a miss comes back as an empty string.
    auto zoneAt = [&](Vec3 world) {
        Vec3 s = cam->worldToScreenPoint(world);
        RaycastHit hit;
        if (!Physics::Raycast(cam->screenPointToRay({s.x, s.y}), hit, 100, 1 << 8))
            return std::string();
        return hit.collider->name();
    };
    EXPECT_EQ(zoneAt({0, 1.3f, 0}), "Head");
    EXPECT_EQ(zoneAt({0, 0, 0}), "Tummy");
    EXPECT_EQ(zoneAt({0, -1.2f, 0}), "") << "the body capsule is off and on another layer";
    auto* head = World::get().findByPath("Character/Head")->getComponent<SphereCollider>();
    // The head is a child object, yet its collider reports the body that sits on Character, its
    // parent.
    EXPECT_EQ(head->attachedRigidbody(),
              World::get().findByPath("Character")->getComponent<Rigidbody>());

    const TypeInfo* t = World::get().findByPath("Character")->getComponent<Rigidbody>()->typeInfo();
    EXPECT_EQ(t->field("constraints")
                  ->print(World::get().findByPath("Character")->getComponent<Rigidbody>()),
              "FreezeAll");
    // Looking up a field that a type does not have gives nullptr; isTrigger belongs to colliders,
    // not to bodies.
    EXPECT_EQ(rb->typeInfo()->field("isTrigger"), nullptr);
    EXPECT_NE(Registry::get().find("CircleCollider2D")->field("isTrigger"), nullptr)
        << "the base's fields are found on each shape";
}

TEST_F(SceneBodies, ABadBodyTypeIsRefusedWithTheNamesToUse) {
    ASSERT_TRUE(SceneManager::get().loadSceneNow("PhysicsDrop"));
    // Drops what was logged up to here, so the text gathered below comes from the refused load.
    Log::takeNew();
    SceneManager::get().loadScene("BadPhysics");
    // The result is checked after one frame has run: the refused scene must leave PhysicsDrop
    // active.
    stepFrames(1);
    EXPECT_EQ(SceneManager::get().activeSceneName(), "PhysicsDrop");
    std::string all;
    for (auto& l : Log::takeNew()) all += l + "\n";
    for (const char* part : {"scenes/BadPhysics.json", "object \"Keep\"", "field \"bodyType\"",
                             "Dynamic, Kinematic, Static"})
        EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
}

TEST_F(SceneBodies, ACopyOfAnObjectGetsBodiesOfItsOwn) {
    ASSERT_TRUE(SceneManager::get().loadSceneNow("PhysicsDrop"));
    GameObject* ball = World::get().findByPath("Ball");
    GameObject* copy = instantiate(ball);
    ASSERT_NE(copy, nullptr);
    // Moved aside before any step runs, so the copy falls on its own path; the x check below would
    // notice a sideways push.
    copy->transform.localPosition = {-2, 2, 0};
    stepSeconds(2.0f);
    EXPECT_NEAR(copy->transform.position().y, -2, 0.03f);
    EXPECT_NEAR(copy->transform.position().x, -2, 0.03f);
    EXPECT_EQ(copy->getComponent<Rigidbody2D>()->mass, 2);
    // The entry carries the other object's name, so "Ball(Clone)" tells the copy's landing from
    // that of the original ball.
    EXPECT_EQ(heardCount("ground:enter2D:Ball(Clone)"), 1);
}

}  // namespace
}  // namespace cubby::test
