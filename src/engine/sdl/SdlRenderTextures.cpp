#include "engine/sdl/SdlRenderTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"

namespace cubby::sdl {

namespace {
// Frames a picture may go unused before it is freed (about 10 s at 60 fps).
constexpr uint64_t kKeepFrames = 600;
constexpr int kMaxSide = 4096;
// Raster sizes step by 2^(1/4): at most 19% larger than asked, a few sizes per octave.
constexpr float kStepsPerOctave = 4;
// Atlas pages: growing up to 1024 square (4 MB each), at most eight. Bigger pages would hold a
// room's pictures in fewer textures but cost 16 MB as soon as a room needs a little more than
// 4 MB, and twice that while a page grows.
constexpr int kPageSize = 1024;
constexpr int kMaxPages = 8;
// An opaque picture this big or bigger gets its own texture, drawn without blending.
constexpr int kOwnOpaqueArea = 256 * 256;
// Exact sizes an opaque picture may be rasterised at before it falls back to the steps.
constexpr int kMaxExactSizes = 3;

/// Whether a rasterised picture covers its whole rectangle. The last column and row are left
/// out: a raster size rounded up to whole pixels leaves them partly covered even when the
/// drawing fills its page.
bool everyPixelOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool opaque = true;
    const int w = std::max(1, s->w - 1), h = std::max(1, s->h - 1);
    for (int y = 0; y < h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < w; ++x)
            if ((row[x] & s->format->Amask) != s->format->Amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

int pageSizeFor(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0 && info.max_texture_width > 0)
        return std::min({kPageSize, info.max_texture_width, info.max_texture_height});
    return kPageSize;
}

/// The part of a picture holding any texel that is not fully transparent, grown by a texel (so
/// that smooth filtering at its edge reads only transparent texels beyond it), as 0..1 of the
/// picture: {x0, y0, x1, y1}. An empty picture gets an empty box.
void contentBox(SDL_Surface* s, float box[4]) {
    if (!s->format->Amask || s->w <= 0 || s->h <= 0) return;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    const Uint32 amask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<ptrdiff_t>(y) * s->pitch);
        int first = -1, last = -1;
        for (int x = 0; x < s->w; ++x)
            if (row[x] & amask) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (x1 < 0) {
        box[0] = box[1] = box[2] = box[3] = 0;
        return;
    }
    const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    box[0] = static_cast<float>(std::max(0, x0 - 1)) / w;
    box[1] = static_cast<float>(std::max(0, y0 - 1)) / h;
    box[2] = static_cast<float>(std::min(s->w, x1 + 2)) / w;
    box[3] = static_cast<float>(std::min(s->h, y1 + 2)) / h;
}

/// The parts of a picture that hold any texel not fully transparent, each grown by a texel as
/// the content box is, as rectangles of 0..1 of the picture: a picture that is mostly empty
/// (scattered stars, a blanket's outline) is drawn as these alone, which fill the same pixels
/// and blend far fewer. The picture is looked at in square cells (at least kPartCell texels, at
/// most kPartCells a side); runs of used cells in a row make a rectangle, and a run the row
/// below repeats joins it. Nothing when the parts would save less than a fifth of the content
/// box, or take more than kMaxParts rectangles.
constexpr int kPartCell = 16, kPartCells = 48;
constexpr size_t kMaxParts = 48;
void contentParts(SDL_Surface* s, const float box[4], std::vector<Rect>& parts) {
    parts.clear();
    if (!s->format->Amask || s->w <= 2 * kPartCell || s->h <= 2 * kPartCell) return;
    const int cell = std::max(kPartCell, (std::max(s->w, s->h) + kPartCells - 1) / kPartCells);
    const int cols = (s->w + cell - 1) / cell, rows = (s->h + cell - 1) / cell;
    std::vector<char> used(static_cast<size_t>(cols) * static_cast<size_t>(rows), 0);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const Uint32 amask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<ptrdiff_t>(y) * s->pitch);
        // A texel marks every cell within a texel of it (smooth filtering reads that far).
        const int r0 = std::max(0, y - 1) / cell, r1 = std::min(s->h - 1, y + 1) / cell;
        for (int x = 0; x < s->w; ++x) {
            if (!(row[x] & amask)) continue;
            const int c0 = std::max(0, x - 1) / cell, c1 = std::min(s->w - 1, x + 1) / cell;
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) used[static_cast<size_t>(r * cols + c)] = 1;
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    // Rectangles in texels: {x0, y0, x1, y1}; those of the row above that may still grow.
    struct Run {
        int x0, y0, x1, y1;
    };
    std::vector<Run> done, open, next;
    for (int r = 0; r < rows; ++r) {
        next.clear();
        for (int c = 0; c < cols;) {
            if (!used[static_cast<size_t>(r * cols + c)]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < cols && used[static_cast<size_t>(r * cols + end)]) ++end;
            Run run{c * cell, r * cell, std::min(s->w, end * cell), std::min(s->h, (r + 1) * cell)};
            for (Run& o : open)
                if (o.x0 == run.x0 && o.x1 == run.x1) {
                    run.y0 = o.y0;
                    o.x0 = o.x1 = -1;  // taken over
                }
            next.push_back(run);
            c = end;
        }
        for (const Run& o : open)
            if (o.x0 >= 0) done.push_back(o);
        open.swap(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    float area = 0;
    for (const Run& d : done) {
        // Within the content box, which is already grown by a texel.
        Rect p{std::max(box[0], static_cast<float>(d.x0) / w),
               std::max(box[1], static_cast<float>(d.y0) / h), 0, 0};
        p.w = std::min(box[2], static_cast<float>(d.x1) / w) - p.x;
        p.h = std::min(box[3], static_cast<float>(d.y1) / h) - p.y;
        if (p.w <= 0 || p.h <= 0) continue;
        parts.push_back(p);
        area += p.w * p.h;
    }
    if (parts.size() > kMaxParts || area > 0.8f * (box[2] - box[0]) * (box[3] - box[1]))
        parts.clear();
}

/// The value of attribute `name` in an SVG's opening tag, or "".
std::string attribute(const std::string& tag, const std::string& name) {
    for (size_t at = tag.find(name + "="); at != std::string::npos;
         at = tag.find(name + "=", at + 1)) {
        if (at > 0 && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t open = at + name.size() + 1;
        if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) return "";
        size_t close = tag.find(tag[open], open + 1);
        return close == std::string::npos ? "" : tag.substr(open + 1, close - open - 1);
    }
    return "";
}

/// The SVG drawn to fill exactly w x h pixels, its proportions given up (the rasteriser keeps
/// them, and a background of other proportions would come out a few rows short and be
/// stretched on the screen): the root's size set to w x h, its view box kept, scaled on each
/// axis alone. "" when the root cannot be read.
std::string filling(const std::string& text, int w, int h) {
    const size_t start = text.find("<svg");
    const size_t end = start == std::string::npos ? start : text.find('>', start);
    if (end == std::string::npos) return "";
    std::string tag = text.substr(start, end - start);
    std::string box = attribute(tag, "viewBox");
    if (box.empty()) {
        const float nw = std::strtof(attribute(tag, "width").c_str(), nullptr);
        const float nh = std::strtof(attribute(tag, "height").c_str(), nullptr);
        if (nw <= 0 || nh <= 0) return "";
        box = "0 0 " + std::to_string(nw) + " " + std::to_string(nh);
    }
    std::string root = "<svg";
    // Every attribute but those replaced, as written.
    for (size_t i = 4; i < tag.size();) {
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        size_t eq = tag.find('=', i);
        if (eq == std::string::npos) break;
        size_t open = eq + 1, close = open < tag.size() ? tag.find(tag[open], open + 1) : open;
        if (close == std::string::npos) return "";
        std::string name = tag.substr(i, eq - i);
        if (name != "width" && name != "height" && name != "viewBox" &&
            name != "preserveAspectRatio")
            root += " " + tag.substr(i, close + 1 - i);
        i = close + 1;
    }
    root += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" viewBox=\"" +
            box + "\" preserveAspectRatio=\"none\"";
    return text.substr(0, start) + root + text.substr(end);
}

const std::string kPlaceholderKey = "<placeholder>";
}  // namespace

SdlRenderTextures::SdlRenderTextures(SDL_Renderer* renderer)
    : renderer_(renderer),
      atlas_(renderer, pageSizeFor(renderer), kMaxPages),
      disk_(SdlPictureCache::defaultFolder()) {}

SdlRenderTextures::~SdlRenderTextures() {
    clear();
}

void SdlRenderTextures::drop(Entry& e) {
    if (e.own) SDL_DestroyTexture(e.own);
    e.own = nullptr;
    atlas_.release(e.picture);
}

void SdlRenderTextures::clear() {
    for (auto& [k, e] : textures_) drop(e);
    textures_.clear();
    atlas_.clear();
    // No size is made any more: a picture made again after a lost device keeps its exact size.
    for (auto& [path, svg] : svgs_) svg.exactSizes.clear();
}

std::pair<int, int> SdlRenderTextures::rasterSize(Vec2 natural, Vec2 out) {
    float nw = std::max(natural.x, 1.0f), nh = std::max(natural.y, 1.0f);
    float s = std::max(std::fabs(out.x) / nw, std::fabs(out.y) / nh);
    s = std::max(s, 1.0f / 64);
    float stepped = std::exp2(std::ceil(std::log2(s) * kStepsPerOctave - 1e-4f) / kStepsPerOctave);
    int w = std::clamp(static_cast<int>(std::ceil(nw * stepped)), 1, kMaxSide);
    int h = std::clamp(static_cast<int>(std::ceil(nh * stepped)), 1, kMaxSide);
    return {w, h};
}

std::pair<int, int> SdlRenderTextures::exactSize(Vec2 out) {
    int w = std::clamp(static_cast<int>(std::lround(std::fabs(out.x))), 1, kMaxSide);
    int h = std::clamp(static_cast<int>(std::lround(std::fabs(out.y))), 1, kMaxSide);
    return {w, h};
}

AtlasRegion SdlRenderTextures::regionOf(const Key& key, Entry& e) {
    e.lastUsed = frame_;
    bool reread = false;
    if (!e.own && !e.picture.surface && !atlas_.alive(e.picture.slot)) {
        reread = true;
        // Its page was emptied and its pixels were left to the disk cache: read them back.
        SDL_Surface* again = nullptr;
        uint32_t w = static_cast<uint32_t>(key.second >> 32), h = static_cast<uint32_t>(key.second);
        if (Svg* source = svg(key.first))
            again =
                rasterise(key.first, *source, static_cast<int>(w), static_cast<int>(h), e.filled);
        if (!again || !atlas_.keep(again, e.picture)) {
            if (again) SDL_FreeSurface(again);
            return {};
        }
    }
    AtlasRegion r =
        e.own ? AtlasRegion{e.own, 0, 0, 1, 1, e.opaque} : atlas_.use(e.picture, frame_);
    r.tx0 = e.trim[0];
    r.ty0 = e.trim[1];
    r.tx1 = e.trim[2];
    r.ty1 = e.trim[3];
    r.parts = e.parts.empty() ? nullptr : &e.parts;
    if (reread) SdlRenderAtlas::forgetPixels(e.picture);
    return r;
}

size_t SdlRenderTextures::ownTextureBytes() const {
    size_t n = 0;
    for (const auto& [k, e] : textures_)
        if (e.own) n += static_cast<size_t>(e.w) * static_cast<size_t>(e.h) * 4;
    return n;
}

size_t SdlRenderTextures::keptBytes() const {
    size_t n = 0;
    for (const auto& [k, e] : textures_)
        if (e.picture.surface)
            n += static_cast<size_t>(e.picture.surface->pitch) *
                 static_cast<size_t>(e.picture.surface->h);
    return n;
}

AtlasRegion SdlRenderTextures::store(const Key& key, SDL_Surface* s) {
    Entry e;
    e.lastUsed = frame_;
    e.w = s->w;
    e.h = s->h;
    e.opaque = everyPixelOpaque(s);
    if (!e.opaque) {
        contentBox(s, e.trim);
        contentParts(s, e.trim, e.parts);
    }
    if ((e.opaque && s->w * s->h >= kOwnOpaqueArea) || !atlas_.keep(s, e.picture)) {
        e.own = createTextureFrom(renderer_, s);
        SDL_FreeSurface(s);
        if (!e.own) return {};
        SDL_SetTextureBlendMode(e.own, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.own, SDL_ScaleModeLinear);
    }
    Entry& stored = textures_[key] = e;
    AtlasRegion r = regionOf(key, stored);
    // An SVG's pixels are on disk: the copy kept to refill the atlas is not needed in memory.
    if (r.texture && stored.picture.surface && key.second != 0 && svgs_.count(key.first) &&
        disk_.enabled())
        SdlRenderAtlas::forgetPixels(stored.picture);
    return r;
}

AtlasRegion SdlRenderTextures::placeholder() {
    Key key{kPlaceholderKey, 0};
    if (auto it = textures_.find(key); it != textures_.end())
        return regionOf(it->first, it->second);
    // 8 x 8 cells of magenta and white: impossible to mistake for art.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            Uint32 c = magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255)
                               : SDL_MapRGBA(s->format, 255, 255, 255, 255);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = c;
        }
    return store(key, s);
}

bool SdlRenderTextures::Svg::exactAllowed(std::pair<int, int> size) const {
    return static_cast<int>(exactSizes.size()) < kMaxExactSizes ||
           std::find(exactSizes.begin(), exactSizes.end(), size) != exactSizes.end();
}

void SdlRenderTextures::Svg::madeExact(std::pair<int, int> size) {
    if (std::find(exactSizes.begin(), exactSizes.end(), size) == exactSizes.end())
        exactSizes.push_back(size);
}

SdlRenderTextures::Svg* SdlRenderTextures::svg(const std::string& path) {
    auto it = svgs_.find(path);
    if (it != svgs_.end()) return &it->second;
    Svg svg;
    std::string err;
    // The same checks as the sprite loader's, in case the file changed since it was sized.
    if (!Assets::readText(path, svg.text, err) || !SpriteLoader::svgNumbersInRange(svg.text, err)) {
        Log::line("The picture \"" + path + "\" cannot be drawn (" + err +
                  "); a checker is drawn instead.");
        broken_[path] = true;
        return nullptr;
    }
    svg.hash = SdlPictureCache::hash(svg.text.data(), svg.text.size());
    if (disk_.knownOpaque(svg.hash)) svg.opaque = 1;
    return &svgs_.emplace(path, std::move(svg)).first->second;
}

SDL_Surface* SdlRenderTextures::rasterise(const std::string& path, Svg& svg, int w, int h,
                                          bool fill) {
    // A picture filling its size exactly is another drawing of the text: its own cache key.
    const uint64_t key = fill ? SdlPictureCache::hash("fill", 4, svg.hash) : svg.hash;
    if (SDL_Surface* cached = disk_.load(key, w, h)) return cached;
    const std::string filled = fill ? filling(svg.text, w, h) : "";
    const std::string& text = filled.empty() ? svg.text : filled;
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    ++rasterCount_;
    if (!s) {
        Log::line("The picture \"" + path + "\" is not an SVG the game can draw (" +
                  IMG_GetError() +
                  "); a checker is drawn instead. Redraw it with the shapes content/art/README.md "
                  "lists.");
        broken_[path] = true;
        svgs_.erase(path);
        return nullptr;
    }
    disk_.store(key, w, h, s);
    return s;
}

SDL_Surface* SdlRenderTextures::decode(const std::string& path) {
    // The header is read first, so that a file claiming a huge size is never decoded.
    std::string bytes, err;
    float w = 0, h = 0;
    SDL_Surface* s = nullptr;
    if (Assets::readText(path, bytes, err) && SpriteLoader::pngSize(bytes, w, h, err)) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        s = IMG_LoadPNG_RW(rw);
        SDL_RWclose(rw);
        if (!s) err = IMG_GetError();
    }
    if (!s) {
        Log::line("The picture \"" + path + "\" cannot be decoded (" + err +
                  "); a checker is drawn instead.");
        broken_[path] = true;
    }
    return s;
}

AtlasRegion SdlRenderTextures::get(const Sprite& sprite, Vec2 out) {
    if (sprite.placeholder || broken_.count(sprite.path)) return placeholder();
    if (!sprite.isSvg()) {
        std::pair<std::string_view, uint64_t> probe{sprite.path, 0};
        if (auto it = textures_.find(probe); it != textures_.end())
            return regionOf(it->first, it->second);
        Key key{sprite.path, 0};
        SDL_Surface* s = decode(sprite.path);
        if (!s) return placeholder();
        AtlasRegion r = store(key, s);
        return r.texture ? r : placeholder();
    }
    Svg* source = svg(sprite.path);
    if (!source) return placeholder();
    bool exact = source->opaque == 1 && source->exactAllowed(exactSize(out));
    auto [w, h] = exact ? exactSize(out) : rasterSize({sprite.width, sprite.height}, out);
    const uint64_t size = (static_cast<uint64_t>(w) << 32) | static_cast<uint32_t>(h);
    std::pair<std::string_view, uint64_t> probe{sprite.path, size};
    if (auto it = textures_.find(probe); it != textures_.end())
        return regionOf(it->first, it->second);
    Key key{sprite.path, size};
    SDL_Surface* s = rasterise(sprite.path, *source, w, h, exact);
    if (!s) return placeholder();
    if (exact) source->madeExact({w, h});
    if (source->opaque < 0) {
        // First sight of this picture: an opaque one is made again at its exact size (and the
        // cache remembers that it is opaque, so the next start makes only that one).
        source->opaque = everyPixelOpaque(s) ? 1 : 0;
        if (source->opaque == 1) {
            disk_.rememberOpaque(source->hash);
            if (std::make_pair(w, h) != exactSize(out)) {
                SDL_FreeSurface(s);
                return get(sprite, out);
            }
            source->madeExact(exactSize(out));
        }
    }
    AtlasRegion r = store(key, s);
    if (auto it = textures_.find(key); it != textures_.end()) it->second.filled = exact;
    return r.texture ? r : placeholder();
}

void SdlRenderTextures::forgetUnused(uint64_t frames) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > frames) {
            drop(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    atlas_.dropUnused(frame_, kKeepFrames);
}

void SdlRenderTextures::endFrame() {
    ++frame_;
    if (frame_ % 60 == 0) forgetUnused(kKeepFrames);
}

}  // namespace cubby::sdl
