#include "engine/core/Application.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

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

/// The first code point of `url` that must not reach an outside program, as "U+202E", or "" when
/// there is none: the C0 and C1 controls and DEL (a newline or tab can end the address early
/// in the program that gets it), and the invisible format characters (bidirectional overrides
/// and isolates, zero-width characters, the byte-order mark, tags), which make an address read
/// as something else ("https://example.org/\u202Egnp.exe" shows as ".../exe.png"). Bytes that
/// are not UTF-8 are refused too: nobody can tell what they show.
std::string hiddenCharacter(const std::string& url) {
    auto name = [](uint32_t cp) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", cp);
        return std::string(buf);
    };
    for (size_t i = 0; i < url.size();) {
        const auto b = static_cast<unsigned char>(url[i]);
        int extra = b < 0x80           ? 0
                    : (b >> 5) == 0x6  ? 1
                    : (b >> 4) == 0xE  ? 2
                    : (b >> 3) == 0x1E ? 3
                                       : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= url.size())
            return "a byte that is not UTF-8";
        uint32_t cp = extra == 0 ? b : b & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(url[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) return "a byte that is not UTF-8";
            cp = (cp << 6) | (c & 0x3Fu);
        }
        static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return "a byte that is not UTF-8";
        const bool hidden =
            cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0xAD || cp == 0x61C || cp == 0x180E ||
            (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
            (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF || (cp >= 0xFFF9 && cp <= 0xFFFB) ||
            (cp >= 0xE0000 && cp <= 0xE007F) ||
            // letters that draw nothing: the grapheme joiner, the Hangul and
            // Khmer fillers, the musical formatting marks
            cp == 0x34F || cp == 0x115F || cp == 0x1160 || cp == 0x17B4 || cp == 0x17B5 ||
            cp == 0x3164 || cp == 0xFFA0 || (cp >= 0x1D173 && cp <= 0x1D17A);
        if (hidden) return name(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return "";
}

/// Some mail programs also split a mail address's fields at ";": inside a field it is written
/// as %3B, so "subject=Hi;attach=/x" stays one subject and never becomes an attachment.
std::string semicolonsEscaped(const std::string& url) {
    size_t query = url.find('?');
    if (query == std::string::npos) return url;
    std::string out = url.substr(0, query + 1);
    for (size_t i = query + 1; i < url.size(); ++i)
        out += url[i] == ';' ? "%3B" : std::string(1, url[i]);
    return out;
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
    // Checked before the address is ever written out whole, the log included.
    if (std::string hidden = hiddenCharacter(url); !hidden.empty()) {
        Log::line("Refused to open an address with a control or invisible character in it (" +
                  hidden + ").");
        return false;
    }
    // Only web and mail addresses leave the game; anything else could start a program.
    bool allowed = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ||
                   url.rfind("mailto:", 0) == 0;
    if (!allowed) {
        Log::line("Refused to open \"" + url +
                  "\": only http, https and mailto addresses are opened.");
        return false;
    }
    std::string whyNot;
    const bool mail = url.rfind("mailto:", 0) == 0;
    if (mail && !mailtoAllowed(url, whyNot)) {
        Log::line("Refused to open \"" + url + "\": " + whyNot + ".");
        return false;
    }
    const std::string handed = mail ? semicolonsEscaped(url) : url;
    Log::line("Opening " + handed);
    if (urlOpener_) return urlOpener_->open(handed);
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
