// The picture header checks on any bytes: an SVG's size and numbers, a PNG's IHDR. A size that
// passes is finite, positive and within the decoder's limits.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/SpriteLoader.h"

using cubby::SpriteLoader;

namespace {
void checkSize(float w, float h) {
    if (!(std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cubby::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    float w = 0, h = 0;
    if (SpriteLoader::pngSize(text, w, h, error)) {
        checkSize(w, h);
        if (w > SpriteLoader::kMaxSide || h > SpriteLoader::kMaxSide ||
            static_cast<double>(w) * h > static_cast<double>(SpriteLoader::kMaxPixels))
            std::abort();
    } else if (error.empty()) {
        std::abort();  // a refusal always says why
    }
    error.clear();
    SpriteLoader::svgNumbersInRange(text, error);
    error.clear();
    if (SpriteLoader::svgSize(text, w, h, error)) {
        checkSize(w, h);
    } else if (error.empty()) {
        std::abort();
    }
    cubby::Log::takeNew();
    return 0;
}
