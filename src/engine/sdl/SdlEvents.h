// Turns SDL events into the game's input. The mouse is the finger (left button; positions in
// logical pixels with the origin at the bottom-left, y up), Escape is the device back key, the
// arrow keys and A/D tilt the device (-1 left, +1 right, 0 when let go), F11 switches full
// screen, and F1 reaches the game as Key::F1 (the interface's Gui flips its developer overlay
// on it). Minimising the window pauses the game. A graphics driver that lost its render targets
// or its device has the window's pictures made again. A press held when the pointer leaves the
// window (or the game's screen inside it) or the window loses focus is cancelled, never left held.
#pragma once

union SDL_Event;

namespace cubby::sdl {

class SdlWindow;

class SdlEvents {
  public:
    explicit SdlEvents(SdlWindow& window) : window_(window) {}
    /// Handles one event; false when it asks the game to quit.
    bool handle(const SDL_Event& e);

  private:
    void updateTilt();
    /// Ends a held press without a click (the pointer left, the window lost focus).
    void cancelPress();
    SdlWindow& window_;
    bool left_ = false, right_ = false;
    int lastTiltKey_ = 0;  // -1 or +1: the last tilt key pressed wins while both are held
    bool mouseDown_ = false;
};

}  // namespace cubby::sdl
