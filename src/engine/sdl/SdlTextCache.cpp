/*
 * Turns strings into textures and reuses them from frame to frame. On a miss, get() opens the font
 * through font(), renders the text and stores it in the shared atlas or in a texture the entry
 * owns; regionOf() then stamps the entry with the current frame. endFrame() advances that count,
 * so an entry's age is measured in calls to it.
 */
#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"

namespace cubby::sdl {

namespace {
constexpr uint64_t kKeepFrames = 120;
}

SdlTextCache::~SdlTextCache() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit().
    clear();
    if (ttfReady_) TTF_Quit();
}

void SdlTextCache::drop(Entry& e) {
    if (e.own) SDL_DestroyTexture(e.own);
    e.own = nullptr;
    SdlRenderAtlas::release(e.picture);
}

SdlTextCache::Rendered SdlTextCache::regionOf(Entry& e) {
    e.lastUsed = frame_;
    Rendered r;
    r.region = e.own ? AtlasRegion{e.own, 0, 0, 1, 1} : atlas_.use(e.picture, frame_);
    r.width = e.width;
    r.height = e.height;
    return r;
}

void SdlTextCache::clear() {
    for (auto& [k, e] : texts_) drop(e);
    texts_.clear();
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
}

TTF_Font* SdlTextCache::font(const std::string& path, int size) {
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            if (!missing_["<ttf>"])
                Log::line(std::string("Texts cannot be drawn: the font library did not start (") +
                          TTF_GetError() + ").");
            missing_["<ttf>"] = true;
            return nullptr;
        }
        ttfReady_ = true;
    }
    const std::string& p = path.empty() ? std::string(kDefaultFont) : path;
    // A path that failed once is refused at every size, without another try or log line; clear()
    // does not forget it.
    if (missing_.count(p)) return nullptr;
    auto key = std::make_pair(p, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string file = Assets::fileOf(p).string();
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (!f) {
        Log::line("The font \"" + p + "\" cannot be opened (" + TTF_GetError() +
                  "); texts in it are not drawn. Check the path (the game's font is " +
                  kDefaultFont + ").");
        missing_[p] = true;
        return nullptr;
    }
    fonts_[key] = f;
    return f;
}

SdlTextCache::Rendered SdlTextCache::get(const std::string& fontPath, int size, int justify,
                                         const std::string& text) {
    if (text.empty() || size < 1) return {};
    std::tuple<std::string_view, int, int, std::string_view> probe{fontPath, size, justify, text};
    if (auto it = texts_.find(probe); it != texts_.end()) return regionOf(it->second);
    // The key keeps the path as passed, so an empty path and kDefaultFont make two entries, though
    // font() gives both the same TTF_Font.
    Key key{fontPath, size, justify, text};
    TTF_Font* f = font(fontPath, size);
    if (!f) return {};
    // Fonts are shared by path and size, so the alignment is set again before each render; values
    // other than 1 and 2 mean left.
    TTF_SetFontWrappedAlign(f, justify == 1   ? TTF_WRAPPED_ALIGN_CENTER
                               : justify == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                              : TTF_WRAPPED_ALIGN_LEFT);
    // Wrap length 0: lines break only at "\n".
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    ++renderCount_;
    if (!s) return {};
    Entry e;
    e.width = s->w;
    e.height = s->h;
    if (!atlas_.keep(s, e.picture)) {
        e.own = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (!e.own) return {};
        SDL_SetTextureBlendMode(e.own, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.own, SDL_ScaleModeLinear);
    }
    return regionOf(texts_[key] = e);
}

void SdlTextCache::endFrame() {
    ++frame_;
    // Sweeps on every 30th frame: an entry last used at frame 10 is 110 old at frame 120 and
    // stays, then 140 old at frame 150 and goes.
    if (frame_ % 30 != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            drop(it->second);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace cubby::sdl
