// The engine's modules, in the order they run at each point of the frame. Only the order
// within one point matters:
//   frameStart  the developer overlay's F1 key, then the tweens (before any update sees them)
//   fixedStep   physics
//   render      the interface pass (onGui: a panel button's effect shows this frame), then the
//               frame's draw list
//   frameEnd    the desktop services' waiting calls (after destroys and the scene switch)
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/GuiModule.h"

namespace cubby {

std::vector<EngineModule*> Engine::standardModules() {
    return {
        &PhysicsModule::get(), &GuiModule::get(),         &RenderModule::get(),
        &TweenModule::get(),   &Services::engineModule(),
    };
}

}  // namespace cubby
