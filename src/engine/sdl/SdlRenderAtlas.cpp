#include "engine/sdl/SdlRenderAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace cubby::sdl {

namespace {
uint64_t gTexturesCreated = 0;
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

SDL_Texture* createTexture(SDL_Renderer* renderer, uint32_t format, int access, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer, format, access, w, h);
    if (t) ++gTexturesCreated;
    return t;
}

SDL_Texture* createTextureFrom(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (t) ++gTexturesCreated;
    return t;
}

uint64_t texturesCreated() {
    return gTexturesCreated;
}

SdlRenderAtlas::SdlRenderAtlas(SDL_Renderer* renderer, int pageSize, int maxPages)
    : renderer_(renderer),
      size_(pageSize),
      maxPages_(std::max(1, maxPages)),
      canGrow_(SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

size_t SdlRenderAtlas::pageBytes() const {
    size_t n = 0;
    for (const Page& p : pages_)
        if (p.texture) n += static_cast<size_t>(p.size) * static_cast<size_t>(p.size) * 4;
    return n;
}

SdlRenderAtlas::~SdlRenderAtlas() {
    clear();
}

void SdlRenderAtlas::pageTextures(std::vector<SDL_Texture*>& out) const {
    for (const Page& p : pages_)
        if (p.texture) out.push_back(p.texture);
}

int SdlRenderAtlas::pageCount() const {
    return static_cast<int>(
        std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture; }));
}

void SdlRenderAtlas::freePage(Page& p) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
    p.size = 0;
    p.skyline.clear();
    p.used = false;
    p.live = p.filled = 0;
    ++p.generation;
}

SdlRenderAtlas::Page* SdlRenderAtlas::newPage() {
    auto freed =
        std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.texture; });
    if (freed == pages_.end() && static_cast<int>(pages_.size()) >= maxPages_) return nullptr;
    Page fresh;
    if (freed != pages_.end()) fresh.generation = freed->generation + 1;
    if (!makePage(fresh, canGrow_ ? std::min(kFirstPageSize, size_) : size_)) return nullptr;
    if (freed != pages_.end()) return &(*freed = fresh);
    pages_.push_back(fresh);
    return &pages_.back();
}

void SdlRenderAtlas::clear() {
    for (Page& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    pages_.clear();
}

bool SdlRenderAtlas::fits(int w, int h) const {
    // Big pictures (room backgrounds, tall props) are drawn alone anyway; packing them would
    // only crowd out the small ones and fill the pages.
    return w + 2 * kPadding <= size_ / 2 && h + 2 * kPadding <= size_ / 2;
}

void SdlRenderAtlas::resetPage(Page& p) {
    p.skyline.assign(1, {0, 0, p.size});
    p.used = false;
    p.live = p.filled = 0;
    ++p.generation;
    // The white block first, in the top-left corner.
    std::vector<Uint32> white(static_cast<size_t>(kWhite * kWhite), 0xffffffffu);
    SDL_Rect r{0, 0, kWhite, kWhite};
    SDL_UpdateTexture(p.texture, &r, white.data(), kWhite * 4);
    int x = 0, y = 0;
    place(p, kWhite, kWhite, x, y);
    p.used = false;
}

bool SdlRenderAtlas::makePage(Page& p, int size) {
    // A page that may grow is a render target, so that the bigger page can be drawn from it.
    p.texture =
        createTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                      canGrow_ ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, size, size);
    if (!p.texture) return false;
    p.size = size;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    resetPage(p);
    return true;
}

bool SdlRenderAtlas::grow(Page& p) {
    if (!canGrow_ || p.size >= size_) return false;
    int size = std::min(size_, p.size * 2);
    SDL_Texture* bigger =
        createTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size, size);
    if (!bigger) return false;
    // Drawing into the new page changes the renderer's target, scale, clip and colour; the
    // frame being drawn (perhaps into a render target of its own) gets them back afterwards.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect clip{};
    bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    bool ok = SDL_SetRenderTarget(renderer_, bigger) == 0;
    if (ok) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
        SDL_Rect to{0, 0, p.size, p.size};
        ok = SDL_RenderCopy(renderer_, p.texture, nullptr, &to) == 0;
    }
    SDL_SetRenderTarget(renderer_, target);
    if (target) {
        SDL_RenderSetScale(renderer_, sx, sy);
        SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    }
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    if (!ok) {
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        SDL_DestroyTexture(bigger);
        return false;
    }
    SDL_DestroyTexture(p.texture);
    p.texture = bigger;
    // The new columns on the right are empty; everything below the old size stays free too.
    int old = p.size;
    p.size = size;
    if (!p.skyline.empty() && p.skyline.back().y == 0)
        p.skyline.back().w += size - old;
    else
        p.skyline.push_back({old, 0, size - old});
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    // The slots keep their pixel places; only their 0..1 corners change, and those are worked
    // out from the page's size each time they are asked for.
    return true;
}

bool SdlRenderAtlas::place(Page& p, int w, int h, int& x, int& y) {
    // Skyline packing: the page's filled part is a row of segments of different heights; the
    // picture goes where its top edge stays lowest (then leftmost), so pictures of mixed sizes
    // pack closely and a page grows only when it is really full.
    int bestY = p.size, bestX = -1;
    size_t bestI = 0;
    for (size_t i = 0; i < p.skyline.size(); ++i) {
        int left = p.skyline[i].x;
        if (left + w > p.size) break;
        int top = 0;
        for (size_t j = i; j < p.skyline.size() && p.skyline[j].x < left + w; ++j)
            top = std::max(top, p.skyline[j].y);
        if (top + h <= p.size && top < bestY) {
            bestY = top;
            bestX = left;
            bestI = i;
        }
    }
    if (bestX < 0) return false;
    // The new segment over [bestX, bestX + w), cutting back the ones it covers.
    const int right = bestX + w;
    size_t j = bestI;
    while (j < p.skyline.size() && p.skyline[j].x + p.skyline[j].w <= right) ++j;
    if (j < p.skyline.size() && p.skyline[j].x < right) {
        int cut = right - p.skyline[j].x;
        p.skyline[j].x += cut;
        p.skyline[j].w -= cut;
    }
    p.skyline.erase(p.skyline.begin() + static_cast<long>(bestI),
                    p.skyline.begin() + static_cast<long>(j));
    p.skyline.insert(p.skyline.begin() + static_cast<long>(bestI), {bestX, bestY + h, w});
    // Neighbours of the same height become one.
    for (size_t k = 0; k + 1 < p.skyline.size();) {
        if (p.skyline[k].y == p.skyline[k + 1].y) {
            p.skyline[k].w += p.skyline[k + 1].w;
            p.skyline.erase(p.skyline.begin() + static_cast<long>(k) + 1);
        } else {
            ++k;
        }
    }
    x = bestX;
    y = bestY;
    p.used = true;
    return true;
}

bool SdlRenderAtlas::add(SDL_Surface* picture, uint64_t frame, AtlasSlot& out) {
    if (!picture || !fits(picture->w, picture->h)) return false;
    int w = picture->w + 2 * kPadding, h = picture->h + 2 * kPadding;
    int index = -1, x = 0, y = 0;
    for (size_t i = 0; i < pages_.size() && index < 0; ++i)
        if (pages_[i].texture && place(pages_[i], w, h, x, y)) index = static_cast<int>(i);
    // Then a page that can still grow, doubling it until the picture fits.
    for (size_t i = 0; i < pages_.size() && index < 0; ++i)
        while (index < 0 && pages_[i].texture && grow(pages_[i]))
            if (place(pages_[i], w, h, x, y)) index = static_cast<int>(i);
    if (index < 0) {
        if (Page* fresh = newPage()) {
            bool placed = place(*fresh, w, h, x, y);
            while (!placed && grow(*fresh)) placed = place(*fresh, w, h, x, y);
            if (placed) index = static_cast<int>(fresh - pages_.data());
        }
    }
    if (index < 0 && pageCount() > 0) {
        // Every page is full: empty the one used longest ago.
        auto lru = std::min_element(pages_.begin(), pages_.end(), [](const Page& a, const Page& b) {
            return (a.texture ? a.lastUsed : UINT64_MAX) < (b.texture ? b.lastUsed : UINT64_MAX);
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
    p.live += static_cast<size_t>(w) * static_cast<size_t>(h);
    p.filled += static_cast<size_t>(w) * static_cast<size_t>(h);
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
    if (alive(p.slot)) {
        Page& page = pages_[static_cast<size_t>(p.slot.page)];
        const size_t area = static_cast<size_t>(p.slot.w + 2 * kPadding) *
                            static_cast<size_t>(p.slot.h + 2 * kPadding);
        page.live -= std::min(page.live, area);
    }
    if (p.surface) SDL_FreeSurface(p.surface);
    p.surface = nullptr;
    p.slot = {};
}

void SdlRenderAtlas::forgetPixels(AtlasPicture& p) {
    if (p.surface) SDL_FreeSurface(p.surface);
    p.surface = nullptr;
}

bool SdlRenderAtlas::alive(const AtlasSlot& s) const {
    return s.page >= 0 && s.page < static_cast<int>(pages_.size()) &&
           pages_[static_cast<size_t>(s.page)].texture &&
           pages_[static_cast<size_t>(s.page)].generation == s.generation;
}

AtlasRegion SdlRenderAtlas::region(const AtlasSlot& s) const {
    const Page& p = pages_[static_cast<size_t>(s.page)];
    float k = 1.0f / static_cast<float>(p.size);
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
        if (q.texture && (q.texture == page || !p)) p = &q;
    if (!p) p = newPage();
    if (!p) return {};
    float c = (kWhite / 2.0f) / static_cast<float>(p->size);
    return {p->texture, c, c, c, c};
}

void SdlRenderAtlas::dropUnused(uint64_t frame, uint64_t keepFrames) {
    // Freed: the slots of its pictures go stale and they come back when drawn.
    for (Page& p : pages_)
        if (p.texture && ((frame - p.lastUsed > keepFrames && p.used) || (p.used && p.live == 0)))
            freePage(p);
}

void SdlRenderAtlas::compact() {
    for (Page& p : pages_)
        if (p.texture && p.used && p.live * 2 < p.filled) freePage(p);
}

}  // namespace cubby::sdl
