// The interface keeps what it finds by walking the tree (the objects above a button, the
// components under a canvas) from frame to frame. Whatever changes after quiet frames must still
// be seen at once: a press after idle frames, a group added or removed, siblings reordered,
// elements made or destroyed, a text changed.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/World.h"

namespace cubby::test {
namespace {

// Gives null both for a path that finds nothing and for an object without that component. The
// tests use the result straight away, so the paths must match the scene.
template <class T>
T* at(const char* path) {
    GameObject* g = World::get().findByPath(path);
    return g ? g->getComponent<T>() : nullptr;
}

// Filters by the source's address and keeps draw order. The pointers lead into the last draw list,
// so read them before stepping another frame.
std::vector<const DrawCommand*> drawnBy(const Drawable* source) {
    std::vector<const DrawCommand*> out;
    for (const DrawCommand& c : RenderModule::get().lastDrawList().commands())
        if (c.source == source) out.push_back(&c);
    return out;
}

class KeptLookups : public ::testing::Test {
  protected:
    // Sixty frames without input let the interface settle, so each test starts from lookups that
    // have been kept for a while.
    void SetUp() override {
        loadUiPanel();
        Input::pointerMove({500, 500});  // resting over nothing
        stepFrames(60);
    }
};

TEST_F(KeptLookups, APressAfterIdleFramesStillFindsItsButton) {
    tapAt({70, 70});
    EXPECT_EQ(counter().hits, 1);
    stepFrames(120);
    tapAt({70, 70});
    EXPECT_EQ(counter().hits, 2);
    // A move without a press: only the hover state can change the tint here, and ten frames give
    // it time to settle.
    Input::pointerMove({70, 70});
    stepFrames(10);
    EXPECT_NEAR(at<Image>("Canvas/RoomButtons/Button - Gym")->rendererColor().r, 0.96f, 1e-3)
        << "resting on it after idle frames highlights it";
}

TEST_F(KeptLookups, AGroupAddedOrRemovedAboveAButtonCountsAtOnce) {
    GameObject* row = World::get().findByPath("Canvas/RoomButtons");
    auto* group = row->addComponent<CanvasGroup>();
    group->interactable = false;
    stepFrames(1);
    tapAt({70, 70});
    EXPECT_EQ(counter().hits, 0) << "a group added later stops the button";
    stepFrames(10);
    EXPECT_FLOAT_EQ(at<Image>("Canvas/RoomButtons/Button - Gym")->rendererColor().a, 0.5f)
        << "and it looks disabled";
    // With interactable still false, the group now changes clicks, raycasts and alpha alike. If
    // any of these outlived the group, the tap after its removal could miss.
    group->blocksRaycasts = false;
    group->alpha = 0.5f;
    stepFrames(1);
    ASSERT_FALSE(drawnBy(at<Canvas>("Canvas")).empty());
    World::get().destroy(group);
    stepFrames(2);
    tapAt({70, 70});
    EXPECT_EQ(counter().hits, 1) << "and once removed the button clicks again";
}

TEST_F(KeptLookups, ReorderedSiblingsSwapBothTheDrawingAndThePress) {
    // Earlier and Later are two pictures on the same spot, told apart by their colour.
    at<Image>("Canvas/Stack/Earlier")->color = {0, 1, 0, 1};
    at<Image>("Canvas/Stack/Later")->color = {1, 0, 0, 1};
    // Lists the quads whose first corner is (20, 260) in draw order, naming a quad by whether red
    // or green is stronger.
    auto onTheSpot = [] {
        std::string order;
        for (const DrawCommand& c : RenderModule::get().lastDrawList().commands())
            if (c.points.size() == 4 && c.points[0] == Vec2{20, 260})
                order += c.color.r > c.color.g ? "Later " : "Earlier ";
        return order;
    };
    tapAt({70, 650});
    EXPECT_EQ(counter().total, 10) << "the later sibling is on top";
    EXPECT_EQ(onTheSpot(), "Earlier Later ");

    // Later adds 10 to the total and Earlier adds 1, so the next tap must give 11. A stale order
    // would give 20.
    World::get().findByPath("Canvas/Stack/Later")->transform.setAsFirstSibling();
    stepFrames(1);
    tapAt({70, 650});
    EXPECT_EQ(counter().total, 11) << "now the earlier one is on top and takes the press";
    EXPECT_EQ(onTheSpot(), "Later Earlier ") << "and is drawn last";
}

TEST_F(KeptLookups, ElementsMadeOrDestroyedAfterQuietFramesAreDrawnOrGone) {
    const Canvas* canvas = at<Canvas>("Canvas");
    // Counts are compared with this starting number, so the test does not depend on how much the
    // scene draws.
    const size_t before = drawnBy(canvas).size();
    GameObject* made = instantiate(World::get().findByPath("Canvas/Stack/Earlier"),
                                   &World::get().findByPath("Canvas/Money")->transform);
    ASSERT_NE(made, nullptr);
    stepFrames(2);
    EXPECT_EQ(drawnBy(canvas).size(), before + 1);
    // The clone has already been drawn for two frames, so this checks a component that joins a
    // known object, not a new object.
    made->addComponent<Text>()->text = "and a label";
    stepFrames(1);
    EXPECT_EQ(drawnBy(canvas).size(), before + 2) << "a graphic added later is drawn too";
    World::get().destroy(made);
    stepFrames(2);
    EXPECT_EQ(drawnBy(canvas).size(), before);
}

TEST_F(KeptLookups, AChangedTextIsLaidOutAgain) {
    auto* text = at<Text>("Canvas/Money/CoinsNumber");
    // Returns a copy of the first text drawn by the canvas, so the result stays valid after later
    // frames.
    auto shown = [&] {
        auto cmds = drawnBy(at<Canvas>("Canvas"));
        for (const DrawCommand* c : cmds)
            if (c->kind == DrawCommand::Kind::Text) return c->text;
        return std::string("<none>");
    };
    EXPECT_EQ(shown(), "100");
    text->text = "a few more words than fit on one line";
    stepFrames(1);
    const std::string wrapped = shown();
    // The newline is checked first because comparing with Text::wrap alone would also pass if
    // neither side broke the line.
    EXPECT_NE(wrapped.find('\n'), std::string::npos) << wrapped;
    EXPECT_EQ(wrapped, Text::wrap(text->text, 32, 200));
    // Going back to a short text shows that no line breaks are carried over from the long one.
    text->text = "7";
    stepFrames(1);
    EXPECT_EQ(shown(), "7");
}

}  // namespace
}  // namespace cubby::test
