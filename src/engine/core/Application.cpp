#include "engine/core/Application.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/core/Driver.h"
#include "engine/core/UrlOpener.h"

namespace cubby {
namespace {

/// A mail address may carry only its recipient and the subject, body, cc and bcc fields: other
/// fields ("attach", "to" with more addresses, client-specific ones) would let an address made
/// elsewhere attach the player's files or send mail on its own.
bool mailtoAllowed(const std::string& url, std::string& whyNot) {
    std::string rest = url.substr(7);  // after "mailto:"
    size_t query = rest.find('?');
    if (rest.substr(0, query).find_first_of("&=") != std::string::npos) {
        whyNot = "its recipient holds a field";
        return false;
    }
    if (query == std::string::npos) return true;
    std::string fields = rest.substr(query + 1);
    size_t start = 0;
    while (start <= fields.size()) {
        size_t end = fields.find('&', start);
        if (end == std::string::npos) end = fields.size();
        std::string field = fields.substr(start, end - start);
        std::string name = field.substr(0, field.find('='));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!field.empty() && name != "subject" && name != "body" && name != "cc" &&
            name != "bcc") {
            whyNot = "the field \"" + field.substr(0, field.find('=')) +
                     "\" is not allowed (only subject, body, cc and bcc are)";
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

void Screen::setOrientation(ScreenOrientation o) {
    if (o == ScreenOrientation::AutoRotation) o = ScreenOrientation::Portrait;
    if (o == orientation_) return;
    orientation_ = o;
    if (Driver* d = Application::driver()) d->turn(o);
}

void Application::quit() {
    if (!quit_) Log::line("The app is quitting.");
    quit_ = true;
}

bool Application::openURL(const std::string& url) {
    // Only web and mail addresses leave the game; anything else could start a program.
    bool allowed = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ||
                   url.rfind("mailto:", 0) == 0;
    if (!allowed) {
        Log::line("Refused to open \"" + url +
                  "\": only http, https and mailto addresses are opened.");
        return false;
    }
    std::string whyNot;
    if (url.rfind("mailto:", 0) == 0 && !mailtoAllowed(url, whyNot)) {
        Log::line("Refused to open \"" + url + "\": " + whyNot + ".");
        return false;
    }
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20) {
            Log::line("Refused to open an address with control characters in it.");
            return false;
        }
    Log::line("Opening " + url);
    if (urlOpener_) return urlOpener_->open(url);
    return true;
}

Driver* Application::setDriver(Driver* driver) {
    Driver* before = driver_;
    driver_ = driver;
    urlOpener_ = driver ? &driver->urlOpener() : nullptr;
    return before;
}

UrlOpener* Application::setUrlOpener(UrlOpener* opener) {
    UrlOpener* before = urlOpener_;
    urlOpener_ = opener;
    return before;
}

void Application::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (onPause) onPause(paused);
}

}  // namespace cubby
