// Loads pictures for Assets::load<Sprite>: reads the size of an SVG (the root element's width and
// height, or its viewBox) or a PNG (its IHDR chunk) without any window library, so headless runs
// place and size sprites exactly as the window does. A missing or broken picture logs one line
// naming the file and the fix, and loads as a placeholder sprite (drawn as a checker) so the
// scene still loads and shows where the picture belongs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace cubby {

class SpriteLoader {
  public:
    /// The largest picture the game decodes: 4096 pixels a side and 16 megapixels (64 MB of
    /// pixels). The game's art is far smaller; a header claiming more is damage or an attack.
    static constexpr uint32_t kMaxSide = 4096;
    static constexpr uint64_t kMaxPixels = 16u * 1024u * 1024u;
    /// The largest number an SVG may hold anywhere (coordinates, lengths, percentages,
    /// transforms). Far larger values overflow float inside the rasteriser, which then reads
    /// outside its gradient tables.
    static constexpr double kMaxSvgNumber = 1e6;

    /// False (and why, naming the number) when a number in the SVG text is beyond
    /// kMaxSvgNumber. Comments are skipped; names and colours ("#1e9999") are not numbers.
    static bool svgNumbersInRange(const std::string& svgText, std::string& error);
    /// The pixel size of an SVG document's root element; false (and why) when there is none.
    static bool svgSize(const std::string& svgText, float& width, float& height,
                        std::string& error);
    /// The pixel size in a PNG file's header; false (and why) when it is not a PNG or is larger
    /// than kMaxSide or kMaxPixels.
    static bool pngSize(const std::string& bytes, float& width, float& height, std::string& error);
    /// Loads the picture at a content path (never null: a placeholder when it can't).
    static std::shared_ptr<Sprite> load(const std::string& contentPath);
    /// A fresh placeholder sprite (one world unit square) for `contentPath`.
    static std::shared_ptr<Sprite> placeholder(const std::string& contentPath);
    /// Makes sure the loader is registered with Assets (it registers itself at start-up; tests
    /// that clear the registry call this again).
    static void registerWithAssets();
};

}  // namespace cubby
