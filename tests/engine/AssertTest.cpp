// Programmer errors stop a debug build at once, with the rule that was broken, instead of reading
// freed or foreign memory. (A release build compiles the assertions out, so this is debug only.)
#include <gtest/gtest.h>

#include <memory>

#include "Probe.h"
#include "catalogue/Instruments.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

#ifndef NDEBUG

namespace cubby::test {
namespace {

// Components that do in a frame what only the game loop may do.
struct FrameInFrame : Component {
    void update() override { Engine::get().step(1.0f / 60); }
};
struct SceneSwitchInFrame : Component {
    void update() override { SceneManager::get().loadSceneNow("Empty"); }
};

// Each case breaks one engine rule on purpose and must end the process with that rule's message.
class Assertions : public ::testing::Test {
  protected:
    void SetUp() override {
        // The threadsafe style starts the test program afresh for each death check instead of only
        // forking it, so the child does not inherit a process whose other threads have vanished.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        resetEngine();
    }
    void TearDown() override { World::get().clear(); }
};

TEST_F(Assertions, ProgrammerErrorsStopWithTheRuleTheyBroke) {
    struct Case {
        const char* what;
        std::function<void()> run;
        // EXPECT_DEATH reads this as a regular expression, so a message with brackets or dots
        // would need escaping.
        const char* says;
    };
    const Case cases[] = {
        {"a dead Ref dereferenced",
         [] {
             GameObject* g = GameObject::create("Gone");
             Ref<Probe> ref = g->addComponent<Probe>();
             // Destroys the object now, not at the end of the frame, so the Ref is already dead
             // when count is read.
             World::get().destroyImmediate(g);
             (void)ref->count;
         },
         "after its target was destroyed"},
        {"a component used before it is on an object",
         [] {
             // Made without addComponent, so it has no object whose transform it could return.
             auto loose = std::make_shared<Probe>();
             (void)loose->transform();
         },
         "before it was added to an object"},
        {"one component on two objects",
         [] {
             GameObject* a = GameObject::create("A");
             GameObject* b = GameObject::create("B");
             Probe* p = a->addComponent<Probe>();
             // Hands over the component that A already owns, not a new one, which makes B a second
             // owner.
             World::get().attachComponent(b, p->shared_from_this(), typeid(Probe));
         },
         "belongs to one object"},
        {"a sample read past the clip",
         [] { (void)audio::AudioClip::create("short", 10, 1, 44100)->sample(10, 0); },
         "outside the clip"},
        {"an instrument id outside the list",
         [] { (void)Instruments::of(static_cast<InstrumentId>(99)); }, "not one of the list's"},
        {"a frame stepped inside a frame",
         [] {
             // The forbidden call sits in update, so nothing breaks until stepFrames runs a frame
             // around it.
             GameObject::create("Stepper")->addComponent<FrameInFrame>();
             stepFrames(2);
         },
         "from inside a frame"},
        {"a scene switched at once inside a frame",
         [] {
             GameObject::create("Switcher")->addComponent<SceneSwitchInFrame>();
             stepFrames(2);
         },
         "inside a frame would rebuild the tree"},
    };
    // Each run happens in a child process, and says is matched against the child's error output.
    // The parent lives on, so one loop can cover every case.
    for (const Case& c : cases) EXPECT_DEATH(c.run(), c.says) << c.what;
}

}  // namespace
}  // namespace cubby::test

#endif
