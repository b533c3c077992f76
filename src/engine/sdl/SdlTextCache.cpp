#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/sdl/SdlTextShaper.h"
#include "engine/text/Language.h"

namespace cubby::sdl {

namespace {
// Frames a layout or a run is kept unused (2 s), and a font size with its glyphs (10 s).
constexpr uint64_t kKeepFrames = 120;
constexpr uint64_t kKeepFontFrames = 600;
constexpr uint32_t kReplacement = 0xFFFD;
const SDL_Color kWhite{255, 255, 255, 255};

/// The next code point of `s` from `i` (moving `i` past it); a byte that starts no valid
/// sequence reads as U+FFFD, as SDL2_ttf reads it.
uint32_t nextCodepoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int more = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (more < 0) return kReplacement;
    uint32_t cp = c & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

/// Whether any pixel of a rendered glyph (32-bit, with alpha) is not fully transparent.
bool anyInk(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] & s->format->Amask) return true;
    }
    return false;
}

bool shaped(uint32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) ||  // combining marks
           (cp >= 0x0590 && cp <= 0x08FF) ||  // Hebrew, Arabic, Syriac, Thaana, N'Ko, ...
           (cp >= 0x0900 && cp <= 0x0FFF) ||  // the Indic scripts, Thai, Lao, Tibetan
           (cp >= 0x1000 && cp <= 0x109F) ||  // Myanmar
           (cp >= 0x1780 && cp <= 0x17FF) ||  // Khmer
           (cp >= 0x200C && cp <= 0x200F) ||  // joiners and direction marks
           (cp >= 0x202A && cp <= 0x202E) ||  // direction embeddings
           (cp >= 0x2066 && cp <= 0x2069) ||  // direction isolates
           (cp >= 0xFB1D && cp <= 0xFDFF) ||  // Hebrew and Arabic presentation forms
           (cp >= 0xFE20 && cp <= 0xFE2F) ||  // combining half marks
           (cp >= 0xFE70 && cp <= 0xFEFF);
}
}  // namespace

bool SdlTextCache::needsShaping(std::string_view s) {
    for (size_t i = 0; i < s.size();)
        if (static_cast<unsigned char>(s[i]) < 0x80)
            ++i;
        else if (shaped(nextCodepoint(s, i)))
            return true;
    return false;
}

SdlTextCache::~SdlTextCache() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit().
    clear();
    if (ttfReady_) TTF_Quit();
}

void SdlTextCache::drop(Picture& p) {
    if (p.own) SDL_DestroyTexture(p.own);
    p.own = nullptr;
    atlas_.release(p.picture);
}

AtlasRegion SdlTextCache::regionOf(Picture& p) {
    if (p.own) return {p.own, 0, 0, 1, 1};
    return atlas_.use(p.picture, frame_);
}

void SdlTextCache::clear() {
    for (auto& [k, t] : texts_)
        if (t.run) drop(*t.run);
    texts_.clear();
    for (auto& [k, f] : fonts_) {
        for (auto& [cp, g] : f.glyphs) drop(g);
        TTF_CloseFont(f.font);
    }
    fonts_.clear();
}

SdlTextCache::Font* SdlTextCache::font(const std::string& path, int size) {
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            if (!missing_["<ttf>"])
                Log::line(std::string("Texts cannot be drawn: the font library did not start (") +
                          TTF_GetError() + ").");
            missing_["<ttf>"] = true;
            return nullptr;
        }
        ttfReady_ = true;
    }
    const std::string& p = path.empty() ? std::string(kDefaultFont) : path;
    if (missing_.count(p)) return nullptr;
    auto key = std::make_pair(p, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    std::string file = Assets::fileOf(p).string();
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (!f) {
        Log::line("The font \"" + p + "\" cannot be opened (" + TTF_GetError() +
                  "); texts in it are not drawn. Check the path (the game's font is " +
                  kDefaultFont + ").");
        missing_[p] = true;
        return nullptr;
    }
    Font& made = fonts_[key];
    made.font = f;
    made.lastUsed = frame_;
    // The digits at once: a counter in this size then renders nothing while it counts.
    for (uint32_t digit = '0'; digit <= '9'; ++digit) glyph(made, digit);
    return &made;
}

bool SdlTextCache::keep(SDL_Surface* s, Picture& p) {
    p.w = s->w;
    p.h = s->h;
    if (atlas_.keep(s, p.picture)) return true;
    p.own = createTextureFrom(renderer_, s);
    SDL_FreeSurface(s);
    if (!p.own) return false;
    ++ownTextures_;
    SDL_SetTextureBlendMode(p.own, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.own, SDL_ScaleModeLinear);
    return true;
}

SdlTextCache::Picture* SdlTextCache::glyph(Font& f, uint32_t cp) {
    auto [it, fresh] = f.glyphs.try_emplace(cp);
    Picture& g = it->second;
    if (!fresh) return &g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f.font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return &g;
    g.advance = advance;
    // The glyph rendered alone starts at its own left edge when that is left of the pen.
    g.dx = std::min(0, minx);
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f.font, cp, kWhite);
    ++renderCount_;
    // A space shows nothing: it only moves the pen (w stays 0, so it is never drawn).
    if (s && !anyInk(s)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    if (!s || !keep(s, g)) g.w = g.h = 0;
    return &g;
}

bool SdlTextCache::layOut(Font& f, int justify, std::string_view text, Layout& out) {
    // The lines' pieces first, each from x = 0; then every line is moved into its place in the
    // widest one.
    struct Line {
        size_t first, end;
        int width;
    };
    std::vector<Line> lines;
    const int skip = TTF_FontLineSkip(f.font);
    int lastHeight = 0;
    for (size_t start = 0; start <= text.size();) {
        size_t stop = std::min(text.find('\n', start), text.size());
        std::string line(text.substr(start, stop - start));
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f.font, line.c_str(), &w, &h) != 0) return false;
        lastHeight = h;
        const size_t first = out.pieces.size();
        const int y = static_cast<int>(lines.size()) * skip;
        int pen = 0, left = 0;
        for (size_t i = 0; i < line.size();) {
            Picture* g = glyph(f, nextCodepoint(line, i));
            if (!g) continue;
            if (g->w > 0) {
                out.pieces.push_back({g, pen + g->dx, y});
                left = std::min(left, pen + g->dx);
            }
            pen += g->advance;
        }
        // A line whose first glyph reaches left of the pen starts that much further right.
        for (size_t k = first; k < out.pieces.size(); ++k) out.pieces[k].x -= left;
        lines.push_back({first, out.pieces.size(), w});
        start = stop + 1;
    }
    int widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    for (const Line& l : lines) {
        int shift = justify == 1 ? (widest - l.width + 1) / 2 : justify == 2 ? widest - l.width : 0;
        for (size_t k = l.first; k < l.end; ++k) out.pieces[k].x += shift;
    }
    out.width = widest;
    out.height = static_cast<int>(lines.size() - 1) * skip + lastHeight;
    return out.width > 0 && out.height > 0;
}

bool SdlTextCache::renderRun(Font& f, int size, int justify, const std::string& text, Layout& out) {
    // Lines break only at "\n". The shaper splits each line into runs of one direction, each
    // in the font that has its letters, and shapes them (HarfBuzz: direction and script).
    SDL_Surface* s = SdlTextShaper::render(
        f.font,
        [this, size](const std::string& path) {
            Font* other = font(path, size);
            return other ? other->font : nullptr;
        },
        text, justify, Language::rightToLeft());
    ++renderCount_;
    if (!s) return false;
    out.run = std::make_unique<Picture>();
    if (!keep(s, *out.run)) return false;
    out.width = out.run->w;
    out.height = out.run->h;
    out.pieces.push_back({out.run.get(), 0, 0});
    return true;
}

const SdlTextCache::Layout* SdlTextCache::get(const std::string& fontPath, int size, int justify,
                                              const std::string& text) {
    if (text.empty() || size < 1) return nullptr;
    std::tuple<std::string_view, int, int, std::string_view> probe{fontPath, size, justify, text};
    if (auto it = texts_.find(probe); it != texts_.end()) {
        it->second.lastUsed = frame_;
        // The glyphs' font size stays with its texts.
        if (it->second.fontUsed) *it->second.fontUsed = frame_;
        return &it->second;
    }
    Font* f = font(fontPath, size);
    if (!f) return nullptr;
    Layout made;
    made.lastUsed = frame_;
    made.fontUsed = &f->lastUsed;
    // Letters that join or reorder, and letters the font lacks (drawn from a fallback font),
    // make a run; the rest is laid out glyph by glyph.
    bool run = needsShaping(text) || SdlTextShaper::needed(f->font, text);
    bool ok = run ? renderRun(*f, size, justify, text, made) : layOut(*f, justify, text, made);
    if (!ok) {
        if (made.run) drop(*made.run);
        return nullptr;
    }
    return &(texts_[Key{fontPath, size, justify, text}] = std::move(made));
}

void SdlTextCache::forgetUnused(uint64_t frames, uint64_t fontFrames) {
    // Texts first: a font size is never forgotten while a text laid out from it is kept.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > frames) {
            if (it->second.run) drop(*it->second.run);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (frame_ - it->second.lastUsed > fontFrames) {
            for (auto& [cp, g] : it->second.glyphs) drop(g);
            TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextCache::endFrame() {
    ++frame_;
    if (frame_ % 30 == 0) forgetUnused(kKeepFrames, kKeepFontFrames);
}

}  // namespace cubby::sdl
