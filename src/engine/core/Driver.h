// The machine the game runs on, as the engine needs it: one object per way of running, the
// window on SDL (sdl::SdlDriver) and the headless run on a fixed clock
// (headless::HeadlessDriver). The game loop drives every frame through it in the same order in
// both modes:
//
//   nextFrame() -> pollEvents() -> pumpCapture() -> the engine's step -> pumpOutput() -> present()
//
// and the app reaches it for the rest: Application::openURL hands checked addresses to its
// urlOpener(), Screen::setOrientation turns the screen through turn().
#pragma once

#include <string>

#include "engine/core/Application.h"

namespace cubby {

class UrlOpener;

namespace audio {
class CaptureDriver;
class Mixer;
}  // namespace audio

class Driver {
  public:
    virtual ~Driver() = default;

    /// Opens the sound output on `mixer` and hands the microphone its capture device. A machine
    /// without sound logs it and runs silent; false (and why) only when the run cannot go on.
    virtual bool start(audio::Mixer& mixer, std::string& error) = 0;
    /// Closes what start() opened; false when something asked for was not finished (a sound
    /// recording that could not be written in full).
    virtual bool stop() = 0;

    // Clock
    /// Real seconds the coming frame covers. A paced clock first waits until the frame is due.
    virtual float nextFrame() = 0;

    // Input
    /// Feeds the pending device events to Input; false once the player closed the game.
    virtual bool pollEvents() = 0;

    // Capture
    /// The microphone's device.
    virtual audio::CaptureDriver& capture() = 0;
    /// Moves `realSeconds` worth of captured sound to the microphone.
    virtual void pumpCapture(float realSeconds) = 0;
    /// Lets the microphone hear a WAV file from now on; false (and why) where it cannot.
    virtual bool hearFile(const std::string& wavPath, std::string& error) = 0;

    // Output
    /// Hands the frame's sound on: `gameSeconds` of the mixer (0 while the app is paused).
    virtual void pumpOutput(float gameSeconds) = 0;

    // Outside addresses
    virtual UrlOpener& urlOpener() = 0;

    // Orientation and picture
    virtual void turn(ScreenOrientation orientation) = 0;
    /// Shows the frame's picture (nothing headless).
    virtual void present() = 0;
    /// Writes what is on screen to a PNG file; false (and why) where there is no screen.
    virtual bool screenshot(const std::string& file, std::string& error) = 0;
    /// Acts as a graphics driver that loses its render targets (or its whole `device`): spoils
    /// their pixels and sends the driver's reset event, for tests; false (and why) where there
    /// is no screen.
    virtual bool renderReset(bool device, std::string& error) = 0;
};

}  // namespace cubby
