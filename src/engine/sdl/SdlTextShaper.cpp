#include "engine/sdl/SdlTextShaper.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>

namespace cubby::sdl {

namespace {

using Piece = SdlTextShaper::Piece;

void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool joinsOrRunsRightToLeft(uint32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

bool arabic(uint32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

/// Spaces, digits and punctuation go with the letters beside them, so that a run is not cut
/// into pieces at every space.
bool neutral(uint32_t c) {
    return c < 0x80 && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
}

}  // namespace

// The line's runs of one direction (fribidi's levels), each cut by font.
std::vector<Piece> SdlTextShaper::pieces(TTF_Font* main, const FontOf& open,
                                         const std::vector<uint32_t>& line, bool rightToLeft) {
    std::vector<Piece> out;
    if (line.empty()) return out;
    const auto n = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    fribidi_get_bidi_types(line.data(), n, types.data());
    fribidi_get_bracket_types(line.data(), n, types.data(), brackets.data());
    FriBidiParType base = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base,
                                             levels.data()))
        std::fill(levels.begin(), levels.end(), FriBidiLevel(rightToLeft ? 1 : 0));

    // Runs of one level, cut again where the font changes (logical order).
    struct Run {
        Piece piece;
        FriBidiLevel level;
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < line.size(); ++i) {
        uint32_t c = line[i];
        TTF_Font* f = SdlTextShaper::fontFor(main, open, c);
        bool sameRun = !runs.empty() && runs.back().level == levels[i];
        if (sameRun && f != runs.back().piece.font && neutral(c) &&
            TTF_GlyphIsProvided32(runs.back().piece.font, c))
            f = runs.back().piece.font;
        if (!sameRun || f != runs.back().piece.font) {
            Run r;
            r.piece.font = f;
            r.piece.rightToLeft = FRIBIDI_LEVEL_IS_RTL(levels[i]);
            r.level = levels[i];
            runs.push_back(std::move(r));
        }
        runs.back().piece.text.push_back(c);
    }
    // The order they are seen (the reordering rule of the bidirectional algorithm): from the
    // highest level down to the lowest odd one, every stretch of runs at that level or above
    // is reversed.
    int highest = 0, lowestOdd = 127;
    for (const Run& r : runs) {
        highest = std::max<int>(highest, r.level);
        if (r.level % 2) lowestOdd = std::min<int>(lowestOdd, r.level);
    }
    for (int lev = highest; lev >= lowestOdd && lev > 0; --lev) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].level < lev) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < runs.size() && runs[j].level >= lev) ++j;
            std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(j));
            i = j;
        }
    }
    for (Run& r : runs) out.push_back(std::move(r.piece));
    return out;
}

namespace {

/// The first row with ink and the row after the last one (equal when there is none).
std::pair<int, int> inkRows(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return {0, s->h};
    int top = s->h, bottom = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<size_t>(y) *
                                                                static_cast<size_t>(s->pitch));
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & s->format->Amask) != 0) {
                top = std::min(top, y);
                bottom = y + 1;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return top < bottom ? std::make_pair(top, bottom) : std::make_pair(0, 0);
}

SDL_Surface* renderPiece(const Piece& p) {
    std::string utf8;
    for (uint32_t c : p.text) appendUtf8(utf8, c);
    bool joins = std::any_of(p.text.begin(), p.text.end(), arabic);
    TTF_SetFontDirection(p.font, p.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(p.font, joins ? "Arab" : "Latn");
    SDL_Surface* s = TTF_RenderUTF8_Blended(p.font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    // The fonts are shared with every other text: back to their usual direction.
    TTF_SetFontDirection(p.font, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(p.font, "Latn");
    return s;
}

}  // namespace

const std::vector<std::string>& SdlTextShaper::fallbackFonts() {
    static const std::vector<std::string> fonts = {"fonts/NotoSansArabic-Bold.ttf"};
    return fonts;
}

std::vector<uint32_t> SdlTextShaper::decode(std::string_view s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t c = len == 1 ? b : b & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            ok = ok && (cb & 0xC0) == 0x80;
            c = (c << 6) | (cb & 0x3F);
        }
        out.push_back(ok ? c : 0xFFFD);
        i += ok ? static_cast<size_t>(len) : 1;
    }
    return out;
}

bool SdlTextShaper::needed(TTF_Font* font, std::string_view utf8) {
    bool plain = true;
    for (unsigned char ch : utf8) plain = plain && ch < 0x80;
    if (plain) return false;  // DejaVu draws every ASCII letter: the common case, decoded never
    for (uint32_t c : decode(utf8))
        if (c != '\n' && (joinsOrRunsRightToLeft(c) || !TTF_GlyphIsProvided32(font, c)))
            return true;
    return false;
}

TTF_Font* SdlTextShaper::fontFor(TTF_Font* main, const FontOf& open, uint32_t c) {
    // Arabic letters come from the Arabic font even where the main one has some of them:
    // DejaVu's cannot be joined the way Noto's can.
    if (!arabic(c) && TTF_GlyphIsProvided32(main, c)) return main;
    for (const std::string& path : fallbackFonts())
        if (TTF_Font* f = open(path); f && TTF_GlyphIsProvided32(f, c)) return f;
    return main;
}

SDL_Surface* SdlTextShaper::render(TTF_Font* main, const FontOf& open, const std::string& utf8,
                                   int justify, bool rightToLeft) {
    std::vector<uint32_t> all = decode(utf8);
    // Lines: each a row of pictures on one baseline, as tall as the main font's line skip or,
    // when a fallback font reaches higher or lower (Arabic marks), as its letters need.
    struct Line {
        std::vector<SDL_Surface*> parts;
        std::vector<int> ascents;
        int width = 0, ascent = 0, descent = 0;
    };
    std::vector<Line> lines;
    bool failed = false;
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = start;
        while (end < all.size() && all[end] != '\n') ++end;
        std::vector<uint32_t> text(all.begin() + static_cast<long>(start),
                                   all.begin() + static_cast<long>(end));
        Line line;
        line.ascent = TTF_FontAscent(main);
        line.descent = -TTF_FontDescent(main);
        for (const Piece& p : pieces(main, open, text, rightToLeft)) {
            SDL_Surface* s = renderPiece(p);
            if (!s) {
                failed = true;
                continue;
            }
            // A fallback font's line box is far taller than its letters (Noto Sans Arabic's
            // is twice DejaVu's): the line grows only where its letters really reach.
            int fontAscent = TTF_FontAscent(p.font);
            auto [top, bottom] = inkRows(s);
            line.parts.push_back(s);
            line.ascents.push_back(fontAscent);
            if (top < bottom) {
                line.ascent = std::max(line.ascent, fontAscent - top);
                line.descent = std::max(line.descent, bottom - fontAscent);
            }
            line.width += s->w;
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    // Lines follow each other at the main font's line skip, as a plain text's do, so that a
    // paragraph keeps the height its box was made for; only the first line's top and the last
    // line's foot make room for a fallback font that reaches further (Arabic marks).
    const int skip = TTF_FontLineSkip(main);
    int width = 1;
    for (const Line& l : lines) width = std::max(width, l.width);
    const int top = lines.front().ascent;
    const int height =
        std::max(1, top + skip * static_cast<int>(lines.size() - 1) + lines.back().descent);
    SDL_Surface* out =
        failed ? nullptr
               : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
        int baseline = top;
        for (const Line& l : lines) {
            int x = justify == 1 ? (width - l.width) / 2 : justify == 2 ? width - l.width : 0;
            for (size_t i = 0; i < l.parts.size(); ++i) {
                SDL_Surface* s = l.parts[i];
                // Blended over what the line above left, so that tall letters may meet it.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
                SDL_Rect to{x, baseline - l.ascents[i], s->w, s->h};
                SDL_BlitSurface(s, nullptr, out, &to);
                x += s->w;
            }
            baseline += skip;
        }
    }
    for (Line& l : lines)
        for (SDL_Surface* s : l.parts) SDL_FreeSurface(s);
    return out;
}

}  // namespace cubby::sdl
