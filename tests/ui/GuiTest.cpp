// The immediate-mode panel: what a pass records, and its buttons pressed by name or through
// the pointer, on top of the canvases.
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace cubby::test {
namespace {

DebugPanel& panel() {
    return *World::get().findByPath("Boss")->getComponent<DebugPanel>();
}

TEST(Gui, APassRecordsTheButtonsAndLabelsAsked) {
    loadUiPanel();
    const auto& items = Gui::items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, GuiItem::Kind::Button);
    EXPECT_EQ(items[0].text, "Record");
    EXPECT_EQ(items[0].rect, (Rect{10, 70, 60, 50}));
    EXPECT_EQ(items[2].kind, GuiItem::Kind::Label);
    EXPECT_EQ(items[2].text, "Vol = 0");
    World::get().findByPath("Boss")->setActive(false);
    stepFrames(1);
    EXPECT_TRUE(Gui::items().empty()) << "a component that is gone asks for nothing";
}

TEST(Gui, PressNextPressesTheNamedButtonOnce) {
    loadUiPanel();
    Gui::pressNext("Record");
    stepFrames(1);
    EXPECT_EQ(panel().records, 1);
    stepFrames(3);
    EXPECT_EQ(panel().records, 1);
    EXPECT_EQ(Gui::items()[2].text, "Vol = 1");
    Gui::pressNext("Nothing by that name");
    stepFrames(1);
    EXPECT_EQ(Gui::pendingPresses(), 1u) << "waits for a button with that text";
}

TEST(Gui, ThePointerPressesGuiButtonsAboveTheCanvases) {
    loadUiPanel();
    FakeWorldTarget world;
    Input::addTarget(&world);
    // "Record" spans y 70..120 from the top; the toggle below it reaches up to 100 px from the
    // top, so at 110 px from the top both are under the pointer.
    tapAt({40, 960 - 110});
    EXPECT_EQ(panel().records, 1);
    EXPECT_EQ(counter().flags.size(), 0u) << "the toggle below did not switch";
    EXPECT_EQ(world.downs, 0);
    // Pressed on the button, released away from it: no click.
    Input::pointerDown({40, 960 - 95});
    stepFrames(1);
    EXPECT_TRUE(Gui::items()[0].held);
    Input::pointerUp({300, 300});
    stepFrames(2);
    EXPECT_EQ(panel().records, 1);
    Input::removeTarget(&world);
}

TEST(Gui, F1FlipsTheDeveloperOverlay) {
    loadUiPanel();
    Input::keyDown(Key::F1);
    stepFrames(1);
    Input::keyUp(Key::F1);
    stepFrames(1);
    EXPECT_TRUE(Gui::developerOverlay());
    Input::keyDown(Key::F1);
    stepFrames(1);
    EXPECT_FALSE(Gui::developerOverlay());
}

}  // namespace
}  // namespace cubby::test
