/*
 * Turns a content path into a Sprite that carries its pixel size, by scanning the file's bytes as
 * plain text or as a fixed header rather than parsing the whole format. Loading picks a path by
 * extension: an SVG must pass the number check before its root element is measured, while a PNG is
 * measured from its header. Each check returns false and puts its reason in `error`. Whichever
 * step fails, that reason ends in one log line and a fresh placeholder is returned. A start-up
 * initialiser hooks this into Assets.
 */
#include "engine/render/SpriteLoader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"

namespace cubby {

namespace {

/// The value of attribute `name` inside one start tag, or nothing.
std::optional<std::string> attribute(const std::string& tag, const char* name) {
    size_t n = std::strlen(name);
    // Each `continue` moves past the rejected match by the name's length. Searching for "width"
    // thus passes over the one inside "stroke-width", which follows a hyphen and not white space,
    // and goes on to a later plain "width".
    for (size_t i = 0; (i = tag.find(name, i)) != std::string::npos; i += n) {
        // A whole attribute name: preceded by white space, followed by optional space and '='.
        if (i == 0 || !std::isspace(static_cast<unsigned char>(tag[i - 1]))) continue;
        size_t j = i + n;
        while (j < tag.size() && std::isspace(static_cast<unsigned char>(tag[j]))) ++j;
        if (j >= tag.size() || tag[j] != '=') continue;
        ++j;
        while (j < tag.size() && std::isspace(static_cast<unsigned char>(tag[j]))) ++j;
        if (j >= tag.size() || (tag[j] != '"' && tag[j] != '\'')) continue;
        char q = tag[j];
        size_t end = tag.find(q, j + 1);
        if (end == std::string::npos) return std::nullopt;
        return tag.substr(j + 1, end - j - 1);
    }
    return std::nullopt;
}

/// A length in pixels ("540", "540px", "12pt", "3cm", ...); nothing for percentages, which
/// mean "size of the viewBox" for a root element.
std::optional<float> length(const std::string& s) {
    const char* p = s.c_str();
    char* end = nullptr;
    float v = std::strtof(p, &end);
    // `end == p` means no number was read. Zero and negative lengths count as absent too, while a
    // value that overflows becomes infinity and is left for svgSize() to refuse.
    if (end == p || v <= 0) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    if (unit.empty() || unit == "px") return v;
    // Absolute units convert at 96 pixels to the inch, so "12pt" gives 12 * 96 / 72 = 16 pixels.
    // Any unit not listed, "%" included, gives nothing, and the caller treats the attribute as not
    // given.
    if (unit == "pt") return v * 96.0f / 72.0f;
    if (unit == "pc") return v * 16.0f;
    if (unit == "in") return v * 96.0f;
    if (unit == "cm") return v * 96.0f / 2.54f;
    if (unit == "mm") return v * 96.0f / 25.4f;
    return std::nullopt;
}

// Reads the four viewBox numbers and keeps the last two, the width and height. "0,0,200,100" gives
// w = 200 and h = 100. On failure w and h are left untouched.
bool viewBox(const std::string& tag, float& w, float& h) {
    auto vb = attribute(tag, "viewBox");
    if (!vb) return false;
    std::string s = *vb;
    // strtof skips leading white space but not commas, so they become spaces first.
    for (char& c : s)
        if (c == ',') c = ' ';
    float v[4];
    const char* p = s.c_str();
    for (float& x : v) {
        char* end = nullptr;
        x = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
    }
    if (v[2] <= 0 || v[3] <= 0) return false;
    w = v[2];
    h = v[3];
    return true;
}

// Runs during static initialisation, so Assets must accept a loader before main() starts. Nothing
// reads the constant; it exists for the call.
[[maybe_unused]] const bool registered = [] {
    SpriteLoader::registerWithAssets();
    return true;
}();

}  // namespace

bool SpriteLoader::svgNumbersInRange(const std::string& text, std::string& error) {
    // Both helpers check the index, so a scan may run up to the end of the text. The cast is
    // needed because the character functions are undefined for negative char values.
    auto alpha = [&](size_t i) {
        return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]));
    };
    auto alnum = [&](size_t i) {
        return i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]));
    };
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (text.compare(i, 4, "<!--") == 0) {
            size_t end = text.find("-->", i + 4);
            if (end == std::string::npos) return true;
            i = end + 3;
        } else if (c == '#') {
            // A colour ("#1e9999") or a reference to an id ("url(#g1e99)").
            for (++i; alnum(i) || (i < text.size() && (text[i] == '_' || text[i] == '-')); ++i) {
            }
        } else if (alpha(i) || c == '_') {
            // A name: an element, an attribute, a unit, a path command, a CSS property. Digits
            // after it are numbers ("x1", "M0"), except in the texts that only name things.
            size_t start = i;
            // A hyphen belongs to the name only when a letter follows. "stroke-width" is therefore
            // one name, but "M-5" stops after "M" and leaves -5 to be checked as a number.
            while (alpha(i) || (i < text.size() && (text[i] == '_' || text[i] == ':')) ||
                   (i < text.size() && text[i] == '-' && alpha(i + 1))) {
                ++i;
            }
            std::string name = text.substr(start, i - start);
            // The quoted value of these attributes is skipped whole. Otherwise id="g1e99" would be
            // read as the name "g" and then the number 1e99, and the picture refused. Without an
            // equals sign and a quote, scanning resumes right after the name.
            if (name == "id" || name == "class" || name == "href" || name == "xlink:href") {
                size_t j = i;
                while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
                if (j < text.size() && text[j] == '=') {
                    ++j;
                    while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j])))
                        ++j;
                    if (j < text.size() && (text[j] == '"' || text[j] == '\'')) {
                        size_t close = text.find(text[j], j + 1);
                        i = close == std::string::npos ? text.size() : close + 1;
                    }
                }
            }
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' ||
                   c == '-') {
            const char* start = text.c_str() + i;
            char* end = nullptr;
            // strtod takes the longest number it can, which suits packed path data: "10-20" is
            // read as 10 and then -20.
            double v = std::strtod(start, &end);
            // A sign or dot that starts no number is stepped over by hand; without this the loop
            // would never advance.
            if (end == start) {
                ++i;
                continue;
            }
            if (!std::isfinite(v) || std::fabs(v) > kMaxSvgNumber) {
                auto line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(i), '\n');
                error = "the number " + std::string(start, static_cast<size_t>(end - start)) +
                        " on line " + std::to_string(line) +
                        " is out of range (numbers in a picture must lie within -1000000 .. "
                        "1000000)";
                return false;
            }
            i += static_cast<size_t>(end - start);
        } else {
            ++i;
        }
    }
    return true;
}

bool SpriteLoader::svgSize(const std::string& text, float& width, float& height,
                           std::string& error) {
    // The root element is the first "<svg" start tag (after the XML prolog and any comments).
    size_t at = 0;
    for (;;) {
        at = text.find("<svg", at);
        if (at == std::string::npos) {
            error = "it has no <svg> element";
            return false;
        }
        // The character after "<svg" must end the name, so an element whose name merely begins
        // with "svg" is passed over. At the end of the text '\0' fails the test and the next find
        // reports the missing element.
        char next = at + 4 < text.size() ? text[at + 4] : '\0';
        if (std::isspace(static_cast<unsigned char>(next)) || next == '>' || next == '/') break;
        at += 4;
    }
    size_t close = text.find('>', at);
    if (close == std::string::npos) {
        error = "its <svg> element is not closed";
        return false;
    }
    // The added space keeps every attribute name off index 0, which attribute() rejects because it
    // needs white space in front.
    std::string tag = " " + text.substr(at + 4, close - at - 4);
    std::optional<float> w, h;
    if (auto a = attribute(tag, "width")) w = length(*a);
    if (auto a = attribute(tag, "height")) h = length(*a);
    float vw = 0, vh = 0;
    bool hasViewBox = viewBox(tag, vw, vh);
    // Two usable lengths win over the viewBox. With width="100%", w stays empty and the viewBox
    // decides.
    if (w && h) {
        width = *w;
        height = *h;
    } else if (hasViewBox) {
        // One given length keeps the viewBox's proportions; none means the viewBox size.
        if (w) {
            // A width of 300 with a viewBox of 200 x 100 gives a height of 300 * 100 / 200 = 150.
            // viewBox() has already refused zero sides, so neither division is by zero.
            width = *w;
            height = *w * vh / vw;
        } else if (h) {
            height = *h;
            width = *h * vw / vh;
        } else {
            width = vw;
            height = vh;
        }
    } else {
        error = "its <svg> element has neither width and height nor a viewBox";
        return false;
    }
    // A length past float's range, or one scaled by a viewBox to nothing, is no size to draw at.
    if (!(std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0)) {
        error = "its <svg> element gives a size of " + std::to_string(width) + " x " +
                std::to_string(height) + " pixels";
        return false;
    }
    return true;
}

bool SpriteLoader::pngSize(const std::string& b, float& width, float& height, std::string& error) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach exactly to the end of the height: 8 of signature, 4 of chunk length, 4 of
    // chunk type, then 4 each for width and height. The fixed offsets below rely on this check.
    if (b.size() < 24 || std::memcmp(b.data(), sig, 8) != 0) {
        error = "it is not a PNG file";
        return false;
    }
    if (b.compare(12, 4, "IHDR") != 0) {
        error = "its PNG header (IHDR) is missing";
        return false;
    }
    // PNG stores integers with the high byte first: 00 00 02 1C is 2 * 256 + 28 = 540. Going
    // through unsigned char stops a byte of 0x80 or more from being sign-extended over the higher
    // ones.
    auto be32 = [&](size_t i) {
        return (static_cast<uint32_t>(static_cast<unsigned char>(b[i])) << 24) |
               (static_cast<uint32_t>(static_cast<unsigned char>(b[i + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<unsigned char>(b[i + 2])) << 8) |
               static_cast<uint32_t>(static_cast<unsigned char>(b[i + 3]));
    };
    uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0) {
        error = "its PNG header gives a size of " + std::to_string(w) + " x " + std::to_string(h);
        return false;
    }
    // The product is taken in 64 bits so it cannot wrap. A 4096 x 4096 picture equals both limits
    // and still passes.
    if (w > kMaxSide || h > kMaxSide || uint64_t{w} * h > kMaxPixels) {
        error = "its PNG header claims " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels; pictures may be at most " + std::to_string(kMaxSide) +
                " a side and 16 megapixels";
        return false;
    }
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    return true;
}

std::shared_ptr<Sprite> SpriteLoader::placeholder(const std::string& contentPath) {
    auto s = std::make_shared<Sprite>();
    s->path = contentPath;
    s->width = 100;
    s->height = 100;
    s->placeholder = true;
    return s;
}

std::shared_ptr<Sprite> SpriteLoader::load(const std::string& contentPath) {
    std::string bytes, error;
    // The comparison is case-sensitive and needs at least one character before the extension;
    // other paths are refused without reading the file.
    bool svg =
        contentPath.size() > 4 && contentPath.compare(contentPath.size() - 4, 4, ".svg") == 0;
    bool png =
        contentPath.size() > 4 && contentPath.compare(contentPath.size() - 4, 4, ".png") == 0;
    auto s = std::make_shared<Sprite>();
    s->path = contentPath;
    bool ok = false;
    if (!svg && !png) {
        error = "only .svg and .png pictures are supported";
    } else if (Assets::readText(contentPath, bytes, error)) {
        // The number check comes first, and && skips the measuring when it fails.
        ok = svg ? svgNumbersInRange(bytes, error) && svgSize(bytes, s->width, s->height, error)
                 : pngSize(bytes, s->width, s->height, error);
    }
    if (ok) return s;
    Log::line("The picture \"" + contentPath + "\" cannot be used (" + error +
              "); a checker placeholder is drawn instead. Fix the file or the path in the scene.");
    // A new sprite is returned rather than `s`, since svgSize() may already have written an
    // unusable size into it.
    return placeholder(contentPath);
}

void SpriteLoader::registerWithAssets() {
    // The loader's own error argument is ignored because load() logs its failures itself and never
    // returns null.
    Assets::registerLoader<Sprite>(
        [](const std::string& path, std::string&) { return SpriteLoader::load(path); });
}

}  // namespace cubby
