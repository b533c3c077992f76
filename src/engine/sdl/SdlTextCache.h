// Texts drawn with SDL2_ttf, glyph by glyph. Each glyph of a font at a pixel size is rendered
// once, in white, into the picture atlas; a text is laid out from the glyphs' advances (lines
// break only at "\n", each line left, centred or right in the widest one, as SDL2_ttf lays out a
// wrapped text) and drawn as one quad a glyph, tinted by the vertex colour. So a counter, a
// score or a timer that changes every frame renders no new picture and makes no texture: its
// digits are in the atlas already. Texts share the pictures' pages, so drawing them switches no
// texture.
// A text in a script whose letters join or reorder (Arabic, Hebrew, the Indic scripts, combining
// marks) cannot be drawn glyph by glyph: it is rendered whole, as a run, once per (font, size,
// alignment, text), and kept in the atlas the same way (`renderRun`, where shaping belongs).
// A font size's digits are rendered as soon as it is opened. Layouts and runs unused for two
// seconds are forgotten, a font size's glyphs after ten, and whatever a newly loaded scene has not
// drawn in its first half second (SdlRenderBackend::endFrame). A missing font logs one line and
// its texts are not drawn.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/sdl/SdlRenderAtlas.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace cubby::sdl {

class SdlTextCache {
  public:
    /// The font used when a text names none.
    static constexpr const char* kDefaultFont = "fonts/DejaVuSans-Bold.ttf";

    SdlTextCache(SDL_Renderer* renderer, SdlRenderAtlas& atlas)
        : renderer_(renderer), atlas_(atlas) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    /// A rendered picture: a glyph, or a whole run.
    struct Picture {
        AtlasPicture picture;        // in the atlas, or
        SDL_Texture* own = nullptr;  // alone (a run too big for a page)
        int w = 0, h = 0;            // pixels
        int dx = 0;                  // where its left edge is from the pen (glyphs)
        int advance = 0;             // how far the pen moves after it (glyphs)
    };
    /// A picture and where its top-left corner goes, in pixels from the text's.
    struct Piece {
        Picture* picture = nullptr;
        int x = 0, y = 0;
    };
    struct Layout {
        int width = 0, height = 0;  // pixels
        std::vector<Piece> pieces;
        std::unique_ptr<Picture> run;  // the whole text, when it is drawn as a run
        uint64_t lastUsed = 0;
        uint64_t* fontUsed = nullptr;  // its font size's, touched with it
    };
    /// `justify` is 0 left, 1 centre, 2 right. Null when the text cannot be drawn (empty, no
    /// font). The layout stays valid until the next endFrame() or clear().
    const Layout* get(const std::string& font, int pixelSize, int justify, const std::string& text);
    /// Where to draw a piece from this frame (putting it back in a page if it was moved out);
    /// an empty region when no page could take it.
    AtlasRegion regionOf(Picture& p);
    void endFrame();
    /// Forgets the texts not drawn in the last `frames` frames, and the font sizes (with their
    /// glyphs) none was drawn in for `fontFrames`.
    void forgetUnused(uint64_t frames, uint64_t fontFrames);
    void clear();
    /// Pictures rendered so far: glyphs and runs (a bench shows a changing counter adds none).
    uint64_t renderCount() const { return renderCount_; }
    /// Textures of their own made for texts too big for a page.
    uint64_t ownTextures() const { return ownTextures_; }
    /// Whether the text holds letters that must be shaped (so it is drawn as a run).
    static bool needsShaping(std::string_view utf8);

  private:
    struct Font {
        TTF_Font* font = nullptr;
        std::unordered_map<uint32_t, Picture> glyphs;
        uint64_t lastUsed = 0;
    };
    Font* font(const std::string& path, int size);
    Picture* glyph(Font& f, uint32_t codepoint);
    bool layOut(Font& f, int justify, std::string_view text, Layout& out);
    /// The whole text as one picture, made by SdlTextShaper: runs of one direction, each in the
    /// font that has its letters (at `size`), shaped with their direction and script.
    bool renderRun(Font& f, int size, int justify, const std::string& text, Layout& out);
    /// Takes the surface (freed here) as the picture's pixels.
    bool keep(SDL_Surface* s, Picture& p);
    void drop(Picture& p);

    SDL_Renderer* renderer_;
    SdlRenderAtlas& atlas_;
    using Key = std::tuple<std::string, int, int, std::string>;  // font, size, justify, text
    /// Looks keys up by views of the strings, so that finding a text in a frame copies none.
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tuple<std::string_view, int, int, std::string_view>(
                       std::get<0>(a), std::get<1>(a), std::get<2>(a), std::get<3>(a)) <
                   std::tuple<std::string_view, int, int, std::string_view>(
                       std::get<0>(b), std::get<1>(b), std::get<2>(b), std::get<3>(b));
        }
    };
    std::map<Key, Layout, KeyLess> texts_;
    std::map<std::pair<std::string, int>, Font> fonts_;
    std::map<std::string, bool> missing_;
    std::vector<uint32_t> codepoints_;  // scratch for a layout
    uint64_t frame_ = 0;
    uint64_t renderCount_ = 0;
    uint64_t ownTextures_ = 0;
    bool ttfReady_ = false;
};

}  // namespace cubby::sdl
