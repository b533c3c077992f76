// Pictures packed into a few large textures ("pages"), so that consecutive draws of different
// pictures share one texture and the renderer can batch them: under a software rasteriser and
// on phones alike, switching textures costs more than drawing. Each page is packed along a
// skyline; every picture gets a border of its own edge pixels so smooth filtering never bleeds
// its neighbours in. A page also holds a white block that flat colour shapes draw with, so they
// need no texture switch either. Pages start small (a room needs a few megabytes of pictures,
// not 16 MB a page) and double in size, keeping what they hold, until they reach the largest
// size; then a new page is started. When every page is full, the least recently used page is
// emptied and whatever lived there is put back the next time it is drawn. Each page counts the
// pictures still kept in it: a page left with none is freed, and one whose pictures were mostly
// released (a scene was left) is freed too when asked to compact, its remaining pictures put
// back closely packed in a new small page the next time they are drawn. So the pages hold what
// is shown now, not everything that was ever shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace cubby::sdl {

/// Every texture the window's drawing makes (atlas pages, big pictures and texts, the still
/// layer) is made through these, so that a bench can count them: steady play makes none.
SDL_Texture* createTexture(SDL_Renderer* renderer, uint32_t format, int access, int w, int h);
SDL_Texture* createTextureFrom(SDL_Renderer* renderer, SDL_Surface* surface);
/// Textures made so far, in this process.
uint64_t texturesCreated();

/// Where a picture lives: a page and a rectangle, valid while the page's generation holds.
struct AtlasSlot {
    int page = -1;
    uint32_t generation = 0;
    int x = 0, y = 0, w = 0, h = 0;
};

/// A picture kept in memory and placed in a page while it is drawn; put back from memory (not
/// rasterised again) when its page was emptied.
struct AtlasPicture {
    SDL_Surface* surface = nullptr;  // RGBA, owned
    AtlasSlot slot;
};

/// A texture and the picture's corners in it (0..1). `opaque`: a texture of its own whose every
/// pixel is opaque, which may be drawn without blending. `trim`: the part of the picture (0..1
/// of the picture, x right, y down) outside which every texel is fully transparent, with a texel
/// of margin, so a quad cut down to it draws exactly the same pixels. `parts`, when set: the
/// rectangles within the trim (same coordinates, with the same margin) outside which every
/// texel is fully transparent, for a picture that is mostly empty; valid for the frame.
struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool opaque = false;
    float tx0 = 0, ty0 = 0, tx1 = 1, ty1 = 1;
    const std::vector<Rect>* parts = nullptr;
};

class SdlRenderAtlas {
  public:
    static constexpr int kPadding = 2;
    /// The side a new page starts at (smaller when the largest page is).
    static constexpr int kFirstPageSize = 512;

    /// Pages grow up to `pageSize` square; at most `maxPages` of them.
    SdlRenderAtlas(SDL_Renderer* renderer, int pageSize, int maxPages);
    ~SdlRenderAtlas();
    SdlRenderAtlas(const SdlRenderAtlas&) = delete;
    SdlRenderAtlas& operator=(const SdlRenderAtlas&) = delete;

    /// Whether a picture of this size is packed at all: up to half the largest page a side
    /// (bigger ones get their own texture).
    bool fits(int w, int h) const;
    /// Copies a picture (any pixel format) into a page; false when it does not fit or the
    /// renderer refused.
    bool add(SDL_Surface* picture, uint64_t frame, AtlasSlot& out);
    /// Takes `surface` (any format; freed here) as a kept picture; false when it is too big to
    /// pack (the surface is then left to the caller).
    bool keep(SDL_Surface* surface, AtlasPicture& out);
    /// The picture's place for drawing this frame, putting it back in a page if it was moved
    /// out; an empty region when no page could take it.
    AtlasRegion use(AtlasPicture& p, uint64_t frame);
    /// Frees the kept picture and its place in its page.
    void release(AtlasPicture& p);
    /// Frees the kept pixels only, leaving the picture where it is in its page; once the page
    /// is emptied the owner must keep() the pixels again before use().
    static void forgetPixels(AtlasPicture& p);
    /// Still where it was put (its page was not emptied since).
    bool alive(const AtlasSlot& s) const;
    AtlasRegion region(const AtlasSlot& s) const;
    /// Marks the slot's page as used this frame.
    void touch(const AtlasSlot& s, uint64_t frame);
    /// A white texel for flat colour, preferably on `page` (the texture drawn last).
    AtlasRegion white(SDL_Texture* page);
    bool isPage(const SDL_Texture* t) const;
    /// Frees pages nothing was drawn from for `keepFrames` frames, and pages left with no
    /// picture.
    void dropUnused(uint64_t frame, uint64_t keepFrames);
    /// Also frees pages whose pictures were mostly released (less than half of what was put in
    /// them is still kept there): their pictures come back, packed closely, when drawn next.
    void compact();
    void clear();
    /// Pages in use (with a texture).
    int pageCount() const;
    /// The pages' textures (render targets), appended to `out`.
    void pageTextures(std::vector<SDL_Texture*>& out) const;
    /// The side of page `i` in pixels (pages grow, see above; 0 for a freed one).
    int pageSize(int i) const { return pages_[static_cast<size_t>(i)].size; }
    /// Pixels of page `i` taken by pictures still kept there, and by every picture put there
    /// since it was last emptied (padding included).
    size_t livePixels(int i) const { return pages_[static_cast<size_t>(i)].live; }
    size_t filledPixels(int i) const { return pages_[static_cast<size_t>(i)].filled; }
    /// Bytes the pages' textures take (4 a pixel).
    size_t pageBytes() const;

  private:
    struct Segment {  // a stretch of the skyline: from x, w wide, filled up to y
        int x, y, w;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int size = 0;
        uint32_t generation = 1;
        std::vector<Segment> skyline;
        bool used = false;  // holds a picture (not only the white block)
        uint64_t lastUsed = 0;
        size_t live = 0, filled = 0;  // see livePixels()
    };
    bool place(Page& p, int w, int h, int& x, int& y);
    bool makePage(Page& p, int size);
    /// Doubles the page, keeping its pictures where they are; false at the largest size or
    /// when the renderer cannot copy textures.
    bool grow(Page& p);
    void resetPage(Page& p);
    /// Destroys the page's texture; its slots go stale and the place can take a new page.
    void freePage(Page& p);
    /// A new page (in a freed place when there is one); null when no more may be made.
    Page* newPage();

    SDL_Renderer* renderer_;
    int size_;  // the largest page
    int maxPages_;
    bool canGrow_;
    std::vector<Page> pages_;
};

}  // namespace cubby::sdl
