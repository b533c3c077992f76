// The app and its screen as the game sees them: logical screen size and orientation, the
// never-sleep setting, quitting, pausing, and opening outside addresses. The driver in use
// (engine/core/Driver.h) does what the machine does; with none, these are plain settings and
// log lines.
#pragma once

#include <functional>
#include <string>

namespace cubby {

class Driver;
class UrlOpener;

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
  public:
    /// Logical pixels: 540 x 960 in portrait, 960 x 540 in landscape.
    static int width() {
        return orientation_ == ScreenOrientation::LandscapeLeft ||
                       orientation_ == ScreenOrientation::LandscapeRight
                   ? 960
                   : 540;
    }
    static int height() { return width() == 960 ? 540 : 960; }
    static ScreenOrientation orientation() { return orientation_; }
    static void setOrientation(ScreenOrientation o);
    /// -1 means never sleep (what the rooms ask for).
    static int sleepTimeout() { return sleepTimeout_; }
    static void setSleepTimeout(int t) { sleepTimeout_ = t; }
    static constexpr int kNeverSleep = -1;

  private:
    static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    static inline int sleepTimeout_ = -2;
};

class Application {
  public:
    static void quit();
    static bool quitRequested() { return quit_; }
    /// Opens an outside address (http, https or mailto only; anything else is refused and
    /// logged). Returns false when refused or when the opener could not open it.
    static bool openURL(const std::string& url);
    /// Who opens the addresses that pass the check (the window's driver sets the system's
    /// handler, headless runs and tests a RecordingUrlOpener). With none, the address is only
    /// logged. Returns the opener it replaces, so that a test can put it back.
    static UrlOpener* setUrlOpener(UrlOpener* opener);
    static UrlOpener* urlOpener() { return urlOpener_; }
    /// The machine the game runs on (the game loop sets it): its URL opener becomes the one in
    /// use and Screen::setOrientation turns its screen. Returns the driver it replaces.
    static Driver* setDriver(Driver* driver);
    static Driver* driver() { return driver_; }
    static bool isPaused() { return paused_; }
    /// Pauses or resumes the app: components hear onApplicationPause, the store is saved.
    static void setPaused(bool paused);
    static inline std::function<void(bool)> onPause;
    static void reset() {
        quit_ = false;
        paused_ = false;
    }

  private:
    static inline UrlOpener* urlOpener_ = nullptr;
    static inline Driver* driver_ = nullptr;
    static inline bool quit_ = false;
    static inline bool paused_ = false;
};

}  // namespace cubby
