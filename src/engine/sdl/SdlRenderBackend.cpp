#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/SdlPictureCache.h"

namespace cubby::sdl {

namespace {
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f));
}
SDL_Color sdlColor(Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
/// A picture's quad cut down to a box of the picture (0..1: x0, y0, x1, y1, such as its trim,
/// AtlasRegion::trim): its corners and their picture coordinates (0..1). False when no texel of
/// the box shows.
bool cutQuad(const DrawCommand& c, float bx0, float by0, float bx1, float by1, Vec2 at[4],
             Vec2 pic[4]) {
    // Along each side, the picture coordinate is start + s * span for s in 0..1 (a flip has a
    // negative span).
    auto range = [](float start, float span, float lo, float hi, float& s0, float& s1) {
        if (span == 0) {
            s0 = 0;
            s1 = 1;
            return start >= lo && start <= hi;
        }
        float a = (lo - start) / span, b = (hi - start) / span;
        if (a > b) std::swap(a, b);
        s0 = std::max(0.0f, a);
        s1 = std::min(1.0f, b);
        return s0 < s1;
    };
    float s0, s1, t0, t1;
    if (!range(c.uv.x, c.uv.w, bx0, bx1, s0, s1) || !range(c.uv.y, c.uv.h, by0, by1, t0, t1))
        return false;
    const Vec2* p = c.points.data();
    auto point = [p](float s, float t) {
        Vec2 top = p[0] + (p[1] - p[0]) * s, bottom = p[3] + (p[2] - p[3]) * s;
        return top + (bottom - top) * t;
    };
    const float ss[4] = {s0, s1, s1, s0}, ts[4] = {t0, t0, t1, t1};
    for (int i = 0; i < 4; ++i) {
        at[i] = point(ss[i], ts[i]);
        pic[i] = {c.uv.x + ss[i] * c.uv.w, c.uv.y + ts[i] * c.uv.h};
    }
    return true;
}
bool cutQuad(const DrawCommand& c, const AtlasRegion& r, Vec2 at[4], Vec2 pic[4]) {
    return cutQuad(c, r.tx0, r.ty0, r.tx1, r.ty1, at, pic);
}
// Scratch buffers for polygons, reused from frame to frame (drawing is on the main thread).
std::vector<SDL_Vertex> vertices_;
std::vector<int> indices_;
}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer, textures_.atlas()) {
    // CUBBY_NO_LAYER_CACHE=1 draws every command every frame (the reference the window tests
    // compare the cached layer with).
    const char* off = SDL_getenv("CUBBY_NO_LAYER_CACHE");
    layerOn_ = SDL_RenderTargetSupported(renderer) == SDL_TRUE && !(off && *off && *off != '0');
    sceneListener_ = SceneManager::get().addSceneLoaded([this](SceneInfo&) { sceneLoaded(); });
#if defined(__GLIBC__)
    // Pictures' pixels (here and in the graphics driver, which keeps textures in memory on a
    // software renderer) are blocks of a megabyte and more: mapped apart, each is given back
    // to the system when it is freed. Left to glibc, the threshold rises after the first big
    // free and later ones stay in the heap, never returned.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

SdlRenderBackend::~SdlRenderBackend() {
    SceneManager::get().removeSceneLoaded(sceneListener_);
    if (layer_) SDL_DestroyTexture(layer_);
}

void SdlRenderBackend::clip(const DrawCommand& c) {
    if (c.clipped == clipped_ && (!c.clipped || c.clip == clip_)) return;
    clipped_ = c.clipped;
    clip_ = c.clip;
    if (!c.clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(c.clip.x)), static_cast<int>(std::floor(c.clip.y)),
               static_cast<int>(std::ceil(c.clip.w)), static_cast<int>(std::ceil(c.clip.h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

bool SdlRenderBackend::viewportFillsOutput() const {
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return false;
    SDL_Rect vp;
    SDL_RenderGetViewport(renderer_, &vp);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    float x = static_cast<float>(vp.x) * sx, y = static_cast<float>(vp.y) * sy;
    float w = static_cast<float>(vp.w) * sx, h = static_cast<float>(vp.h) * sy;
    return x < 0.5f && y < 0.5f && std::fabs(w - static_cast<float>(ow)) < 0.5f &&
           std::fabs(h - static_cast<float>(oh)) < 0.5f;
}

bool SdlRenderBackend::coversScreen(const DrawCommand& c, float scale) {
    if (c.kind != DrawCommand::Kind::Quad || !c.sprite || c.color.a < 1 || c.clipped ||
        c.points.size() != 4)
        return false;
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    const Vec2* p = c.points.data();
    // Upright and over the whole logical screen (to a hundredth of a pixel).
    constexpr float e = 0.01f;
    bool upright = std::fabs(p[0].y - p[1].y) < e && std::fabs(p[1].x - p[2].x) < e &&
                   std::fabs(p[2].y - p[3].y) < e && std::fabs(p[3].x - p[0].x) < e;
    float x0 = std::min(p[0].x, p[1].x), x1 = std::max(p[0].x, p[1].x);
    float y0 = std::min(p[0].y, p[3].y), y1 = std::max(p[0].y, p[3].y);
    if (!upright || x0 > e || y0 > e || x1 < static_cast<float>(lw) - e ||
        y1 < static_cast<float>(lh) - e)
        return false;
    return textures_.get(*c.sprite, c.rasterSize * scale).opaque;
}

void SdlRenderBackend::renderReset(bool device) {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    layerW_ = layerH_ = 0;
    still_.invalidate();
    // The atlas pages are render targets too; the pictures in them (and the big ones with a
    // texture of their own) come back from the disk cache or are rasterised again, and the
    // texts, which are packed in the same pages, are rendered again.
    texts_.clear();
    textures_.clear();
    lastTexture_ = nullptr;
    ++resets_;
    Log::line(std::string("The graphics driver reset its ") +
              (device ? "device" : "render targets") + ": the pictures are made again.");
}

void SdlRenderBackend::spoilTargets() {
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    std::vector<SDL_Texture*> targets;
    textures_.atlas().pageTextures(targets);
    if (layer_) targets.push_back(layer_);
    for (SDL_Texture* t : targets) {
        if (SDL_SetRenderTarget(renderer_, t) != 0) continue;
        SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderTarget(renderer_, before);
}

void SdlRenderBackend::sceneLoaded() {
    // The scene before it is going: its pictures and texts are freed now, so that the two
    // scenes' are never held at once; what the new one shares with it comes back from the
    // picture cache on disk (not rasterised again) when it is first drawn.
    texts_.forgetUnused(0, 0);
    textures_.forgetUnused(0);
    framesSinceScene_ = 0;
}

size_t SdlRenderBackend::pictureBytes() {
    return textures_.atlas().pageBytes() + textures_.ownTextureBytes() + textures_.keptBytes() +
           static_cast<size_t>(layer_ ? layerW_ * layerH_ * 4 : 0);
}

void SdlRenderBackend::setLayerCache(bool on) {
    layerOn_ = on;
    still_.invalidate();
}

float SdlRenderBackend::shoelace(const Vec2* points, size_t n) {
    float a = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2& p = points[i];
        const Vec2& q = points[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) / 2;
}

bool SdlRenderBackend::textPlace(const DrawCommand& c, float scale, const SdlTextCache::Layout*& t,
                                 Rect& at) {
    if (c.text.empty() || c.color.a <= 0) return false;
    int col = static_cast<int>(c.align) % 3, row = static_cast<int>(c.align) / 3;
    int justify = c.justify == TextJustify::FromAlign ? col : static_cast<int>(c.justify) - 1;
    // Rendered at the output's own pixel size, so text stays sharp in a big window.
    int px = std::max(1, static_cast<int>(std::lround(c.fontSize * scale)));
    t = texts_.get(c.font, px, justify, c.text);
    if (!t || t->pieces.empty()) return false;
    float w = static_cast<float>(t->width) / scale, h = static_cast<float>(t->height) / scale;
    at = {c.box.x + (c.box.w - w) * 0.5f * static_cast<float>(col),
          c.box.y + (c.box.h - h) * 0.5f * static_cast<float>(row), w, h};
    fit_.check(c, at);
    return true;
}

void SdlRenderBackend::measure(const std::vector<DrawCommand>& commands, float scale) {
    const size_t n = commands.size();
    bounds_.resize(n);
    visible_.resize(n);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    const Rect screen{0, 0, static_cast<float>(lw), static_cast<float>(lh)};
    for (size_t i = 0; i < n; ++i) {
        const DrawCommand& c = commands[i];
        Rect b;
        bool shows = c.color.a > 0;
        if (c.kind == DrawCommand::Kind::Text) {
            const SdlTextCache::Layout* t = nullptr;
            shows = shows && textPlace(c, scale, t, b);
            // Its glyphs are put in the atlas now, so that no page grows while the still layer
            // is being drawn.
            if (shows)
                for (const SdlTextCache::Piece& piece : t->pieces) texts_.regionOf(*piece.picture);
        } else {
            shows = shows && c.points.size() >= (c.kind == DrawCommand::Kind::Quad ? 4u : 3u) &&
                    (c.kind != DrawCommand::Kind::Quad || c.points.size() == 4);
            Vec2 at[4], pic[4];
            const Vec2* corners = c.points.data();
            size_t count = c.points.size();
            if (shows && c.kind == DrawCommand::Kind::Quad && c.sprite) {
                // A picture's bounds are those of its visible part.
                AtlasRegion r = textures_.get(*c.sprite, c.rasterSize * scale);
                shows = r.texture && cutQuad(c, r, at, pic);
                corners = at;
            }
            if (shows) {
                float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
                for (Vec2 p : std::span(corners, count)) {
                    x0 = std::min(x0, p.x);
                    x1 = std::max(x1, p.x);
                    y0 = std::min(y0, p.y);
                    y1 = std::max(y1, p.y);
                }
                b = {x0, y0, x1 - x0, y1 - y0};
            }
        }
        if (shows && c.clipped) {
            float x0 = std::max(b.x, c.clip.x), y0 = std::max(b.y, c.clip.y);
            float x1 = std::min(b.x + b.w, c.clip.x + c.clip.w);
            float y1 = std::min(b.y + b.h, c.clip.y + c.clip.h);
            b = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        // No area (a ninja down in its hole, shown 0 pixels tall), or clipped away: nothing.
        if (shows && (b.w <= 0 || b.h <= 0)) shows = false;
        // Nothing of it on the screen (the jumper's tiles far above or below): nothing drawn.
        if (shows && !SdlStillLayer::overlap({b.x - 1, b.y - 1, b.w + 2, b.h + 2}, screen))
            shows = false;
        // A pixel of margin: filtering and the rasteriser's rounding never reach past it.
        bounds_[i] = {b.x - 1, b.y - 1, b.w + 2, b.h + 2};
        visible_[i] = shows ? 1 : 0;
    }
}

void SdlRenderBackend::command(const DrawCommand& c, float scale) {
    clip(c);
    switch (c.kind) {
        case DrawCommand::Kind::Quad:
            quad(c, scale);
            break;
        case DrawCommand::Kind::Polygon:
            polygon(c);
            break;
        case DrawCommand::Kind::Text:
            text(c, scale);
            break;
    }
}

void SdlRenderBackend::clearTo(Color bg, float pixels) {
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    pixels_ += pixels;
}

bool SdlRenderBackend::makeLayer(const DrawList& list, float sx, float sy, float scale, int w,
                                 int h) {
    if (!layer_ || layerW_ != w || layerH_ != h) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ = createTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        layerW_ = w;
        layerH_ = h;
        if (!layer_) return false;
        // Shown pixel for pixel and opaque everywhere (it starts from the background colour).
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
    }
    const auto& commands = list.commands();
    // Every picture and text is made before drawing into the layer starts, so that no atlas
    // page grows while the layer is the target.
    for (size_t i = 0; i < commands.size(); ++i)
        if (still_.inLayer(i) && commands[i].kind == DrawCommand::Kind::Quad && commands[i].sprite)
            textures_.get(*commands[i].sprite, commands[i].rasterSize * scale);
    // The frame may be drawn into a picture (a screenshot) rather than the window: back to it.
    SDL_Texture* frameTarget = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, layer_) != 0) return false;
    SDL_RenderSetScale(renderer_, sx, sy);
    clipped_ = false;
    lastTexture_ = nullptr;
    clearTo(list.background, static_cast<float>(w) * static_cast<float>(h));
    for (size_t i = 0; i < commands.size(); ++i)
        if (still_.inLayer(i)) command(commands[i], scale);
    if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    SDL_SetRenderTarget(renderer_, frameTarget);
    ++layersMade_;
    return true;
}

void SdlRenderBackend::draw(const DrawList& list) {
    drawCalls_ = 0;
    pixels_ = 0;
    liveCommands_ = 0;
    lastTexture_ = nullptr;
    Color bg = list.background;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    float scale = std::max(sx, sy);
    int lw = 0, lh = 0, ow = 0, oh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    pixelScale_ = sx * sy;
    screenPixels_ = static_cast<float>(lw) * static_cast<float>(lh) * pixelScale_;
    const auto& commands = list.commands();
    const bool fills = viewportFillsOutput();

    SdlStillLayer::Use use = SdlStillLayer::Use::None;
    // The layer, pixel for pixel the size of the letterboxed picture.
    int w = static_cast<int>(std::ceil(static_cast<float>(lw) * sx - 0.01f));
    int h = static_cast<int>(std::ceil(static_cast<float>(lh) * sy - 0.01f));
    bool measured = false;
    if (layerOn_ && lw > 0 && lh > 0 && !commands.empty()) {
        measure(commands, scale);
        measured = true;
        uint64_t outputKey = SdlPictureCache::hash(&bg, sizeof bg);
        const int sizes[4] = {lw, lh, w, h};
        outputKey = SdlPictureCache::hash(sizes, sizeof sizes, outputKey);
        outputKey = SdlPictureCache::hash(&scale, sizeof scale, outputKey);
        use = still_.plan(commands, bounds_, visible_, outputKey);
        if (use == SdlStillLayer::Use::Remake) {
            if (makeLayer(list, sx, sy, scale, w, h)) {
                still_.made();
            } else {
                still_.invalidate();
                use = SdlStillLayer::Use::None;
            }
        }
    }
    if (use == SdlStillLayer::Use::None) {
        // No clear under an opaque picture that covers the whole window (a room's background).
        bool covered = !commands.empty() && fills && coversScreen(commands.front(), scale);
        if (!covered) clearTo(bg, static_cast<float>(ow) * static_cast<float>(oh));
        // What draws nothing on the screen is left out when it was measured.
        for (size_t i = 0; i < commands.size(); ++i)
            if (!measured || visible_[i]) {
                command(commands[i], scale);
                ++liveCommands_;
            }
    } else {
        // The layer covers the picture; only letterbox bars need clearing.
        if (!fills) clearTo(bg, static_cast<float>(ow) * static_cast<float>(oh));
        SDL_FRect to{0, 0, static_cast<float>(w) / sx, static_cast<float>(h) / sy};
        SDL_RenderCopyF(renderer_, layer_, nullptr, &to);
        pixels_ += static_cast<float>(w) * static_cast<float>(h);
        ++drawCalls_;
        for (size_t i = 0; i < commands.size(); ++i)
            if (visible_[i] && !still_.inLayer(i)) {
                command(commands[i], scale);
                ++liveCommands_;
            }
    }
    if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
}

void SdlRenderBackend::quad(const DrawCommand& c, float scale) {
    if (c.points.size() != 4 || c.color.a <= 0) return;
    // Pictures come from the atlas; flat colour samples its white block, so neither switches
    // the texture away from the page the last draw used.
    AtlasRegion r =
        c.sprite ? textures_.get(*c.sprite, c.rasterSize * scale) : textures_.white(lastTexture_);
    if (!r.texture) return;
    // An opaque picture shown fully opaque covers what is under it: no blending needed.
    if (r.opaque)
        SDL_SetTextureBlendMode(r.texture,
                                c.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Only the part of the picture that is not fully transparent (the same pixels, fewer of
    // them to blend): its trim, or the parts of a mostly empty picture, in one call.
    SDL_Color col = sdlColor(c.color);
    const float du = r.u1 - r.u0, dv = r.v1 - r.v0;
    vertices_.clear();
    indices_.clear();
    float area = 0;
    auto add = [&](float x0, float y0, float x1, float y1) {
        Vec2 at[4], pic[4];
        if (!cutQuad(c, x0, y0, x1, y1, at, pic)) return;
        const int first = static_cast<int>(vertices_.size());
        for (size_t i = 0; i < 4; ++i)
            vertices_.push_back(
                {{at[i].x, at[i].y}, col, {r.u0 + pic[i].x * du, r.v0 + pic[i].y * dv}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
        area += shoelace(at, 4);
    };
    if (r.parts)
        for (const Rect& p : *r.parts) add(p.x, p.y, p.x + p.w, p.y + p.h);
    else
        add(r.tx0, r.ty0, r.tx1, r.ty1);
    if (vertices_.empty()) return;
    if (r.opaque) sampleExactly(r.texture, vertices_.size() == 4 && pixelForTexel(r.texture));
    SDL_RenderGeometry(renderer_, r.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    lastTexture_ = r.texture;
    ++drawCalls_;
    pixels_ += area * pixelScale_;
}

bool SdlRenderBackend::pixelForTexel(SDL_Texture* texture) const {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const SDL_Vertex* v = vertices_.data();
    // Upright and unflipped, each corner on a pixel corner and on a texel corner, as many
    // pixels as texels along each side.
    constexpr float e = 1e-3f;
    auto whole = [](float f) { return std::fabs(f - std::round(f)) < e; };
    if (std::fabs(v[0].position.y - v[1].position.y) > e ||
        std::fabs(v[1].position.x - v[2].position.x) > e ||
        std::fabs(v[2].position.y - v[3].position.y) > e ||
        std::fabs(v[3].position.x - v[0].position.x) > e)
        return false;
    const float px = (v[1].position.x - v[0].position.x) * sx;
    const float py = (v[3].position.y - v[0].position.y) * sy;
    const float tx = (v[1].tex_coord.x - v[0].tex_coord.x) * static_cast<float>(tw);
    const float ty = (v[3].tex_coord.y - v[0].tex_coord.y) * static_cast<float>(th);
    return px > 0 && py > 0 && std::fabs(px - tx) < e && std::fabs(py - ty) < e &&
           whole(v[0].position.x * sx) && whole(v[0].position.y * sy) &&
           whole(v[0].tex_coord.x * static_cast<float>(tw)) &&
           whole(v[0].tex_coord.y * static_cast<float>(th));
}

void SdlRenderBackend::sampleExactly(SDL_Texture* texture, bool exact) {
    // Drawn pixel for texel, smooth filtering reads each texel alone: the nearest texel gives
    // the same pixels for a quarter of the reads (a whole-screen background in the software
    // renderer costs half as much again smoothed).
    const SDL_ScaleMode want = exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(texture, &now) != 0 || now == want) return;
    // The mode applies to the texture at once: what is queued is drawn with the old one first.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, want);
}

void SdlRenderBackend::polygon(const DrawCommand& c) {
    if (c.points.size() < 3 || c.color.a <= 0) return;
    AtlasRegion r = textures_.white(lastTexture_);
    if (!r.texture) return;
    SDL_Color col = sdlColor(c.color);
    vertices_.clear();
    for (Vec2 p : c.points) vertices_.push_back({{p.x, p.y}, col, {r.u0, r.v0}});
    indices_.clear();
    // A zig-zag strip across the shape rather than a fan from one corner: no long slivers,
    // which a tiling rasteriser would have to bin into every tile they cross.
    int lo = 1, hi = static_cast<int>(c.points.size()) - 1;
    int a = 0, b = hi--;
    for (bool fromLow = true; lo <= hi; fromLow = !fromLow) {
        int next = fromLow ? lo++ : hi--;
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(next);
        a = b;
        b = next;
    }
    SDL_RenderGeometry(renderer_, r.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    lastTexture_ = r.texture;
    ++drawCalls_;
    pixels_ += shoelace(c.points.data(), c.points.size()) * pixelScale_;
}

void SdlRenderBackend::text(const DrawCommand& c, float scale) {
    const SdlTextCache::Layout* t = nullptr;
    Rect at;
    if (!textPlace(c, scale, t, at)) return;
    // A quad a glyph, tinted by the vertex colour, one geometry call for each run of glyphs on
    // the same page (all of them, as a rule).
    const SDL_Color k = sdlColor(c.color);
    const float inv = 1.0f / scale;
    SDL_Texture* batch = nullptr;
    vertices_.clear();
    indices_.clear();
    auto flush = [&] {
        if (vertices_.empty()) return;
        SDL_RenderGeometry(renderer_, batch, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        lastTexture_ = batch;
        ++drawCalls_;
        vertices_.clear();
        indices_.clear();
    };
    for (const SdlTextCache::Piece& piece : t->pieces) {
        const AtlasRegion g = texts_.regionOf(*piece.picture);
        if (!g.texture) continue;
        if (g.texture != batch) {
            flush();
            batch = g.texture;
        }
        const float x = at.x + static_cast<float>(piece.x) * inv;
        const float y = at.y + static_cast<float>(piece.y) * inv;
        const float w = static_cast<float>(piece.picture->w) * inv;
        const float h = static_cast<float>(piece.picture->h) * inv;
        const int first = static_cast<int>(vertices_.size());
        vertices_.push_back({{x, y}, k, {g.u0, g.v0}});
        vertices_.push_back({{x + w, y}, k, {g.u1, g.v0}});
        vertices_.push_back({{x + w, y + h}, k, {g.u1, g.v1}});
        vertices_.push_back({{x, y + h}, k, {g.u0, g.v1}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
        pixels_ += w * h * pixelScale_;
    }
    flush();
}

void SdlRenderBackend::endFrame() {
    textures_.endFrame();
    texts_.endFrame();
    if (framesSinceScene_ >= 0 && ++framesSinceScene_ >= kSceneSettleFrames) {
        // What the scene drew only in its first frames goes now, not when it times out, and
        // the atlas pages left sparse are freed (what is shown comes back packed).
        const auto frames = static_cast<uint64_t>(kSceneSettleFrames / 2);
        texts_.forgetUnused(frames, frames);
        textures_.forgetUnused(frames);
        textures_.atlas().compact();
#if defined(__GLIBC__)
        // Loading the scene and drawing it the first time freed much (its files, the scene
        // before it, the driver's work): the free pages go back to the system.
        malloc_trim(0);
#endif
        framesSinceScene_ = -1;
    }
}

}  // namespace cubby::sdl
