// The engine's modules are one fixed list, there from the engine's first use: nothing depends
// on which object file the linker put first or on who asked for a module first.
#include <gtest/gtest.h>

#include <typeinfo>

#include "Probe.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/GuiModule.h"

namespace cubby::test {
namespace {

TEST(EngineModules, AreOneFixedListInTheOrderTheFrameRunsThem) {
    const auto& m = Engine::get().modules();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0], &PhysicsModule::get());
    EXPECT_EQ(m[1], &GuiModule::get()) << "the interface pass runs before the draw list is built";
    EXPECT_EQ(m[2], &RenderModule::get());
    EXPECT_EQ(m[3], &TweenModule::get());
    EXPECT_EQ(m[4], &Services::engineModule());
}

TEST(EngineModules, AFrameDrawsAndStepsPhysicsWithoutAnyoneAskingForTheModules) {
    resetEngine();
    ASSERT_TRUE(SceneManager::get().loadSceneNow("Lifecycle"));
    GameObject::create("Block")->addComponent<ShapeRenderer>();
    long steps = PhysicsModule::get().stepCount();
    stepFrames(3);
    EXPECT_GT(PhysicsModule::get().stepCount(), steps);
    EXPECT_FALSE(RenderModule::get().lastDrawList().commands().empty());
}

}  // namespace
}  // namespace cubby::test
