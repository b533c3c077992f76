// Dear ImGui in the game's window: it draws the immediate-mode panels that components ask for
// in onGui() (the records of Gui, in the game's logical pixels, letterboxed with the rest of
// the picture) and, while F1 has it on, the developer overlay that DeveloperOverlay gathers:
// the scene tree with each object's active flag and components, the store's keys, the frame
// time and the last log lines. The overlay takes the mouse while the pointer is over it; the Gui
// panels never do: their buttons are pressed through the game's own input, as in headless runs.
//
// Attach it once the window is open; it hooks into the window's events and frames.
#pragma once

#include "engine/ui/DeveloperOverlay.h"

union SDL_Event;
struct ImGuiContext;

namespace cubby::sdl {

class SdlWindow;

class SdlImgui {
  public:
    SdlImgui() = default;
    ~SdlImgui();
    SdlImgui(const SdlImgui&) = delete;
    SdlImgui& operator=(const SdlImgui&) = delete;

    /// Starts ImGui on the window's renderer and hooks into its events and frames; false (and
    /// a log line) when it cannot, and the game runs on without panels.
    bool attach(SdlWindow& window);
    void detach();

  private:
    bool handleEvent(const SDL_Event& e);
    void drawFrame();
    void drawGuiItems();
    void drawOverlay();

    SdlWindow* window_ = nullptr;
    ImGuiContext* context_ = nullptr;
    // The game got the mouse button's press, so it gets the release too.
    bool gameHasButton_ = false;
    // Real seconds between recent frames, for the overlay's frame time.
    FrameTimes frameTimes_;
    unsigned long long lastCounter_ = 0;
};

}  // namespace cubby::sdl
