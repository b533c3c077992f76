// Executes a frame's DrawList on an SDL renderer: the background, quads (pictures or flat
// colour on any four corners, with a picture sub-rectangle and a tint) and convex polygons as
// SDL_RenderGeometry triangles, texts through the text cache, and clip rectangles. Coordinates
// are logical pixels; the renderer's logical size scales and letterboxes them to the window.
// What stays the same from frame to frame (a room's background, its props at rest, the
// interface at rest) is drawn once into a render target, the still layer (SdlStillLayer.h), and
// each frame shows that layer and draws only the rest over it; the picture is the same as
// drawing every command. CUBBY_NO_LAYER_CACHE=1 in the environment turns the layer off.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/sdl/SdlRenderTextures.h"
#include "engine/sdl/SdlStillLayer.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/SdlTextFit.h"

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
    ~SdlRenderBackend();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    /// Clears to the list's background and draws every command (no present).
    void draw(const DrawList& list);
    /// Frees what the last frames no longer use; half a second after a scene was loaded, every
    /// picture and text it has not drawn in the last quarter second, and the atlas pages left
    /// sparse.
    void endFrame();
    /// Frames after a scene is loaded at which what it has not drawn is freed.
    static constexpr int kSceneSettleFrames = 30;

    SdlRenderTextures& textures() { return textures_; }
    SdlTextCache& texts() { return texts_; }
    /// Geometry calls made by the last draw() (benchmarks).
    int lastDrawCalls() const { return drawCalls_; }
    /// Output pixels the last draw() filled or blended (clears, the layer, every picture, shape
    /// and text, and the layer's own drawing when it was made again), and that in screens (the
    /// letterboxed picture's pixels).
    double lastPixels() const { return pixels_; }
    double lastScreens() const { return screenPixels_ > 0 ? pixels_ / screenPixels_ : 0; }
    /// Commands the last draw() drew live (all of them when the layer was not used).
    int lastLiveCommands() const { return liveCommands_; }
    /// Textures made so far (every one the drawing makes: atlas pages, big pictures and texts,
    /// the still layer); steady play makes none.
    static uint64_t texturesMade() { return texturesCreated(); }
    /// Bytes of the pictures the drawing holds: atlas pages, pictures' own textures, pixels kept
    /// to refill the atlas, and the still layer (4 a pixel; benchmarks).
    size_t pictureBytes();
    /// Times the still layer was drawn.
    int layersMade() const { return layersMade_; }
    /// Turns the still layer on or off (on by default where render targets work).
    void setLayerCache(bool on);
    bool layerCache() const { return layerOn_; }

    /// The graphics driver lost the render targets' pixels (SDL_RENDER_TARGETS_RESET: the still
    /// layer and the atlas pages, which hold pictures and texts) or every texture (`device`,
    /// SDL_RENDER_DEVICE_RESET): what was in them is made again, never shown stale.
    void renderReset(bool device);
    /// Resets handled so far.
    int resets() const { return resets_; }
    /// Paints every render target (the still layer, the atlas pages) magenta, as a driver that
    /// lost them may leave them: the window test shows that a reset draws none of it.
    void spoilTargets();

  private:
    /// Whether the letterboxed picture fills the whole window (no bars to clear).
    bool viewportFillsOutput() const;
    /// Whether the command is an opaque picture drawn upright over the whole logical screen.
    bool coversScreen(const DrawCommand& c, float scale);
    static float shoelace(const Vec2* points, size_t n);
    /// A scene was loaded: the pictures and texts of the one before it are freed.
    void sceneLoaded();
    /// Where a text lands (logical pixels) and its layout; false when it shows nothing.
    bool textPlace(const DrawCommand& c, float scale, const SdlTextCache::Layout*& t, Rect& at);
    /// Each command's bounds and whether it draws anything, for the still layer's plan.
    void measure(const std::vector<DrawCommand>& commands, float scale);
    bool makeLayer(const DrawList& list, float sx, float sy, float scale, int w, int h);
    void command(const DrawCommand& c, float scale);
    void clearTo(Color bg, float pixels);
    void quad(const DrawCommand& c, float scale);
    void polygon(const DrawCommand& c);
    /// Whether the quad in vertices_ shows `texture` pixel for texel (upright, on whole pixels
    /// and texels, as many of each).
    bool pixelForTexel(SDL_Texture* texture) const;
    /// Samples the texture at its nearest texel when drawn pixel for texel, else smoothly.
    void sampleExactly(SDL_Texture* texture, bool exact);
    void text(const DrawCommand& c, float scale);
    void clip(const DrawCommand& c);

    SDL_Renderer* renderer_;
    SdlRenderTextures textures_;
    SDL_Texture* lastTexture_ = nullptr;
    SdlTextCache texts_;
    SdlTextFit fit_;  // says once of each text that does not fit its box
    bool clipped_ = false;
    Rect clip_;
    int drawCalls_ = 0;
    double pixels_ = 0;
    float pixelScale_ = 1, screenPixels_ = 0;
    int liveCommands_ = 0;
    int layersMade_ = 0;
    int resets_ = 0;
    bool layerOn_ = true;
    SdlStillLayer still_;
    std::vector<Rect> bounds_;
    std::vector<char> visible_;
    SDL_Texture* layer_ = nullptr;
    int layerW_ = 0, layerH_ = 0;
    int sceneListener_ = -1;
    int framesSinceScene_ = -1;  // -1: no scene loaded since the last release
};

}  // namespace cubby::sdl
