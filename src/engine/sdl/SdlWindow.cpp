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
        QuietLibraries quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) {
        error = "no display to open a window on" + QuietLibraries::detail(SDL_GetError());
        return false;
    }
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
    int w = lw, h = lh;
    fitToDisplay(lw, lh, w, h);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("the window could not be opened (") + SDL_GetError() + ")";
        close();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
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

void SdlWindow::fitToDisplay(int lw, int lh, int& w, int& h) const {
    w = lw;
    h = lh;
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // Room for the title bar that a window manager adds above the window.
    const float fit =
        std::min(1.0f, std::min(static_cast<float>(usable.w) / static_cast<float>(lw),
                                static_cast<float>(usable.h - 60) / static_cast<float>(lh)));
    if (fit <= 0.2f) return;
    w = static_cast<int>(static_cast<float>(lw) * fit);
    h = static_cast<int>(static_cast<float>(lh) * fit);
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
    // The frame is drawn again into a picture of the logical size, so the file is the same
    // whatever size the window has (reading the window itself, whose letterboxed picture is a
    // rounding away from the logical size scaled, once overran the buffer it was read into).
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) {
        w = Screen::width();
        h = Screen::height();
    }
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* s =
        target ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (!s || SDL_SetRenderTarget(renderer_, target) != 0) {
        error = std::string("no picture to draw the screenshot into (") + SDL_GetError() + ")";
        if (s) SDL_FreeSurface(s);
        if (target) SDL_DestroyTexture(target);
        return false;
    }
    backend_->draw(list);
    if (beforePresent) beforePresent();
    const SDL_Rect all{0, 0, w, h};
    bool ok =
        SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok) error = std::string("reading the picture failed: ") + SDL_GetError();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
    if (ok && IMG_SavePNG(s, file.c_str()) != 0) {
        ok = false;
        error = std::string("writing ") + file + " failed: " + IMG_GetError();
    }
    SDL_FreeSurface(s);
    // The window shows the frame again (what it had may be gone from its back buffer).
    backend_->draw(list);
    if (beforePresent) beforePresent();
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

void SdlWindow::turn(ScreenOrientation) {
    if (!window_) return;
    int lw = Screen::width(), lh = Screen::height();
    SDL_RenderSetLogicalSize(renderer_, lw, lh);
    if (fullscreen_) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if ((lw > lh) == (w > h)) return;
    // Turned, the window is as large as the picture or the largest that fits the display, and
    // centred there (turned as it was, it could hang off a small display's side).
    fitToDisplay(lw, lh, w, h);
    SDL_SetWindowSize(window_, w, h);
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(display, &usable);
    Log::line("The window turned to " + std::to_string(w) + " x " + std::to_string(h) +
              ", centred on a display of " + std::to_string(usable.w) + " x " +
              std::to_string(usable.h) + ".");
}

}  // namespace cubby::sdl
