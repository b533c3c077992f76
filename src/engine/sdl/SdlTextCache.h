// Texts drawn with SDL2_ttf. Each distinct (font, pixel size, lines alignment, text) is
// rendered once, in white, and kept in the picture atlas (a texture of its own when it is very
// big); it is tinted by the vertex colour when drawn, so a text that only changes colour or
// moves is not rendered again, and texts share the pictures' page so drawing them switches no
// texture. Texts unused for two seconds are forgotten. A missing font logs one line and its
// texts are not drawn.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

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

    struct Rendered {
        AtlasRegion region;
        int width = 0, height = 0;  // pixels
    };
    /// `justify` is 0 left, 1 centre, 2 right. Empty result when the text cannot be drawn.
    Rendered get(const std::string& font, int pixelSize, int justify, const std::string& text);
    void endFrame();
    void clear();
    uint64_t renderCount() const { return renderCount_; }

  private:
    TTF_Font* font(const std::string& path, int size);
    struct Entry {
        AtlasPicture picture;        // in the atlas, or
        SDL_Texture* own = nullptr;  // alone
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    static void drop(Entry& e);
    Rendered regionOf(Entry& e);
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
    std::map<Key, Entry, KeyLess> texts_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> missing_;
    uint64_t frame_ = 0;
    uint64_t renderCount_ = 0;
    bool ttfReady_ = false;
};

}  // namespace cubby::sdl
