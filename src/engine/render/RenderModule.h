// Builds the frame's DrawList: the main camera's background, then every registered Drawable in
// sorted order (see Drawable.h). It keeps the last list so that headless runs and tests can see
// what would have been drawn; the window backend executes the same list. It is one of the
// engine's fixed list of modules (EngineModules.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace cubby {

class RenderModule : public EngineModule {
  public:
    /// The game's render module (registered with the Engine on first use).
    static RenderModule& get();

    /// Draw `d` every frame from now on (no effect if already registered).
    static void addDrawable(Drawable* d);
    /// Stop drawing `d` (no effect if not registered).
    static void removeDrawable(Drawable* d);

    /// Builds the list from the current scene; the Engine calls this after lateUpdate.
    void render() override;
    /// The list built by the last render().
    const DrawList& lastDrawList() const { return list_; }
    /// How many drawables are registered (diagnostics).
    size_t drawableCount() const { return drawables_.size(); }
    /// Builds a list now, outside the frame (tests, screenshots of a paused game).
    const DrawList& rebuild() {
        render();
        return list_;
    }

  private:
    RenderModule() = default;
    struct Entry {
        Drawable* drawable;
        uint64_t seq;
        // The sort keys, read once a frame.
        int layer = 0;
        float order = 0, depth = 0;
    };
    /// Puts sorted_ in drawing order: only the entries whose keys moved are moved.
    void sortDrawables();

    std::vector<Entry> drawables_;
    /// Last frame's drawing order; taken again from drawables_ when one joins or leaves.
    std::vector<Entry> sorted_;
    bool membersChanged_ = true;
    DrawList list_;
    std::vector<Drawable*> removedWhileDrawing_;
    bool drawing_ = false;
    uint64_t nextSeq_ = 0;
    /// Used when the scene has no camera: at the origin, the default size.
    Camera fallbackCamera_;
};

}  // namespace cubby
