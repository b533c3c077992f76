// The window's picture cache. A PNG is decoded once. An SVG is rasterised at the size it is
// shown on the output (logical size x the window's scale), rounded up to a step of a quarter
// octave, so a picture that grows or shrinks in an animation is rasterised a handful of times,
// not every frame; each size is kept while it is in use and dropped after a while unused.
// A picture that is opaque everywhere (a room's background) is rasterised at exactly the size
// it is shown, gets a texture of its own when it is big and is drawn without blending; one that
// keeps changing size falls back to the steps after a few sizes.
// Pictures up to half a page a side (512 pixels) are packed into the atlas (SdlRenderAtlas.h) so
// that drawing them needs no texture switches; bigger ones get a texture of their own. Rasterised
// pictures are kept on disk too (SdlPictureCache.h), so a warm start rasterises none. A picture
// that cannot be read is drawn as a magenta-and-white checker, with one log line.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/sdl/SdlPictureCache.h"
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
    /// The raster size of an opaque picture: the size it is shown at, to the pixel.
    static std::pair<int, int> exactSize(Vec2 outputPixels);
    /// Uses the picture cache in `folder` ("" for none) from now on; by default it is
    /// SdlPictureCache::defaultFolder().
    void setDiskCache(const std::string& folder) { disk_ = SdlPictureCache(folder); }
    const SdlPictureCache& diskCache() const { return disk_; }
    /// Ends a frame: textures unused for a while are freed.
    void endFrame();
    /// Frees the pictures not drawn in the last `frames` frames (a scene was left) and the atlas
    /// pages they leave empty or sparse.
    void forgetUnused(uint64_t frames);
    /// Drops every texture (the renderer is going away, or the driver lost them).
    void clear();

    /// SVG rasterisations so far (benchmarks prove pictures are not rasterised every frame).
    uint64_t rasterCount() const { return rasterCount_; }
    /// Pictures read back from the disk cache instead of being rasterised.
    uint64_t diskHits() const { return disk_.hits(); }
    size_t textureCount() const { return textures_.size(); }
    /// Bytes of the pictures' own textures, and of the pictures kept in memory to refill the
    /// atlas (4 a pixel; benchmarks).
    size_t ownTextureBytes() const;
    size_t keptBytes() const;

  private:
    struct Entry {
        AtlasPicture picture;        // packed in the atlas, or
        SDL_Texture* own = nullptr;  // a texture of its own (big pictures)
        int w = 0, h = 0;
        bool opaque = false;
        bool filled = false;           // rasterised to fill its size exactly (see rasterise)
        float trim[4] = {0, 0, 1, 1};  // see AtlasRegion::trim
        std::vector<Rect> parts;       // see AtlasRegion::parts
        uint64_t lastUsed = 0;
    };
    /// An SVG's text, its hash (the disk cache's key) and what is known of its pixels.
    struct Svg {
        std::string text;
        uint64_t hash = 0;
        int opaque = -1;  // -1 not known yet, 0 no, 1 every pixel opaque
        // The exact sizes made so far (a picture that keeps resizing gets steps); one made
        // again after it was freed is no new size.
        std::vector<std::pair<int, int>> exactSizes;
        bool exactAllowed(std::pair<int, int> size) const;
        void madeExact(std::pair<int, int> size);
    };
    using Key = std::pair<std::string, uint64_t>;  // (path, w << 32 | h; 0 for PNG)
    /// Orders keys and looks them up by a (string_view, size) pair, so that finding a picture
    /// in a frame copies no path.
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            std::string_view x = a.first, y = b.first;
            return x < y || (x == y && a.second < b.second);
        }
    };
    AtlasRegion placeholder();
    Svg* svg(const std::string& path);
    /// `fill`: exactly w x h, the picture's proportions given up (an opaque picture shown at
    /// its exact size, a background); else the largest of its proportions within w x h.
    SDL_Surface* rasterise(const std::string& path, Svg& svg, int w, int h, bool fill = false);
    SDL_Surface* decode(const std::string& path);
    /// Stores a new picture under `key` (the surface is freed).
    AtlasRegion store(const Key& key, SDL_Surface* s);
    AtlasRegion regionOf(const Key& key, Entry& e);
    void drop(Entry& e);

    SDL_Renderer* renderer_;
    SdlRenderAtlas atlas_;
    std::map<Key, Entry, KeyLess> textures_;
    std::map<std::string, Svg> svgs_;
    SdlPictureCache disk_;
    std::map<std::string, bool> broken_;
    uint64_t frame_ = 0;
    uint64_t rasterCount_ = 0;
};

}  // namespace cubby::sdl
