// Scene lifecycle: the order of awake/onEnable/start/update, activation, destroys at the end of
// the frame, find rules and per-scene singletons.
#include <gtest/gtest.h>

#include "Probe.h"

namespace cubby::test {
namespace {

class Lifecycle : public ::testing::Test {
  protected:
    // resetEngine empties the event list before the scene loads, so each test starts with just the
    // events of that load.
    void SetUp() override {
        resetEngine();
        ASSERT_TRUE(SceneManager::get().loadSceneNow("Lifecycle"));
    }
    // Picks the events of one label, in order, with the label cut off. The colon is part of the
    // prefix, so asking for "B" skips "B1:awake", and rfind from position 0 matches at the start
    // of the text only.
    std::vector<std::string> eventsOf(const std::string& label) {
        std::vector<std::string> out;
        for (auto& e : events())
            if (e.rfind(label + ":", 0) == 0) out.push_back(e.substr(label.size() + 1));
        return out;
    }
};

TEST_F(Lifecycle, LoadAwakesEveryActiveObjectInFileOrderThenStartsBeforeFirstUpdate) {
    // All awakes and enables happen during the load, in file order; no start yet.
    std::vector<std::string> expected = {"A:awake",  "A:enable",  "B:awake",     "B:enable",
                                         "B1:awake", "B1:enable", "Thing:awake", "Thing:enable"};
    EXPECT_EQ(events(), expected);
    stepFrames(1);
    // The load recorded eight events, two for each of four probes; what follows them belongs to
    // the first frame.
    std::vector<std::string> afterFrame(events().begin() + 8, events().end());
    // The starts of all four probes come before the first update of any of them, so an update may
    // rely on every start having run.
    std::vector<std::string> expectedFrame = {"A:start",  "B:start",  "B1:start",  "Thing:start",
                                              "A:update", "B:update", "B1:update", "Thing:update"};
    EXPECT_EQ(afterFrame, expectedFrame);
}

TEST_F(Lifecycle, InactiveObjectsWakeOnlyWhenActivatedAndStopRoutinesWhenDeactivated) {
    GameObject* sleeper = World::get().findByPath("A/Sleeper");
    ASSERT_NE(sleeper, nullptr);
    // Sleeper is inactive in the file: it exists and its path resolves, but not even awake has
    // run.
    EXPECT_TRUE(eventsOf("Sleeper").empty());
    EXPECT_EQ(GameObject::find("Sleeper"), nullptr) << "find by name sees active objects only";
    sleeper->setActive(true);
    EXPECT_EQ(eventsOf("Sleeper"), (std::vector<std::string>{"awake", "enable"}));
    EXPECT_EQ(GameObject::find("Sleeper"), sleeper);

    auto* probe = sleeper->getComponent<Probe>();
    probe->startRoutine(probe->Waiter(), "Waiter");
    EXPECT_TRUE(probe->isRoutineRunning("Waiter"));
    // Deactivating a parent deactivates the child and stops its routines.
    World::get().findByPath("A")->setActive(false);
    EXPECT_FALSE(sleeper->activeInHierarchy());
    EXPECT_FALSE(probe->isRoutineRunning("Waiter"));
    // 90 frames are 1.5 s, longer than the routine's wait of 1 s. A routine still alive would have
    // recorded "wait-1s" after "disable".
    stepFrames(90);
    EXPECT_EQ(eventsOf("Sleeper").back(), "disable");

    // Disabling only the component does not stop its routines.
    World::get().findByPath("A")->setActive(true);
    // The earlier Waiter was stopped for good, so a new one is started here once the parent is
    // active again.
    probe->startRoutine(probe->Waiter(), "Waiter");
    probe->setEnabled(false);
    // 61 frames of 1/60 s go just past the 1 s wait.
    stepFrames(61);
    auto ev = eventsOf("Sleeper");
    EXPECT_NE(std::find(ev.begin(), ev.end(), "wait-1s"), ev.end());
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndRefsReadNull) {
    stepFrames(1);
    GameObject* b = World::get().findByPath("B");
    // A Ref can be asked after the object is gone, while the plain pointer b must not be used once
    // the frame has ended.
    Ref<GameObject> ref(b);
    Ref<Probe> childProbe(World::get().findByPath("B/B1")->getComponent<Probe>());
    destroy(b);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    EXPECT_EQ(GameObject::find("B"), nullptr) << "but no longer found";
    stepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childProbe) << "children go with their parent";
    auto b1 = eventsOf("B1");
    // A destroyed component is disabled first, so onDisable can still count on onDestroy coming
    // later.
    EXPECT_EQ(std::vector<std::string>(b1.end() - 2, b1.end()),
              (std::vector<std::string>{"disable", "destroy"}));
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameTime) {
    GameObject* a = World::get().findByPath("A");
    Ref<GameObject> ref(a);
    destroy(a, 0.5f);
    // 29 frames are 0.483 s, short of the 0.5 s delay; two more make 0.517 s and pass it.
    stepFrames(29);
    EXPECT_TRUE(ref);
    stepFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, FindRulesCoverNamesPathsTagsAndTypes) {
    World& w = World::get();
    EXPECT_EQ(GameObject::findWithTag("Player"), w.findByPath("A"));
    EXPECT_EQ(w.findByPath("//Sleeper"), w.findByPath("A/Sleeper"))
        << "// finds inactive objects too";
    EXPECT_EQ(w.findByPath("@Camera"), w.findByPath("Main Camera"));
    EXPECT_EQ(w.findByPath("A")->findChild("Sleeper"), w.findByPath("A/Sleeper"));
    EXPECT_EQ(w.findByPath("Nowhere"), nullptr);
    EXPECT_EQ(w.findByPath("Spawner/Part")->transform.position(), (Vec3{4, 1, 0}));
}

TEST_F(Lifecycle, TemplatesInstantiateAsCloneWithTheirOwnReferences) {
    GameObject* copy = instantiate("Thing");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Thing(Clone)");
    auto* p = copy->getComponent<Probe>();
    EXPECT_EQ(p->partner.get(), copy->findChild("Part"))
        << "template paths point into the new copy";
    // The copy carries the same label as the Thing loaded with the scene, so the four events are
    // awake and enable of both.
    EXPECT_EQ(eventsOf("Thing").size(), 4u) << "the copy woke at once: awake and enable";
    stepFrames(1);
    EXPECT_EQ(eventsOf("Thing").back(), "update");

    // A copy of a live object keeps outside references and remaps inside ones.
    GameObject* a = World::get().findByPath("A");
    // The count is changed after loading to show that the copy takes the live value and not the
    // one from the file.
    a->getComponent<Probe>()->count = 42;
    GameObject* a2 = instantiate(a);
    auto* p2 = a2->getComponent<Probe>();
    EXPECT_EQ(p2->count, 42);
    // B/B1 lies outside A, so the copy points at the very same object. Sleeper lies inside A, so
    // the copy gets its own.
    EXPECT_EQ(p2->partner.get(), World::get().findByPath("B/B1"));
    EXPECT_NE(a2->findChild("Sleeper"), a->findChild("Sleeper"));
    EXPECT_EQ(instantiate("NoSuchTemplate"), nullptr);
}

TEST_F(Lifecycle, SceneSwitchHappensAtEndOfFrameAndSingletonsFollowTheNewScene) {
    // This is a copy of the static Ref. It goes on watching the old probe when awake in the new
    // scene assigns Probe::instance again.
    Ref<Probe> oldInstance = Probe::instance;
    ASSERT_TRUE(oldInstance);
    SceneManager::get().loadScene("Second");
    // loadScene only notes the request. Code that runs after it in the same frame still sees the
    // old scene and its objects.
    EXPECT_EQ(SceneManager::get().activeSceneName(), "Lifecycle");
    stepFrames(1);
    EXPECT_EQ(SceneManager::get().activeSceneName(), "Second");
    EXPECT_FALSE(oldInstance);
    ASSERT_TRUE(Probe::instance);
    EXPECT_EQ(Probe::instance->label, "Other");
}

TEST_F(Lifecycle, ObjectsKeptAcrossLoadsSurvive) {
    GameObject* a = World::get().findByPath("A");
    dontDestroyOnLoad(a);
    SceneManager::get().loadScene("Second");
    stepFrames(1);
    // A survives the switch and is still active, since find by name would not return it otherwise.
    ASSERT_NE(GameObject::find("A"), nullptr);
    EXPECT_EQ(GameObject::find("B"), nullptr);
}

TEST_F(Lifecycle, UnknownSceneLeavesTheGameWhereItIs) {
    SceneManager::get().loadScene("NotInTheList");
    stepFrames(1);
    EXPECT_EQ(SceneManager::get().activeSceneName(), "Lifecycle");
    // A refused request shows up in the log and not at the call, and the last line gives the
    // reason.
    auto log = Log::takeNew();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("not in the build list"), std::string::npos);
}

TEST_F(Lifecycle, BackgroundLoadIsHeldBackUntilAllowed) {
    auto op = SceneManager::get().loadSceneAsync("Second");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    stepFrames(10);
    // While activation is held back the progress stays at 0.9 however many frames pass, so waiting
    // for 1 before allowing activation would wait for ever.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::get().activeSceneName(), "Lifecycle");
    op->allowSceneActivation = true;
    stepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::get().activeSceneName(), "Second");
}

TEST_F(Lifecycle, ComponentAddedInCodeWakesAtOnceAndStartsNextFrame) {
    GameObject* g = GameObject::create("Made");
    // awake and onEnable run inside addComponent, before the caller can set any field. Setup that
    // depends on such fields belongs in start.
    auto* p = g->addComponent<Probe>();
    p->label = "Made";
    // awake ran before the label was set, so it is recorded under the empty label.
    EXPECT_EQ(events().back(), ":enable");
    stepFrames(1);
    // Each event takes the label as it stands when it is recorded, so only the calls made after
    // the assignment appear under "Made".
    EXPECT_EQ(eventsOf("Made"), (std::vector<std::string>{"start", "update"}));
    EXPECT_EQ(g->getComponent("Probe"), p);
}

}  // namespace
}  // namespace cubby::test
