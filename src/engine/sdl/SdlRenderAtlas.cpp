#include "engine/sdl/SdlRenderAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace cubby::sdl {

namespace {
constexpr int kWhite = 4;  // side of the white block in each page's corner

/// The picture as RGBA with a border of `pad` pixels copied from its own edges.
SDL_Surface* extruded(SDL_Surface* src, int pad) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    int w = rgba->w, h = rgba->h, W = w + 2 * pad, H = h + 2 * pad;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) {
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    auto row = [](SDL_Surface* s, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    };
    for (int y = 0; y < H; ++y) {
        const Uint32* from = row(rgba, std::clamp(y - pad, 0, h - 1));
        Uint32* to = row(out, y);
        for (int x = 0; x < pad; ++x) to[x] = from[0];
        std::memcpy(to + pad, from, static_cast<size_t>(w) * 4);
        for (int x = pad + w; x < W; ++x) to[x] = from[w - 1];
    }
    SDL_FreeSurface(rgba);
    return out;
}
}  // namespace

SdlRenderAtlas::SdlRenderAtlas(SDL_Renderer* renderer, int pageSize, int maxPages)
    : renderer_(renderer), size_(pageSize), maxPages_(std::max(1, maxPages)) {}

SdlRenderAtlas::~SdlRenderAtlas() {
    clear();
}

void SdlRenderAtlas::clear() {
    for (Page& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    pages_.clear();
}

bool SdlRenderAtlas::fits(int w, int h) const {
    // Big pictures (room backgrounds) are drawn alone anyway; packing them would only crowd out
    // the small ones.
    return w + 2 * kPadding <= size_ / 2 && h + 2 * kPadding <= size_ / 2;
}

void SdlRenderAtlas::resetPage(Page& p) {
    p.shelves.clear();
    p.nextY = 0;
    ++p.generation;
    // The white block first, on a shelf of its own height.
    std::vector<Uint32> white(static_cast<size_t>(kWhite * kWhite), 0xffffffffu);
    SDL_Rect r{0, 0, kWhite, kWhite};
    SDL_UpdateTexture(p.texture, &r, white.data(), kWhite * 4);
    p.shelves.push_back({0, kWhite, kWhite});
    p.nextY = kWhite;
}

bool SdlRenderAtlas::makePage(Page& p) {
    p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  size_, size_);
    if (!p.texture) return false;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    resetPage(p);
    return true;
}

bool SdlRenderAtlas::place(Page& p, int w, int h, int& x, int& y) {
    // The lowest shelf that takes it without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (Shelf& s : p.shelves)
        if (s.h >= h && s.h <= h + h / 3 + 4 && s.x + w <= size_ && (!best || s.h < best->h))
            best = &s;
    if (!best && p.nextY + h <= size_) {
        p.shelves.push_back({p.nextY, h, 0});
        p.nextY += h;
        best = &p.shelves.back();
    }
    if (!best) return false;
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

bool SdlRenderAtlas::add(SDL_Surface* picture, uint64_t frame, AtlasSlot& out) {
    if (!picture || !fits(picture->w, picture->h)) return false;
    int w = picture->w + 2 * kPadding, h = picture->h + 2 * kPadding;
    int index = -1, x = 0, y = 0;
    for (size_t i = 0; i < pages_.size() && index < 0; ++i)
        if (place(pages_[i], w, h, x, y)) index = static_cast<int>(i);
    if (index < 0 && static_cast<int>(pages_.size()) < maxPages_) {
        Page p;
        if (makePage(p)) {
            pages_.push_back(p);
            if (place(pages_.back(), w, h, x, y)) index = static_cast<int>(pages_.size()) - 1;
        }
    }
    if (index < 0 && !pages_.empty()) {
        // Every page is full: empty the one used longest ago.
        auto lru = std::min_element(pages_.begin(), pages_.end(), [](const Page& a, const Page& b) {
            return a.lastUsed < b.lastUsed;
        });
        resetPage(*lru);
        if (place(*lru, w, h, x, y)) index = static_cast<int>(lru - pages_.begin());
    }
    if (index < 0) return false;
    SDL_Surface* ex = extruded(picture, kPadding);
    if (!ex) return false;
    Page& p = pages_[static_cast<size_t>(index)];
    SDL_Rect r{x, y, w, h};
    bool ok = SDL_UpdateTexture(p.texture, &r, ex->pixels, ex->pitch) == 0;
    SDL_FreeSurface(ex);
    if (!ok) return false;
    p.lastUsed = frame;
    out = {index, p.generation, x + kPadding, y + kPadding, picture->w, picture->h};
    return true;
}

bool SdlRenderAtlas::keep(SDL_Surface* surface, AtlasPicture& out) {
    if (!surface || !fits(surface->w, surface->h)) return false;
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    if (rgba != surface) SDL_FreeSurface(surface);
    out.surface = rgba;
    out.slot = {};
    return true;
}

AtlasRegion SdlRenderAtlas::use(AtlasPicture& p, uint64_t frame) {
    if (!alive(p.slot) && (!p.surface || !add(p.surface, frame, p.slot))) return {};
    touch(p.slot, frame);
    return region(p.slot);
}

void SdlRenderAtlas::release(AtlasPicture& p) {
    if (p.surface) SDL_FreeSurface(p.surface);
    p.surface = nullptr;
    p.slot = {};
}

bool SdlRenderAtlas::alive(const AtlasSlot& s) const {
    return s.page >= 0 && s.page < static_cast<int>(pages_.size()) &&
           pages_[static_cast<size_t>(s.page)].texture &&
           pages_[static_cast<size_t>(s.page)].generation == s.generation;
}

AtlasRegion SdlRenderAtlas::region(const AtlasSlot& s) const {
    const Page& p = pages_[static_cast<size_t>(s.page)];
    float k = 1.0f / static_cast<float>(size_);
    return {p.texture, static_cast<float>(s.x) * k, static_cast<float>(s.y) * k,
            static_cast<float>(s.x + s.w) * k, static_cast<float>(s.y + s.h) * k};
}

void SdlRenderAtlas::touch(const AtlasSlot& s, uint64_t frame) {
    pages_[static_cast<size_t>(s.page)].lastUsed = frame;
}

bool SdlRenderAtlas::isPage(const SDL_Texture* t) const {
    return t &&
           std::any_of(pages_.begin(), pages_.end(), [t](const Page& p) { return p.texture == t; });
}

AtlasRegion SdlRenderAtlas::white(SDL_Texture* page) {
    const Page* p = nullptr;
    for (const Page& q : pages_)
        if (q.texture && q.texture == page) p = &q;
    if (!p) {
        if (pages_.empty()) {
            Page fresh;
            if (!makePage(fresh)) return {};
            pages_.push_back(fresh);
        }
        p = &pages_.front();
    }
    float c = (kWhite / 2.0f) / static_cast<float>(size_);
    return {p->texture, c, c, c, c};
}

void SdlRenderAtlas::dropUnused(uint64_t frame, uint64_t keepFrames) {
    // Emptied, not destroyed: the slots of its pictures go stale and they come back when drawn.
    for (Page& p : pages_)
        if (frame - p.lastUsed > keepFrames && p.nextY > kWhite) resetPage(p);
}

}  // namespace cubby::sdl
