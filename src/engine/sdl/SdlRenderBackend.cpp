#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace cubby::sdl {

namespace {
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f));
}
SDL_Color sdlColor(Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer) {}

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

void SdlRenderBackend::draw(const DrawList& list) {
    drawCalls_ = 0;
    Color bg = list.background;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    float scale = std::max(sx, sy);
    for (const DrawCommand& c : list.commands()) {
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
    if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
}

void SdlRenderBackend::quad(const DrawCommand& c, float scale) {
    if (c.points.size() != 4 || c.color.a <= 0) return;
    SDL_Texture* tex = c.sprite ? textures_.get(*c.sprite, c.rasterSize * scale) : nullptr;
    if (c.sprite && !tex) return;
    SDL_Color col = sdlColor(c.color);
    const float u0 = c.uv.x, v0 = c.uv.y, u1 = c.uv.x + c.uv.w, v1 = c.uv.y + c.uv.h;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {
            {c.points[static_cast<size_t>(i)].x, c.points[static_cast<size_t>(i)].y}, col, uv[i]};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
    ++drawCalls_;
}

void SdlRenderBackend::polygon(const DrawCommand& c) {
    if (c.points.size() < 3 || c.color.a <= 0) return;
    SDL_Color col = sdlColor(c.color);
    std::vector<SDL_Vertex> v;
    v.reserve(c.points.size());
    for (Vec2 p : c.points) v.push_back({{p.x, p.y}, col, {0, 0}});
    std::vector<int> idx;
    idx.reserve((c.points.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(c.points.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
    ++drawCalls_;
}

void SdlRenderBackend::text(const DrawCommand& c, float scale) {
    if (c.text.empty() || c.color.a <= 0) return;
    int col = static_cast<int>(c.align) % 3, row = static_cast<int>(c.align) / 3;
    int justify = c.justify == TextJustify::FromAlign ? col : static_cast<int>(c.justify) - 1;
    // Rendered at the output's own pixel size, so text stays sharp in a big window.
    int px = std::max(1, static_cast<int>(std::lround(c.fontSize * scale)));
    SdlTextCache::Rendered r = texts_.get(c.font, px, justify, c.text);
    if (!r.texture) return;
    float w = static_cast<float>(r.width) / scale, h = static_cast<float>(r.height) / scale;
    float x = c.box.x + (c.box.w - w) * 0.5f * static_cast<float>(col);
    float y = c.box.y + (c.box.h - h) * 0.5f * static_cast<float>(row);
    SDL_Color k = sdlColor(c.color);
    SDL_SetTextureColorMod(r.texture, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(r.texture, k.a);
    SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
    ++drawCalls_;
}

void SdlRenderBackend::endFrame() {
    textures_.endFrame();
    texts_.endFrame();
}

}  // namespace cubby::sdl
