// Texts SDL2_ttf cannot render in one call: letters that join (Arabic), lines that run right to
// left or mix both directions, letters the text's own font does not have. Each line is split by
// fribidi into runs of one direction, put in the order they are seen; each run again by the font
// that draws its letters (the text's own font first, then the fallback fonts, chosen with
// TTF_GlyphIsProvided32); each piece is shaped by SDL2_ttf's HarfBuzz with its direction and
// script and drawn; the pieces are put side by side on one baseline. Lines break only at "\n"
// and line up left, centred or right, as TTF_RenderUTF8_Blended_Wrapped lays them out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace cubby::sdl {

class SdlTextShaper {
  public:
    /// The fonts tried, in order, for a letter the text's own font does not draw.
    static const std::vector<std::string>& fallbackFonts();
    /// Whether `utf8` needs this (letters of a script that joins or runs right to left, or
    /// letters `font` lacks); plain texts go through SDL2_ttf's own call.
    static bool needed(TTF_Font* font, std::string_view utf8);
    /// Opens a font of content by path at the size of the text (nullptr when it cannot).
    using FontOf = std::function<TTF_Font*(const std::string& path)>;
    /// The font that draws `codepoint`: `main`, else the first fallback that has it, else
    /// `main` (which then shows its missing-letter box).
    static TTF_Font* fontFor(TTF_Font* main, const FontOf& open, uint32_t codepoint);
    /// The text in white on a transparent surface (the caller frees it); nullptr on failure.
    /// `justify` is 0 left, 1 centre, 2 right; `rightToLeft` is the paragraph's direction (a
    /// line that starts with a neutral letter takes it).
    static SDL_Surface* render(TTF_Font* main, const FontOf& open, const std::string& utf8,
                               int justify, bool rightToLeft);
    /// A stretch of one line drawn in one font and one direction.
    struct Piece {
        TTF_Font* font = nullptr;
        bool rightToLeft = false;
        std::vector<uint32_t> text;  // in reading order
    };
    /// One line's pieces in the order they are seen from left to right.
    static std::vector<Piece> pieces(TTF_Font* main, const FontOf& open,
                                     const std::vector<uint32_t>& line, bool rightToLeft);
    /// UTF-8 to code points (a broken byte reads as U+FFFD).
    static std::vector<uint32_t> decode(std::string_view utf8);
};

}  // namespace cubby::sdl
