/*
 * Opens the window in stages (SDL video, window, renderer, backend, event handler) and undoes them
 * in reverse through close(), which the failing paths of open() after video has started also use.
 * Once open() has succeeded, the loop calls pollEvents() and then present(); both use objects that
 * exist only while the window is open. Drawing is done in logical coordinates that SDL scales to
 * the real window, so resizing does not change what the DrawList holds.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/sdl/SdlEvents.h"
#include "engine/sdl/SdlQuiet.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace cubby::sdl {

namespace {
// Set as the program starts (static initialisation), for the first frame's log line.
const auto kProgramStart = std::chrono::steady_clock::now();
}  // namespace

SdlWindow::SdlWindow() = default;
SdlWindow::~SdlWindow() {
    close();
}

bool SdlWindow::open(const std::string& title, std::string& error) {
    int started;
    {
        // The block ends the life of quiet right after SDL's start, before the error text is
        // built.
        QuietLibraries quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) {
        error = "no display to open a window on" + QuietLibraries::detail(SDL_GetError());
        return false;
    }
    // Set before the checks below, so that close() shuts the video down again if one of them
    // fails.
    videoStarted_ = true;
    // With no display SDL falls back to drawing off screen, where nobody would see the game;
    // only a driver asked for by name (tests, benchmarks) may do that.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        error = "no display to open a window on";
        close();
        return false;
    }
    int lw = Screen::width(), lh = Screen::height();
    // As large as the logical size, or smaller to fit the desktop (leaving room for the title
    // bar), keeping the proportions.
    int w = lw, h = lh;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The 60 is the room kept for the title bar. With 1440 x 780 usable and a logical 540 x
        // 960, the ratios are 2.67 and 720 / 960 = 0.75, so fit is 0.75 and the window becomes 405
        // x 720. The cap of 1 keeps it from growing past the logical size.
        float fit =
            std::min(1.0f, std::min(static_cast<float>(usable.w) / static_cast<float>(lw),
                                    static_cast<float>(usable.h - 60) / static_cast<float>(lh)));
        // A tiny or negative fit, as when the usable height is under 60, is ignored and the full
        // logical size is used.
        if (fit > 0.2f) {
            w = static_cast<int>(static_cast<float>(lw) * fit);
            h = static_cast<int>(static_cast<float>(lh) * fit);
        }
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("the window could not be opened (") + SDL_GetError() + ")";
        close();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to drawing on the processor when no accelerated renderer can be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("no renderer for the window (") + SDL_GetError() + ")";
        close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetLogicalSize(renderer_, lw, lh);
    IMG_Init(IMG_INIT_PNG);
    backend_ = std::make_unique<SdlRenderBackend>(renderer_);
    events_ = std::make_unique<SdlEvents>(*this);
    applyScreenSaver();
    Log::line("The window is " + std::to_string(w) + " x " + std::to_string(h) + " on " + driver +
              ", drawn with " + driverName() + ".");
    return true;
}

// May be called again or after a partial open(), since each step checks or resets what it
// releases. The backend was built on the renderer, so it goes first, then the renderer, then its
// window.
void SdlWindow::close() {
    events_.reset();
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) {
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    videoStarted_ = false;
}

std::string SdlWindow::driverName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "";
    return info.name;
}

void SdlWindow::applyScreenSaver() {
    // The rooms ask never to sleep; the window keeps the screen awake while they do.
    int want = Screen::sleepTimeout() == Screen::kNeverSleep ? 0 : 1;
    // The state starts at -1, which matches neither 0 nor 1, so the first call reaches SDL; later
    // ones do so only on a change.
    if (want == screenSaverState_) return;
    screenSaverState_ = want;
    if (want)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

bool SdlWindow::pollEvents() {
    bool open = true;
    SDL_Event e;
    // Empties the queue even after an event asked to close, so one such event makes the result
    // false whatever follows it. An event that onEvent takes never reaches events_, and so cannot
    // close the window.
    while (SDL_PollEvent(&e)) {
        if (onEvent && onEvent(e)) continue;
        if (!events_->handle(e)) open = false;
    }
    applyScreenSaver();
    return open;
}

void SdlWindow::present(const DrawList& list) {
    backend_->draw(list);
    if (beforePresent) beforePresent();
    SDL_RenderPresent(renderer_);
    // Comes after the frame is shown, so the backend's end-of-frame work follows the last use of
    // this frame's drawing.
    backend_->endFrame();
    if (!firstShown_) {
        firstShown_ = true;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - kProgramStart)
                      .count();
        Log::line("The first frame was shown " + std::to_string(ms) + " ms after the start.");
    }
}

bool SdlWindow::screenshot(const DrawList& list, const std::string& file, std::string& error) {
    // What was presented may be gone from the back buffer; draw the frame again to read it.
    backend_->draw(list);
    if (beforePresent) beforePresent();
    SDL_Rect vp;
    SDL_RenderGetViewport(renderer_, &vp);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // The viewport is in logical units and the scale turns it into pixels: 540 x 960 at 0.75 gives
    // 405 x 720. Adding 0.5 rounds to the nearest pixel instead of cutting off.
    int w = static_cast<int>(static_cast<float>(vp.w) * sx + 0.5f);
    int h = static_cast<int>(static_cast<float>(vp.h) * sy + 0.5f);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok) error = std::string("reading the window failed: ") + SDL_GetError();
    if (ok && IMG_SavePNG(s, file.c_str()) != 0) {
        ok = false;
        error = std::string("writing ") + file + " failed: " + IMG_GetError();
    }
    SDL_FreeSurface(s);
    SDL_RenderPresent(renderer_);
    return ok;
}

void SdlWindow::windowSize(int& w, int& h) const {
    w = h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
}

void SdlWindow::logicalSize(int& w, int& h) const {
    w = h = 0;
    if (renderer_) SDL_RenderGetLogicalSize(renderer_, &w, &h);
}

void SdlWindow::setFullscreen(bool on) {
    if (!window_) return;
    // The flag follows only a change SDL accepted, so isFullscreen() keeps its old answer after a
    // failure.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
}

// The orientation argument is not read: the new size comes from Screen, which must already have
// been switched when this is called.
void SdlWindow::turn(ScreenOrientation) {
    if (!window_) return;
    int lw = Screen::width(), lh = Screen::height();
    SDL_RenderSetLogicalSize(renderer_, lw, lh);
    if (fullscreen_) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Turn the window with the picture, so it stays the same size on the desk.
    if ((lw > lh) != (w > h)) SDL_SetWindowSize(window_, h, w);
}

}  // namespace cubby::sdl
