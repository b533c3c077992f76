// The game's window: portrait 540 x 960 logical pixels (960 x 540 when a scene turns the screen
// to landscape), resizable, letterboxed to keep the picture's proportions, F11 for full screen.
// It opens, and turns, as large as the logical size or smaller to fit the display it is on, and
// centred there.
// It owns the SDL renderer and the backend that draws each frame's DrawList, honours the
// game's never-sleep setting and writes screenshots as PNG files. Closing the window quits the
// game. The window's driver (SdlDriver) turns it when the screen's orientation changes.
//
// This header includes no SDL, so the game loop stays free of it; code that needs the raw
// window (the immediate-mode interface) gets it from sdlWindow() / sdlRenderer() and listens
// through onEvent and beforePresent.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace cubby {
class DrawList;
}

namespace cubby::sdl {

class SdlRenderBackend;
class SdlEvents;

class SdlWindow {
  public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Starts SDL's video, opens the window and its renderer; false (and why) when there is no
    /// display or no renderer.
    bool open(const std::string& title, std::string& error);
    void close();
    bool isOpen() const { return window_ != nullptr; }

    /// Feeds every pending event to the game's input; false once the window was closed.
    bool pollEvents();
    /// Draws the list (plus whatever beforePresent adds) and shows it.
    void present(const DrawList& list);
    /// Draws the list again, off the screen at the logical size (540 x 960, or 960 x 540 in
    /// landscape, whatever the window's size), and writes it to a PNG file.
    bool screenshot(const DrawList& list, const std::string& file, std::string& error);

    void setFullscreen(bool on);
    bool isFullscreen() const { return fullscreen_; }
    /// Turns the window and its logical size to the orientation.
    void turn(ScreenOrientation o);

    /// The window's size in screen coordinates, and the logical size the picture is drawn at.
    void windowSize(int& w, int& h) const;
    void logicalSize(int& w, int& h) const;

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SdlRenderBackend& backend() { return *backend_; }
    /// The name of the SDL render driver in use ("opengl", "software" ...).
    std::string driverName() const;

    /// Sees every SDL event first; returning true keeps it from the game (an interface layer
    /// that has the keyboard).
    std::function<bool(const SDL_Event&)> onEvent;
    /// Runs after the frame's list is drawn, before it is shown (an overlay on top of it all).
    std::function<void()> beforePresent;

  private:
    void applyScreenSaver();
    /// The largest size with the logical size's proportions that fits the window's display
    /// (leaving room for a title bar), at most the logical size itself.
    void fitToDisplay(int lw, int lh, int& w, int& h) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
    std::unique_ptr<SdlEvents> events_;
    bool fullscreen_ = false;
    bool firstShown_ = false;
    bool videoStarted_ = false;
    int screenSaverState_ = -1;
};

}  // namespace cubby::sdl
