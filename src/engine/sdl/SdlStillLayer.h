// Which of a frame's draw commands are still: the bookkeeping behind the window's cached layer
// (SdlRenderBackend). Every command gets a signature of everything that decides its pixels
// (kind, corners, picture and its part, raster size, colour, text, font, box, clip); a command
// whose signature was in the list for kStillFrames frames in a row is still. A still command
// that overlaps a moving one drawn before it must stay above it, so it is drawn live too; the
// rest of the still ones, in their order, make the layer. The layer is drawn once into a render
// target and that target is shown each frame with the live commands over it; because no layer
// command overlaps a live one drawn before it, the picture is the same as drawing every command
// in order. The layer is made again only when its set of commands (or the output's size) has
// changed and then held for kSettleFrames frames; in between every command is drawn live.
// Nothing here allocates once the vectors have grown to a scene's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace cubby {
struct DrawCommand;
}

namespace cubby::sdl {

class SdlStillLayer {
  public:
    /// Frames a command must stay the same before it joins the layer.
    static constexpr int kStillFrames = 10;
    /// Frames a new set of layer commands must hold before the layer is made again.
    static constexpr int kSettleFrames = 3;

    enum class Use {
        None,    // draw every command live this frame
        Reuse,   // show the layer as it is, then the live commands
        Remake,  // draw the layer's commands into it first
    };

    /// The signature of one command (everything that decides its pixels).
    static uint64_t signature(const DrawCommand& c);
    /// Whether two rectangles share any area.
    static bool overlap(const Rect& a, const Rect& b);

    /// Looks at a frame: `bounds[i]` is where command i may draw (logical pixels), `visible[i]`
    /// whether it draws anything at all; `outputKey` sums up everything outside the commands
    /// that the layer's pixels depend on (background colour, sizes, scale).
    Use plan(const std::vector<DrawCommand>& commands, const std::vector<Rect>& bounds,
             const std::vector<char>& visible, uint64_t outputKey);
    /// Whether command i of the planned frame is in the layer.
    bool inLayer(size_t i) const { return i < inLayer_.size() && inLayer_[i]; }
    /// The layer was made for the planned frame's commands.
    void made() { madeKey_ = key_; }
    /// Forget the layer (its texture was lost or resized).
    void invalidate() { madeKey_ = 0; }
    size_t layerCommands() const { return layerCount_; }

  private:
    std::vector<uint64_t> signatures_;
    std::vector<int> ages_;
    std::vector<std::pair<uint64_t, int>> previous_;  // last frame's (signature, age), sorted
    std::vector<std::pair<uint64_t, size_t>> current_;
    std::vector<char> inLayer_;
    std::vector<size_t> live_;
    uint64_t key_ = 0, madeKey_ = 0, pendingKey_ = 0;
    int pendingFrames_ = 0;
    size_t layerCount_ = 0;
};

}  // namespace cubby::sdl
