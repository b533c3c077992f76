/*
 * Links the pointer to the immediate-mode buttons and runs the pass that records them. Hits are
 * tested against the last finished pass, and a click stored by pointerUp() is handed out when the
 * next render() runs the onGui() calls again.
 */
#include "engine/ui/GuiModule.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Gui.h"

namespace cubby {

namespace {
// Above every canvas (whose orders stay below 2^24).
constexpr float kGuiOrder = 3.0e7f;

Vec2 toGui(Vec2 screen) {
    // On a screen 960 high, y = 900 from the bottom becomes 60 from the top.
    return {screen.x, static_cast<float>(Screen::height()) - screen.y};
}
}  // namespace

GuiModule& GuiModule::get() {
    // The static initializer registers the module as a pointer target exactly once, at the first
    // get().
    static GuiModule* m = [] {
        static GuiModule module;
        Input::addTarget(&module);
        return &module;
    }();
    return *m;
}

void GuiModule::frameStart() {
    if (Input::getKeyDown(Key::F1)) Gui::setDeveloperOverlay(!Gui::developerOverlay());
}

void GuiModule::render() {
    Gui::beginPass();
    World::get().runOnGui();
    Gui::endPass();
}

bool GuiModule::pointerHit(Vec2 screen, float& order) const {
    if (Gui::buttonAt(toGui(screen)) < 0) return false;
    order = kGuiOrder;
    return true;
}

bool GuiModule::pointerCenter(Vec2&) const {
    // The module stands for many buttons, so it has no single centre.
    return false;
}

bool GuiModule::pointerEnabled() const {
    return !Gui::items().empty();
}

void GuiModule::pointerDown() {
    // May be -1, which Gui::pointerDown() ignores.
    pressed_ = Gui::buttonAt(toGui(Input::mousePosition()));
    Gui::pointerDown(pressed_);
}

void GuiModule::pointerUp(bool) {
    // A click when released over the same button it went down on.
    bool over = pressed_ >= 0 && Gui::buttonAt(toGui(Input::mousePosition())) == pressed_;
    Gui::pointerUp(pressed_, over);
    pressed_ = -1;
}

}  // namespace cubby
