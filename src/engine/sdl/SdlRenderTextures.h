// The window's picture cache. A PNG is decoded once. An SVG is rasterised at the size it is
// shown on the output (logical size x the window's scale), rounded up to a step of a quarter
// octave, so a picture that grows or shrinks in an animation is rasterised a handful of times,
// not every frame; each size is kept while it is in use and dropped after a while unused.
// A picture that cannot be read is drawn as a magenta-and-white checker, with one log line.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace cubby {
class Sprite;
}

namespace cubby::sdl {

class SdlRenderTextures {
  public:
    explicit SdlRenderTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlRenderTextures();
    SdlRenderTextures(const SdlRenderTextures&) = delete;
    SdlRenderTextures& operator=(const SdlRenderTextures&) = delete;

    /// The texture for `sprite` shown at `outputPixels` (physical pixels); null only when even
    /// the placeholder could not be made.
    SDL_Texture* get(const Sprite& sprite, Vec2 outputPixels);
    /// The raster size an SVG of `natural` pixels gets when shown at `outputPixels`.
    static std::pair<int, int> rasterSize(Vec2 natural, Vec2 outputPixels);
    /// Ends a frame: textures unused for a while are freed.
    void endFrame();
    /// Drops every texture (the renderer is going away).
    void clear();

    /// SVG rasterisations so far (benchmarks prove pictures are not rasterised every frame).
    uint64_t rasterCount() const { return rasterCount_; }
    size_t textureCount() const { return textures_.size(); }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* placeholder();
    SDL_Texture* rasterise(const std::string& path, int w, int h);
    SDL_Texture* decode(const std::string& path);

    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, uint64_t>, Entry> textures_;  // (path, w << 32 | h)
    std::map<std::string, std::string> svgText_;
    std::map<std::string, bool> broken_;
    SDL_Texture* placeholder_ = nullptr;
    uint64_t frame_ = 0;
    uint64_t rasterCount_ = 0;
};

}  // namespace cubby::sdl
