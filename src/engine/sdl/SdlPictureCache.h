// Rasterised pictures kept on disk between runs, so that a warm start rasterises no SVG. A file
// holds one picture at one size, named after a hash of the SVG's text (so a changed file is a
// new picture) and the size; its header repeats the full key and a checksum of the pixels, so
// a damaged or cut-short file is noticed, removed and the picture rasterised again. Files are
// written under a temporary name and renamed into place, so a crash never leaves half a file
// under a real name. The folder is $XDG_CACHE_HOME/cubby/pictures (~/.cache/cubby/pictures when
// that is unset); everything in it may be deleted at any time. A folder that cannot be written
// only means no cache: one log line says so and the pictures are rasterised as before.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace cubby::sdl {

class SdlPictureCache {
  public:
    /// The folder the game uses; empty when neither XDG_CACHE_HOME nor HOME is set.
    static std::string defaultFolder();
    /// 64-bit hash of bytes (not cryptographic; it names and checks cache files).
    static uint64_t hash(const void* data, size_t size, uint64_t seed = 0);

    /// A cache in `folder` (created when first written); an empty folder is no cache at all.
    explicit SdlPictureCache(std::string folder);

    /// The picture of `svgText` rasterised at w x h (RGBA32, the caller frees it), or null when
    /// it is not cached (a damaged file is removed, with a log line naming it).
    SDL_Surface* load(uint64_t svgHash, int w, int h);
    /// Keeps the picture (any 32-bit RGBA surface) for the next runs; quietly does nothing once
    /// the folder proved unwritable.
    void store(uint64_t svgHash, int w, int h, SDL_Surface* picture);
    /// Whether the picture of this text is known to be opaque everywhere (remembered beside
    /// the pictures so that a warm start knows it before drawing), and remembering it.
    bool knownOpaque(uint64_t svgHash) const;
    void rememberOpaque(uint64_t svgHash);

    bool enabled() const { return !folder_.empty() && !failed_; }
    const std::string& folder() const { return folder_; }
    uint64_t hits() const { return hits_; }

  private:
    std::string fileFor(uint64_t svgHash, int w, int h) const;
    bool ensureFolder();
    void fail(const std::string& why);

    std::string folder_;
    bool failed_ = false;
    bool made_ = false;
    uint64_t hits_ = 0;
    uint64_t written_ = 0;
};

}  // namespace cubby::sdl
