// The room's holds: each one, set through the name content and scripts use for it, is the
// reason the voice loop is given for not listening; the first in the list wins; the reset of
// the room state lets everything go.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../engine/Probe.h"
#include "care/ObjectMotion.h"
#include "character/AnimationHandler.h"
#include "character/ExtraInteractions.h"
#include "engine/content/Registry.h"
#include "room/RoomContext.h"
#include "room/RoomHolds.h"
#include "shop/CoinsPanel.h"
#include "shop/PopupPanel.h"
#include "voice/TvAlphabets.h"

namespace cubby::test {
namespace {

class RoomHoldsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        RoomContext::reset();
        controller = GameObject::create("AnimationHandler")->addComponent<AnimationHandler>();
    }
    void TearDown() override {
        World::get().clear();
        RoomContext::reset();
    }
    static std::string why() { return nameOf(RoomHolds::whyNotListen()); }

    AnimationHandler* controller = nullptr;
};

TEST_F(RoomHoldsTest, EachHoldIsTheReasonCubbyDoesNotListen) {
    struct Case {
        const char* reason;
        std::function<bool&(AnimationHandler&)> flag;
    };
    const Case cases[] = {
        {"PetBusy", [](AnimationHandler& a) -> bool& { return a.suspendActions; }},
        {"Slap", [](AnimationHandler& a) -> bool& { return a.isPlayingSlapAnim; }},
        {"Popup", [](AnimationHandler&) -> bool& { return PopupPanel::isPopupPanelActive; }},
        {"CoinsPanel", [](AnimationHandler&) -> bool& { return CoinsPanel::isCoinsPanelActive; }},
        {"Tv", [](AnimationHandler&) -> bool& { return TvAlphabets::tvOn; }},
        {"Flush",
         [](AnimationHandler&) -> bool& {
             return ExtraInteractions::stopSoundRecordingDueToFlush;
         }},
        {"ToolDragged",
         [](AnimationHandler&) -> bool& { return ObjectMotion::bathroomObjectsDragged; }},
    };
    ASSERT_EQ(why(), "None");
    EXPECT_TRUE(RoomHolds::mayListen());
    for (const Case& c : cases) {
        bool& flag = c.flag(*controller);
        flag = true;
        EXPECT_EQ(why(), c.reason);
        EXPECT_FALSE(RoomHolds::mayListen()) << c.reason;
        flag = false;
        EXPECT_EQ(why(), "None") << "after " << c.reason;
    }
}

TEST_F(RoomHoldsTest, TheFirstHoldInTheListWinsAndTheResetLetsAllGo) {
    TvAlphabets::tvOn = true;
    PopupPanel::isPopupPanelActive = true;
    EXPECT_EQ(why(), "Popup");
    controller->suspendActions = true;
    EXPECT_EQ(why(), "PetBusy");

    RoomContext::reset();
    EXPECT_EQ(why(), "None") << "the reset drops the flags and the controller's holds";
    EXPECT_FALSE(TvAlphabets::tvOn);
    EXPECT_FALSE(PopupPanel::isPopupPanelActive);
    EXPECT_EQ(RoomContext::current(), nullptr);
}

TEST_F(RoomHoldsTest, TheControllerThatWokeLastIsTheOneRead) {
    controller->suspendActions = true;
    auto* next = GameObject::create("NextRoom")->addComponent<AnimationHandler>();
    EXPECT_EQ(why(), "None") << "a new room's controller starts with the pet free";
    next->isPlayingSlapAnim = true;
    EXPECT_EQ(why(), "Slap");
    World::get().destroy(next->gameObject());
    stepFrames(1);
    EXPECT_EQ(why(), "None") << "a gone controller holds nothing";
}

// The controller's own coins flag used to be a field nobody set; it is the room's now, for
// the code and for the script runner's `print field`.
TEST_F(RoomHoldsTest, TheControllersCoinsFlagFollowsTheCoinsPanel) {
    const FieldInfo* field = Registry::get().find("AnimationHandler")->field("coinsPanelActive");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->print(controller), "false");
    CoinsPanel::isCoinsPanelActive = true;
    EXPECT_TRUE(controller->coinsPanelActive);
    EXPECT_EQ(field->print(controller), "true");
    EXPECT_TRUE(RoomHolds::panelOpen());
}

}  // namespace
}  // namespace cubby::test
