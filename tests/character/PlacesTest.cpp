// Cubby's places in the game's own rooms: on the toilet, at the bathroom's right edge, he and
// the listening ear beside his head stay inside the view (the ear takes his other side there),
// and back at his bathroom spot the ear is on its own side again.
#include "RealRoom.h"
#include "character/MyColliders.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "voice/VoiceRecognitionRepeating.h"

namespace cubby::test {
namespace {

class PlacesTest : public RealRoom {
  protected:
    GameObject* ear() const { return find("//ListeningSign"); }
    /// The ear shown (the voice loop, which shows it while it listens, kept out of it), a
    /// frame run, and its picture's left and right world x.
    std::pair<float, float> earSpan() {
        if (auto* voice = pet->getComponentInChildren<VoiceRecognitionRepeating>(true))
            voice->setEnabled(false);
        ear()->setActive(true);
        stepFrames(1);
        auto* picture = ear()->getComponent<SpriteRenderer>();
        const float half = picture->sprite->worldSize().x * ear()->transform.lossyScale().x / 2;
        const float x = ear()->transform.position().x;
        return {x - half, x + half};
    }
};

TEST_F(PlacesTest, OnTheToiletCubbyAndHisEarStayInTheView) {
    open("BathRoom");
    const Rect view = Camera::main()->worldRect();
    const float right = view.x + view.w;
    const auto [restLeft, restRight] = earSpan();
    const float headX = pet->getComponentInChildren<MyColliders>(true)->head->bounds().center.x;
    EXPECT_GT(restLeft, headX) << "at his bathroom spot the ear is right of his head";

    ah->Loo();
    run(1);
    ASSERT_TRUE(ah->isInLoo);
    const Bounds head = pet->getComponentInChildren<MyColliders>(true)->head->bounds();
    EXPECT_LE(head.max().x, right) << "his head is inside the view";
    const auto [left, rightEdge] = earSpan();
    EXPECT_LE(rightEdge, right) << "the ear is inside the view";
    EXPECT_GE(left, view.x);
    EXPECT_LT(rightEdge, head.center.x) << "the ear took his other side";

    run(10.5f);
    ASSERT_FALSE(ah->isInLoo);
    const auto [backLeft, backRight] = earSpan();
    EXPECT_NEAR(backLeft, restLeft, 1e-3f) << "back at his spot, the ear is on its own side";
    EXPECT_NEAR(backRight, restRight, 1e-3f);
}

}  // namespace
}  // namespace cubby::test
