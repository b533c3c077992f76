#include "engine/core/Application.h"

#include "engine/base/Log.h"

namespace cubby {

int Screen::width() { return orientation_ == ScreenOrientation::LandscapeLeft || orientation_ == ScreenOrientation::LandscapeRight ? 960 : 540; }
int Screen::height() { return width() == 960 ? 540 : 960; }

void Screen::setOrientation(ScreenOrientation o) {
    if (o == ScreenOrientation::AutoRotation) o = ScreenOrientation::Portrait;
    if (o == orientation_) return;
    orientation_ = o;
    if (onOrientation) onOrientation(o);
}

void Application::quit() {
    if (!quit_) Log::line("The app is quitting.");
    quit_ = true;
}

bool Application::openURL(const std::string& url) {
    // Only web and mail addresses leave the game; anything else could start a program.
    bool allowed = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!allowed) {
        Log::line("Refused to open \"" + url + "\": only http, https and mailto addresses are opened.");
        return false;
    }
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20) {
            Log::line("Refused to open an address with control characters in it.");
            return false;
        }
    Log::line("Opening " + url);
    if (urlOpener) return urlOpener(url);
    return true;
}

void Application::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (onPause) onPause(paused);
}

}  // namespace cubby
