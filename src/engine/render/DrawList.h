// What one frame draws, in the order it is drawn, as a flat list of commands in logical screen
// pixels (origin top-left, y down; 540 x 960 in portrait). World renderers and interface
// elements both add to it; the window backend (src/engine/sdl) executes it, and headless runs
// can inspect it. Nothing here knows about SDL.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace cubby {

class Sprite;

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
/// Content names of the alignments ("UpperLeft" ... "LowerRight"), for fields of this type.
std::vector<std::pair<const char*, TextAlign>> cubbyEnumNames(TextAlign);
/// How the lines of a text of several lines line up with each other.
enum class TextJustify { FromAlign, Left, Center, Right };

struct DrawCommand {
    enum class Kind {
        Quad,     // a sprite (or a flat colour when sprite is null) on four corners
        Polygon,  // a flat convex polygon (flat colour shapes)
        Text,     // a line or box of text
    };
    Kind kind = Kind::Quad;
    /// Quad: corners in order top-left, top-right, bottom-right, bottom-left of the picture.
    /// Polygon: the vertices, any count >= 3.
    std::vector<Vec2> points;
    /// The part of the picture to draw, in 0..1 picture coordinates (x right, y down); fills
    /// and flips change it.
    Rect uv = {0, 0, 1, 1};
    const Sprite* sprite = nullptr;
    /// The size in screen pixels the picture is shown at, so that it is rasterised once at that
    /// size (rounded up to a step, see the backend) rather than every frame.
    Vec2 rasterSize;
    Color color = Color::white();
    // Text
    std::string text;
    float fontSize = 24;                           // logical pixels
    TextAlign align = TextAlign::MiddleCenter;     // where the text block sits in `box`
    TextJustify justify = TextJustify::FromAlign;  // lines of a block: by default as `align`
    Rect box;                                      // the text's box, screen pixels, top-left origin
    std::string font;                              // content path of the font ("" for the default)
    /// The Drawable that added the command (set by the render module; for tests and tools).
    const void* source = nullptr;
    /// Text: the id of the object whose words these are (0 for none), named when they do not
    /// fit their box (an id, not a pointer: the list may be drawn after the object has gone).
    uint64_t ownerId = 0;
    // Clipping (interface masks): when set, nothing outside `clip` is drawn.
    bool clipped = false;
    Rect clip;

    /// Back to a fresh command, keeping the storage of its points and texts for reuse.
    void reset();
};

class DrawList {
  public:
    /// Empties the list. The commands' storage is kept for the next frame's emplace().
    void clear();
    void add(DrawCommand c) { commands_.push_back(std::move(c)); }
    /// A fresh command at the end of the list, made from the storage of an earlier frame's
    /// command when there is one, so that a frame like the one before allocates nothing.
    DrawCommand& emplace();
    const std::vector<DrawCommand>& commands() const { return commands_; }
    size_t size() const { return commands_.size(); }
    /// Marks the commands from `first` on as added by `source`.
    void stamp(size_t first, const void* source) {
        for (size_t i = first; i < commands_.size(); ++i) commands_[i].source = source;
    }
    /// The background colour the frame starts from (the main camera's).
    Color background = {0, 0, 0, 1};

  private:
    std::vector<DrawCommand> commands_;
    /// Cleared commands, the first of the last frame at the back.
    std::vector<DrawCommand> spare_;
};

}  // namespace cubby
