/*
 * Registers the fixture components with the fields and operations that scenes and scripts reach by
 * name, and gives the tests their scene loading, tapping and counter lookup.
 */
#include "UiFixture.h"

#include <gtest/gtest.h>

namespace cubby::test {

CUBBY_COMPONENT(UiCounter) {
    b.field("hits", &UiCounter::hits);
    b.field("total", &UiCounter::total);
    b.field("flag", &UiCounter::flag);
    b.op("Hit", &UiCounter::Hit);
    b.op("Add", &UiCounter::Add);
    b.op("SetFlag", &UiCounter::SetFlag);
}

CUBBY_COMPONENT(DebugPanel) {
    b.field("records", &DebugPanel::records);
}

void DebugPanel::onGui() {
    // Handled before the label, so the pass that counts a press already shows the new number.
    if (Gui::Button({10, 70, 60, 50}, "Record")) ++records;
    Gui::Button({110, 70, 60, 50}, "Play");
    Gui::Label({100, 200, 100, 100}, "Vol = " + formatNumber(records));
}

void loadUiPanel() {
    resetEngine();
    Gui::reset();
    ASSERT_TRUE(SceneManager::get().loadSceneNow("UiPanel"));
    stepFrames(1);
}

void tapAt(Vec2 screen) {
    // The press gets a frame of its own before the release.
    Input::pointerDown(screen);
    stepFrames(1);
    Input::pointerUp(screen);
    stepFrames(1);
}

UiCounter& counter() {
    return *World::get().findByPath("Boss")->getComponent<UiCounter>();
}

}  // namespace cubby::test
