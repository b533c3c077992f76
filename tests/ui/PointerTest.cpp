// The pointer and the interface: a click runs a button's bound operation once, a button that
// cannot react still covers the world, the topmost element takes the press, toggles switch,
// and the script runner reaches all of it by path.
#include <gtest/gtest.h>

#include <sstream>

#include "UiFixture.h"
#include "app/ScriptRunner.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"

namespace cubby::test {
namespace {

template <class T>
T* at(const char* path) {
    GameObject* g = World::get().findByPath(path);
    return g ? g->getComponent<T>() : nullptr;
}

// The world target answers at every point with order 0, so its count of downs tells whether a
// press got past the interface. It is registered by address and has to be removed before the
// fixture goes away.
class Pointer : public ::testing::Test {
  protected:
    void SetUp() override {
        loadUiPanel();
        Input::addTarget(&world);
    }
    void TearDown() override { Input::removeTarget(&world); }
    FakeWorldTarget world;
};

TEST_F(Pointer, ATapOnAButtonOrItsBadgeRunsTheBoundOperationOnce) {
    tapAt({70, 70});
    EXPECT_EQ(counter().hits, 1);
    // The lock badge hangs over the button's corner; a press on the part outside the button
    // still reaches it.
    tapAt({130, 10});
    EXPECT_EQ(counter().hits, 2);
    stepFrames(10);
    EXPECT_EQ(counter().hits, 2) << "a click runs once";
    EXPECT_EQ(world.downs, 0) << "the interface took the presses";
}

TEST_F(Pointer, AClickNeedsTheReleaseOverTheButton) {
    Input::pointerDown({70, 70});
    stepFrames(1);
    EXPECT_TRUE(at<Button>("Canvas/RoomButtons/Button - Gym")->isPressed());
    // Move and release arrive within one frame, so the release must be judged by where it happens
    // and not by the last frame's hover.
    Input::pointerMove({300, 900});
    Input::pointerUp({300, 900});
    stepFrames(1);
    EXPECT_EQ(counter().hits, 0);
    EXPECT_FALSE(at<Button>("Canvas/RoomButtons/Button - Gym")->isPressed());
}

TEST_F(Pointer, ButtonsThatCannotReactStillCoverTheWorld) {
    struct Case {
        const char* what;
        Vec2 where;
    };
    // The second button is stopped by its group alone, as its click below needs only the group's
    // flag changed.
    const Case cases[] = {{"not interactable", {190, 70}},
                          {"in a group that is not interactable", {310, 70}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tapAt(c.where);
        EXPECT_EQ(counter().hits, 0);
        EXPECT_EQ(world.downs, 0);
    }
    // The same two points are tapped again, so nothing but the two flags explains the clicks.
    at<Button>("Canvas/RoomButtons/Button - Locked")->interactable = true;
    at<CanvasGroup>("Canvas/RoomButtons/Frozen")->interactable = true;
    tapAt({190, 70});
    tapAt({310, 70});
    EXPECT_EQ(counter().hits, 2) << "once allowed, both click";
}

TEST_F(Pointer, RaycastTargetsBlockTheWorldAndTheRestLetItThrough) {
    struct Case {
        const char* what;
        Vec2 where;
        // A running count over all the cases, so their order matters: 0, then 1, then 2.
        int worldDowns;  // after this tap
        bool overInterface;
    };
    const Case cases[] = {
        {"a picture with no click covers the world", {350, 350}, 0, true},
        {"a group that blocks no raycasts lets the press through", {350, 470}, 1, false},
        {"empty screen reaches the world", {200, 300}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input::pointerDown(c.where);
        stepFrames(1);
        // Asked while the pointer is still down, in the frame that handled the press.
        EXPECT_EQ(Input::isPointerOverInterface(), c.overInterface);
        Input::pointerUp(c.where);
        stepFrames(1);
        EXPECT_EQ(world.downs, c.worldDowns);
    }
    // The picture is still drawn on that spot. Only its part in hit testing ends, and the fourth
    // tap becomes the third to reach the world.
    at<Image>("Canvas/Blocker")->raycastTarget = false;
    tapAt({350, 350});
    EXPECT_EQ(world.downs, 3);
}

TEST_F(Pointer, TheTopmostElementTakesThePress) {
    // Two siblings on the same spot: the later one is drawn over the earlier and takes it.
    tapAt({70, 650});
    // Each element on these spots adds its own amount, so the total tells who took the press: 10
    // for the later sibling, then 100 for the front canvas and 1 for the one behind it.
    EXPECT_EQ(counter().total, 10);
    // A canvas with a higher sorting order covers one that comes later in the file.
    tapAt({450, 650});
    EXPECT_EQ(counter().total, 110);
    // Below the other canvas now, the front one loses the same spot: 110 + 1 = 111.
    at<Canvas>("Front")->sortingOrder = -1;
    tapAt({450, 650});
    EXPECT_EQ(counter().total, 111);
    // Drawing agrees: the later sibling's picture comes after the earlier one's.
    const auto& cmds = RenderModule::get().lastDrawList().commands();
    // The first matching quad fills earlier and the next fills later. With just one match later
    // stays -1, and the last check fails as it should.
    int earlier = -1, later = -1;
    for (size_t i = 0; i < cmds.size(); ++i)
        if (cmds[i].points.size() == 4 && cmds[i].points[0] == Vec2{20, 260})
            (earlier < 0 ? earlier : later) = static_cast<int>(i);
    EXPECT_GE(earlier, 0);
    EXPECT_GT(later, earlier);
}

TEST_F(Pointer, ListenersAddedInCodeRunAfterTheBoundCalls) {
    auto* button = at<Button>("Canvas/RoomButtons/Button - Gym");
    std::vector<int> seen;
    // Stores the hit count at the moment of the call: 1 if the bound operation ran first, 0 if the
    // listener did.
    button->onClick.addListener([&] { seen.push_back(counter().hits); });
    tapAt({70, 70});
    EXPECT_EQ(seen, std::vector<int>{1}) << "the listener saw the bound call's effect";
    button->onClick.removeAllListeners();
    tapAt({70, 70});
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(counter().hits, 2) << "the bound call stays";
}

TEST_F(Pointer, AToggleFlipsShowsItsGraphicAndPassesItsValue) {
    auto* toggle = at<Toggle>("Canvas/Switch");
    auto* tick = at<Image>("Canvas/Switch/Tick");
    EXPECT_FLOAT_EQ(tick->rendererColor().a, 0) << "off: the tick is hidden from the start";
    tapAt({60, 800});
    EXPECT_TRUE(toggle->isOn);
    // The value flips at once, but the tick's alpha gets ten frames to reach full.
    stepFrames(10);
    EXPECT_FLOAT_EQ(tick->rendererColor().a, 1);
    tapAt({60, 800});
    // Switches on silently, so the setIsOn(true) that follows finds no change and makes no call.
    // The two taps account for both recorded flags.
    toggle->setIsOnWithoutNotify(true);
    toggle->setIsOn(true);
    EXPECT_EQ(counter().flags, (std::vector<bool>{true, false})) << "no call without a change";
    // A real change again, which adds the third flag.
    toggle->setIsOn(false);
    EXPECT_EQ(counter().flags.back(), false);
    EXPECT_EQ(counter().flags.size(), 3u);
}

TEST_F(Pointer, TheButtonTintFollowsItsState) {
    auto* gym = at<Image>("Canvas/RoomButtons/Button - Gym");
    auto* locked = at<Image>("Canvas/RoomButtons/Button - Locked");
    // Read without any waiting, so the disabled look must be there from the scene's first frame.
    EXPECT_FLOAT_EQ(locked->rendererColor().a, 0.5f) << "disabled look";
    Input::pointerDown({70, 70});
    stepFrames(10);
    EXPECT_NEAR(gym->rendererColor().r, 0.78f, 1e-3) << "pressed look";
    // The pointer stays where it was released, so the button goes to its highlighted tint and not
    // back to normal.
    Input::pointerUp({70, 70});
    stepFrames(10);
    EXPECT_NEAR(gym->rendererColor().r, 0.96f, 1e-3) << "highlighted while the pointer rests on it";
}

TEST_F(Pointer, AClonedCanvasCallsTheSameOperations) {
    // Drops earlier log lines, so a failure message can only quote what the cloning logged.
    Log::takeNew();
    GameObject* copy = instantiate(World::get().findByPath("Canvas"));
    ASSERT_NE(copy, nullptr) << (Log::takeNew().empty() ? "" : Log::recent(1)[0]);
    // The copy lies on the same spot as the original. With the original off, only the copy can
    // take the taps, and its calls still reach the counter on Boss, outside the cloned tree.
    World::get().findByPath("Canvas")->setActive(false);
    stepFrames(1);
    tapAt({70, 70});
    EXPECT_EQ(counter().hits, 1);
    tapAt({70, 650});
    EXPECT_EQ(counter().total, 10);
}

TEST_F(Pointer, ACallToAnUnknownOperationIsRefusedWhenTheSceneLoads) {
    Log::takeNew();
    EXPECT_FALSE(SceneManager::get().loadSceneNow("UiBadCall"));
    // The lines are joined because the file, the object, the event and the operation may be spread
    // over several of them.
    std::string all;
    for (auto& l : Log::takeNew()) all += l + "\n";
    for (const char* part :
         {"scenes/UiBadCall.json", "Keep/Button", "onClick", "no registered operation \"Fly\""})
        EXPECT_NE(all.find(part), std::string::npos) << part << " in: " << all;
    EXPECT_NE(World::get().findByPath("Boss"), nullptr) << "the running scene stays";
}

TEST_F(Pointer, AButtonOutsideEveryCanvasSaysHowToFixIt) {
    Log::takeNew();
    GameObject* stray = GameObject::create("Stray");
    stray->addComponent<Button>();
    stepFrames(1);
    auto lines = Log::takeNew();
    // Exactly one line: the message must not come twice within the frame.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Stray\" is not under a Canvas"), std::string::npos) << lines[0];
    float order;
    EXPECT_FALSE(stray->getComponent<Button>()->pointerHit({0, 0}, order));
}

TEST_F(Pointer, TheScriptRunnerTapsButtonsAndReadsTexts) {
    Store store;
    // The store is local to this test, so it is taken out of use again at the end, before it is
    // destroyed.
    PlayerPrefs::use(&store);
    std::ostringstream out, err;
    RunnerHooks hooks;
    // The runner moves time on only through this hook, a sixtieth of a second per frame.
    hooks.stepFrame = [] { Engine::get().step(1.0f / 60.0f); };
    ScriptRunner runner(hooks, out, err);
    std::istringstream script(R"(scene UiPanel
tap "Canvas/RoomButtons/Button - Gym"
tap "Canvas/RoomButtons/Button - Gym/Lock Indicator"
tap "Canvas/RoomButtons/Button - Locked"
expect field Boss UiCounter.hits = 2
print text Canvas/Money/CoinsNumber
call Canvas/Switch Toggle.setIsOn true
expect field Boss UiCounter.flag = true
print field "Canvas/RoomButtons/Button - Gym" Button.onClick
)");
    // Zero means every line succeeded, both expect lines included. Two hits come from the button
    // and its badge, while the locked button adds none.
    EXPECT_EQ(runner.run(script, "ui.cubby"), 0) << err.str();
    EXPECT_EQ(out.str(),
              "text Canvas/Money/CoinsNumber=100\n"
              "field \"Canvas/RoomButtons/Button - Gym\" Button.onClick=[Boss UiCounter.Hit]\n");
    at<Text>("Canvas/Money/CoinsNumber")->text = "250";
    // Empties the stream so that the next comparison sees only the new output.
    out.str("");
    EXPECT_EQ(runner.runLine("print texts"), 0);
    EXPECT_EQ(out.str(), "text Canvas/Money/CoinsNumber=250\n");
    PlayerPrefs::use(nullptr);
}

}  // namespace
}  // namespace cubby::test
