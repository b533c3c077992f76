// The window's picture cache. A PNG is decoded once. An SVG is rasterised at the size it is
// shown on the output (logical size x the window's scale), rounded up to a step of a quarter
// octave, so a picture that grows or shrinks in an animation is rasterised a handful of times,
// not every frame; each size is kept while it is in use and dropped after a while unused.
// Pictures up to half a page in size are packed into the atlas (SdlRenderAtlas.h) so that
// drawing them needs no texture switches; bigger ones get a texture of their own.
// A picture that cannot be read is drawn as a magenta-and-white checker, with one log line.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/base/Math.h"
#include "engine/sdl/SdlRenderAtlas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace cubby {
class Sprite;
}

namespace cubby::sdl {

class SdlRenderTextures {
  public:
    explicit SdlRenderTextures(SDL_Renderer* renderer);
    ~SdlRenderTextures();
    SdlRenderTextures(const SdlRenderTextures&) = delete;
    SdlRenderTextures& operator=(const SdlRenderTextures&) = delete;

    /// Where to draw `sprite` from when it is shown at `outputPixels` (physical pixels); the
    /// texture is null only when even the placeholder could not be made.
    AtlasRegion get(const Sprite& sprite, Vec2 outputPixels);
    /// A white texel for flat colour, on `current` if that is an atlas page.
    AtlasRegion white(SDL_Texture* current) { return atlas_.white(current); }
    SdlRenderAtlas& atlas() { return atlas_; }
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
        AtlasPicture picture;        // packed in the atlas, or
        SDL_Texture* own = nullptr;  // a texture of its own (big pictures)
        uint64_t lastUsed = 0;
    };
    using Key = std::pair<std::string, uint64_t>;  // (path, w << 32 | h; 0 for PNG)
    AtlasRegion placeholder();
    SDL_Surface* rasterise(const std::string& path, int w, int h);
    SDL_Surface* decode(const std::string& path);
    /// Stores a new picture under `key` (the surface is freed).
    AtlasRegion store(const Key& key, SDL_Surface* s);
    AtlasRegion regionOf(Entry& e);
    void drop(Entry& e);

    SDL_Renderer* renderer_;
    SdlRenderAtlas atlas_;
    std::map<Key, Entry> textures_;
    std::map<std::string, std::string> svgText_;
    std::map<std::string, bool> broken_;
    uint64_t frame_ = 0;
    uint64_t rasterCount_ = 0;
};

}  // namespace cubby::sdl
