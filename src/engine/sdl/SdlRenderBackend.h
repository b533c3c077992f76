// Executes a frame's DrawList on an SDL renderer: the background, quads (pictures or flat
// colour on any four corners, with a picture sub-rectangle and a tint) and convex polygons as
// SDL_RenderGeometry triangles, texts through the text cache, and clip rectangles. Coordinates
// are logical pixels; the renderer's logical size scales and letterboxes them to the window.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/sdl/SdlRenderTextures.h"
#include "engine/sdl/SdlTextCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace cubby {
class DrawList;
struct DrawCommand;
}  // namespace cubby

namespace cubby::sdl {

class SdlRenderBackend {
  public:
    explicit SdlRenderBackend(SDL_Renderer* renderer);

    /// Clears to the list's background and draws every command (no present).
    void draw(const DrawList& list);
    /// Frees what the last frames no longer use.
    void endFrame();

    SdlRenderTextures& textures() { return textures_; }
    SdlTextCache& texts() { return texts_; }
    /// Geometry calls made by the last draw() (benchmarks).
    int lastDrawCalls() const { return drawCalls_; }

  private:
    /// Whether the letterboxed picture fills the whole window (no bars to clear).
    bool viewportFillsOutput() const;
    /// Whether the command is an opaque picture drawn upright over the whole logical screen.
    bool coversScreen(const DrawCommand& c, float scale);
    void quad(const DrawCommand& c, float scale);
    void polygon(const DrawCommand& c);
    void text(const DrawCommand& c, float scale);
    void clip(const DrawCommand& c);

    SDL_Renderer* renderer_;
    SdlRenderTextures textures_;
    SDL_Texture* lastTexture_ = nullptr;
    SdlTextCache texts_;
    bool clipped_ = false;
    Rect clip_;
    int drawCalls_ = 0;
};

}  // namespace cubby::sdl
