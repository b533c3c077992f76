// The immediate-mode interface for development panels (the voice check's record and play
// buttons and its loudness readouts). A component calls these from its onGui(), once a frame,
// with rectangles in logical screen pixels from the top-left corner:
//
//   void VoiceRecognition::onGui() {
//       if (Gui::Button({10, 70, 60, 50}, "Record")) startRecording();
//       Gui::Label({100, 200, 100, 100}, "Vol = " + formatNumber(GetAveragedVolume()));
//   }
//
// Every call is recorded for the frame (items()); the window draws the recorded frame with
// Dear ImGui. A Gui button is pressed through the ordinary input path (a press and release
// over it, on top of every canvas), and tests and scripts can press one by its text with
// pressNext(): the next Gui::Button with that text returns true, once. The same records drive
// headless runs and the window, so a panel behaves the same in both.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace cubby {

struct GuiItem {
    enum class Kind { Label, Button, Box };
    Kind kind = Kind::Label;
    Rect rect;  // logical screen pixels, top-left origin
    std::string text;
    /// A button held down by the pointer right now.
    bool held = false;
};

class Gui {
  public:
    static void Label(Rect position, const std::string& text);
    /// True in the frame the button was clicked (or pressNext named it).
    static bool Button(Rect position, const std::string& text);
    static void Box(Rect position, const std::string& text);

    /// The next Gui::Button with this text returns true (once).
    static void pressNext(const std::string& text);
    /// Presses still waiting for their button.
    static size_t pendingPresses();
    /// What the last interface pass asked for, in call order.
    static const std::vector<GuiItem>& items();

    /// The button of the last pass under a point (logical screen pixels, top-left origin),
    /// or -1.
    static int buttonAt(Vec2 point);
    /// The pointer went down on / came up from the button at `index` of items().
    static void pointerDown(int index);
    static void pointerUp(int index, bool over);

    /// The developer overlay (scene tree, store, frame time) is shown; F1 flips it.
    static bool developerOverlay() { return overlay_; }
    static void setDeveloperOverlay(bool on) { overlay_ = on; }

    /// One interface pass: the engine runs every component's onGui() between these.
    static void beginPass();
    static void endPass();
    /// Forgets every record and pending press (tests).
    static void reset();

  private:
    static inline bool overlay_ = false;
};

}  // namespace cubby
