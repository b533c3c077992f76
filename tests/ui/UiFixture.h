// Fixture components for the interface tests: a counter whose operations buttons call, a
// development panel drawn with Gui, and a stand-in for a collider in the world.
#pragma once

#include <string>
#include <vector>

#include "../engine/Probe.h"
#include "engine/render/RenderModule.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/ui.h"

namespace cubby::test {

class UiCounter : public Component {
  public:
    int hits = 0;
    int total = 0;
    bool flag = false;
    std::vector<bool> flags;
    void Hit() { ++hits; }
    void Add(int n) { total += n; }
    void SetFlag(bool on) {
        flag = on;
        flags.push_back(on);
    }
};

class DebugPanel : public Component {
  public:
    int records = 0;
    void onGui() override;
};

/// A world target under every point of the screen, like a big collider behind the interface.
class FakeWorldTarget : public PointerTarget {
  public:
    int downs = 0;
    bool pointerHit(Vec2, float& order) const override {
        order = 0;
        return true;
    }
    GameObject* pointerObject() const override { return nullptr; }
    bool pointerCenter(Vec2&) const override { return false; }
    bool pointerEnabled() const override { return true; }
    void pointerDown() override { ++downs; }
};

/// Loads the interface fixture scene with a clean engine.
void loadUiPanel();
/// Presses and releases at a screen point (origin bottom-left), a frame each.
void tapAt(Vec2 screen);
UiCounter& counter();

}  // namespace cubby::test
