// The developer overlay's facts come from the game, not from the window: the scene tree marks
// switched-off objects and components, and the store's keys are listed.
#include <gtest/gtest.h>

#include "../engine/Probe.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/DeveloperOverlay.h"

namespace cubby::test {
namespace {

// The title ends in a count, as in "Lifecycle (4)", so the match is on the name and its space. The
// result points into `scenes`, which must not be empty: after the non-fatal failure the first
// scene is returned.
const OverlayScene& lifecycle(const std::vector<OverlayScene>& scenes) {
    for (const OverlayScene& s : scenes)
        if (s.title.rfind("Lifecycle ", 0) == 0) return s;
    ADD_FAILURE() << "no Lifecycle scene in the tree";
    return scenes.front();
}

// Searches one level only and compares the whole label with its marks: once B is switched off it
// is found as "B  [inactive]" and no longer as "B". Returns null when absent, so callers assert
// before use.
const OverlayObject* child(const std::vector<OverlayObject>& list, const std::string& label) {
    for (const OverlayObject& o : list)
        if (o.label == label) return &o;
    return nullptr;
}

TEST(DeveloperOverlay, TheSceneTreeMarksWhatIsSwitchedOff) {
    resetEngine();
    ASSERT_TRUE(SceneManager::get().loadSceneNow("Lifecycle"));
    World::get().findByPath("B")->getComponent<Probe>()->setEnabled(false);
    auto scenes = DeveloperOverlay::sceneTree();
    ASSERT_FALSE(scenes.empty());
    const OverlayScene& scene = lifecycle(scenes);
    EXPECT_EQ(scene.title, "Lifecycle (4)");
    const OverlayObject* a = child(scene.roots, "A");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->dimmed);
    EXPECT_EQ(a->components, std::vector<std::string>{"Probe"});
    const OverlayObject* sleeper = child(a->children, "Sleeper  [inactive]");
    ASSERT_NE(sleeper, nullptr);
    EXPECT_TRUE(sleeper->dimmed);
    const OverlayObject* b = child(scene.roots, "B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->components, std::vector<std::string>{"Probe  (disabled)"});

    // Under a switched-off parent an object is dimmed without being marked itself.
    World::get().findByPath("B")->setActive(false);
    // Assigning the new tree ends the life of the old one, so `scene`, `a` and `sleeper` must not
    // be used from here on.
    scenes = DeveloperOverlay::sceneTree();
    b = child(lifecycle(scenes).roots, "B  [inactive]");
    ASSERT_NE(b, nullptr);
    const OverlayObject* b1 = child(b->children, "B1");
    ASSERT_NE(b1, nullptr);
    EXPECT_TRUE(b1->dimmed);
}

TEST(DeveloperOverlay, ListsTheStoreAndAverageFrameTime) {
    resetEngine();
    PlayerPrefs::SetInt("MyCoins", 120);
    auto entries = DeveloperOverlay::storeEntries();
    EXPECT_NE(std::find(entries.begin(), entries.end(),
                        std::make_pair(std::string("MyCoins"), std::string("120"))),
              entries.end());
    FrameTimes frames;
    // 100 frames go in and the last 60 stay: 59 of 16 ms and one of 32 ms, a mean of 16.27 ms.
    // Averaged over all 100 it would be 16.16 and miss the "16.2" prefix.
    for (int i = 0; i < 100; ++i) frames.add(i < 99 ? 0.016f : 0.032f);
    EXPECT_EQ(frames.size(), 60);
    EXPECT_FLOAT_EQ(frames.worst(), 0.032f);
    auto lines = DeveloperOverlay::statusLines(frames);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("frame 16.2", 0), 0u) << lines[0];
    PlayerPrefs::DeleteAll();
}

}  // namespace
}  // namespace cubby::test
