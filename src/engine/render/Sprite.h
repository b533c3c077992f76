// A picture from content: an SVG (rasterised by the window backend at the size it is shown, once
// per size) or a PNG. Its size in pixels is read from the file itself (SpriteLoader), so headless
// runs know it too; 100 pixels make one world unit unless the content says otherwise.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace cubby {

class Sprite {
  public:
    std::string path;           // content path
    float width = 0;            // pixels
    float height = 0;           // pixels
    Vec2 pivot = {0.5f, 0.5f};  // 0..1 from the lower-left corner
    float pixelsPerUnit = 100;
    /// Stands in for a picture that is missing or broken: the backend draws a magenta-and-white
    /// checker instead of reading `path`.
    bool placeholder = false;

    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
    bool isSvg() const { return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0; }
};

}  // namespace cubby
