/*
 * Writes rasterised pictures as raw RGBA files and reads them back on later runs. load() and
 * store() derive the same path and key from the SVG hash and size, so a file is accepted only for
 * the text, size and SDL_image version it was made for. A file is a 32-byte header followed by
 * rows without padding, covered by one checksum. The first failed write sets failed_, which stops
 * further writing while load() goes on reading.
 */
#include "engine/sdl/SdlPictureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace cubby::sdl {

namespace {

// Changing the file layout means changing these bytes too, or files in the old layout would still
// pass the test in load().
constexpr char kMagic[8] = {'C', 'U', 'B', 'P', 'I', 'X', '0', '1'};

struct Header {
    char magic[8];
    uint32_t width, height;
    uint64_t key;       // the SVG text's hash with the rasteriser's version
    uint64_t checksum;  // of the pixels
};
// 8 + 4 + 4 + 8 + 8 bytes leave no padding; the struct goes to disk as raw memory, in the
// machine's own byte order.
static_assert(sizeof(Header) == 32);

/// The rasteriser's version goes into every key: another SDL_image may draw other pixels.
uint64_t rasteriserVersion() {
    const SDL_version* v = IMG_Linked_Version();
    // Version 2.6.3 packs to 0x020603; an unknown version counts as 0.
    uint32_t n = v ? (static_cast<uint32_t>(v->major) << 16 | static_cast<uint32_t>(v->minor) << 8 |
                      static_cast<uint32_t>(v->patch))
                   : 0;
    return SdlPictureCache::hash(&n, sizeof n, 0x6375626279ull);
}

uint64_t keyOf(uint64_t svgHash) {
    // Worked out once, on the first call. For a given version the XOR keeps different SVG hashes
    // different.
    static const uint64_t version = rasteriserVersion();
    return svgHash ^ (version * 0x9e3779b97f4a7c15ull);
}

// Closes the stream at the end of the scope. Code that closes it earlier must set f to null, or it
// would be closed twice.
struct File {
    FILE* f = nullptr;
    explicit File(FILE* file) : f(file) {}
    ~File() {
        if (f) std::fclose(f);
    }
};

/// Opens a file of the cache, never waiting: a pipe (or a device) put where a picture belongs
/// would block a plain fopen until something writes into it or reads from it, and the start
/// would hang on a blank window. Only a regular file is opened; `notAFile` tells when something
/// else was found there.
FILE* openRegular(const std::string& path, bool write, bool* notAFile = nullptr) {
    if (notAFile) *notAFile = false;
    int fd = write
                 ? ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644)
                 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A pipe with no reader refuses a non-blocking writer with ENXIO.
        if (notAFile && errno == ENXIO) *notAFile = true;
        return nullptr;
    }
    // The check is made on the opened descriptor, not the path, so it concerns the very file that
    // will be used.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (notAFile) *notAFile = true;
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From here fclose() on the stream closes the descriptor as well; only when fdopen() fails
    // must it be closed by hand.
    FILE* f = ::fdopen(fd, write ? "wb" : "rb");
    if (!f) ::close(fd);
    return f;
}

}  // namespace

uint64_t SdlPictureCache::hash(const void* data, size_t size, uint64_t seed) {
    // Eight bytes at a time with a multiply-and-rotate mix: a few hundred MB/s and more, enough
    // for a screen of pixels in about a millisecond.
    const auto* p = static_cast<const unsigned char*>(data);
    // The length goes into the starting state, so inputs that differ only in trailing zero bytes
    // do not start alike.
    uint64_t h = seed ^ (size * 0x9e3779b97f4a7c15ull);
    auto mix = [&h](uint64_t k) {
        k *= 0x87c37b91114253d5ull;
        k = (k << 31) | (k >> 33);
        k *= 0x4cf5ad432745937full;
        h ^= k;
        h = ((h << 27) | (h >> 37)) * 5 + 0x52dce729;
    };
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t k;
        // memcpy reads eight bytes from any address, aligned or not.
        std::memcpy(&k, p + i, 8);
        mix(k);
    }
    uint64_t tail = 0;
    // The last 0 to 7 bytes, lowest first: of 11 bytes the loop above takes 8, and the other three
    // fill bits 0 to 23. An empty tail is mixed in as zero.
    for (size_t j = 0; i + j < size; ++j) tail |= static_cast<uint64_t>(p[i + j]) << (8 * j);
    mix(tail);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

std::string SdlPictureCache::defaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::string(xdg) + "/cubby/pictures";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.cache/cubby/pictures";
    return "";
}

SdlPictureCache::SdlPictureCache(std::string folder) : folder_(std::move(folder)) {}

std::string SdlPictureCache::fileFor(uint64_t svgHash, int w, int h) const {
    char name[64];
    // At most 44 characters even for the longest int values, so the buffer cannot cut the name
    // short.
    std::snprintf(name, sizeof name, "/%016llx-%dx%d.px",
                  static_cast<unsigned long long>(keyOf(svgHash)), w, h);
    return folder_ + name;
}

void SdlPictureCache::fail(const std::string& why) {
    // Only the first failure is logged; later ones would repeat the same line.
    if (failed_) return;
    failed_ = true;
    Log::line("Pictures are not kept on disk this run: the picture cache " + folder_ + " " + why +
              "; every picture is drawn from its SVG file instead (set XDG_CACHE_HOME to a "
              "writable folder to keep them).");
}

bool SdlPictureCache::ensureFolder() {
    if (made_) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        fail("cannot be made (" + ec.message() + ")");
        return false;
    }
    made_ = true;
    return true;
}

SDL_Surface* SdlPictureCache::load(uint64_t svgHash, int w, int h) {
    // failed_ is not asked here: a folder that cannot be written may still hold pictures worth
    // reading.
    if (folder_.empty() || w <= 0 || h <= 0) return nullptr;
    std::string path = fileFor(svgHash, w, h);
    bool notAFile = false;
    File in(openRegular(path, false, &notAFile));
    if (notAFile) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        Log::line("The cached picture " + path +
                  " is not a file (a pipe or a device); it was removed and the picture is drawn "
                  "again from its SVG file.");
        return nullptr;
    }
    if (!in.f) return nullptr;
    Header head{};
    SDL_Surface* s = nullptr;
    // The order matters: the header's fields are compared only once it was read in full.
    bool ok = std::fread(&head, sizeof head, 1, in.f) == 1 &&
              std::memcmp(head.magic, kMagic, sizeof kMagic) == 0 &&
              head.width == static_cast<uint32_t>(w) && head.height == static_cast<uint32_t>(h) &&
              head.key == keyOf(svgHash);
    if (ok) s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
        const size_t row = static_cast<size_t>(w) * 4;
        auto* px = static_cast<unsigned char*>(s->pixels);
        // SDL may pad surface rows while the file's rows are packed, so one big read works only
        // when pitch and row length agree.
        if (static_cast<size_t>(s->pitch) == row) {
            ok = std::fread(px, row * static_cast<size_t>(h), 1, in.f) == 1;
        } else {
            for (int y = 0; ok && y < h; ++y)
                ok = std::fread(px + static_cast<size_t>(y) * static_cast<size_t>(s->pitch), row, 1,
                                in.f) == 1;
        }
        // Nothing may follow the pixels, and they must be the ones that were written.
        ok = ok && std::fgetc(in.f) == EOF;
        if (ok) {
            uint64_t sum = 0;
            // Each row's hash seeds the next, so the sum depends on row order and leaves padding
            // out. store() must chain the rows in the same way.
            for (int y = 0; y < h; ++y)
                sum = hash(px + static_cast<size_t>(y) * static_cast<size_t>(s->pitch), row, sum);
            ok = sum == head.checksum;
        }
    }
    if (!ok) {
        if (s) SDL_FreeSurface(s);
        std::fclose(in.f);
        in.f = nullptr;
        std::error_code ec;
        std::filesystem::remove(path, ec);
        Log::line("The cached picture " + path +
                  " was damaged; it was removed and the picture is drawn again from its SVG file.");
        return nullptr;
    }
    ++hits_;
    return s;
}

void SdlPictureCache::store(uint64_t svgHash, int w, int h, SDL_Surface* picture) {
    if (!enabled() || !picture || picture->w != w || picture->h != h) return;
    // `rgba` may be the caller's own surface, so it is freed below only when a converted copy was
    // made.
    SDL_Surface* rgba = picture->format->format == SDL_PIXELFORMAT_RGBA32
                            ? picture
                            : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    if (!ensureFolder()) {
        if (rgba != picture) SDL_FreeSurface(rgba);
        return;
    }
    const size_t row = static_cast<size_t>(w) * 4;
    const auto* px = static_cast<const unsigned char*>(rgba->pixels);
    Header head{};
    std::memcpy(head.magic, kMagic, sizeof kMagic);
    head.width = static_cast<uint32_t>(w);
    head.height = static_cast<uint32_t>(h);
    head.key = keyOf(svgHash);
    for (int y = 0; y < h; ++y)
        head.checksum = hash(px + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), row,
                             head.checksum);
    std::string path = fileFor(svgHash, w, h);
    // Process id and counter keep the temporary names of two running games, or of two calls in
    // one, apart.
    std::string temp =
        path + ".part-" + std::to_string(getpid()) + "-" + std::to_string(written_++);
    bool ok = false;
    {
        File out(openRegular(temp, true));
        if (out.f) {
            ok = std::fwrite(&head, sizeof head, 1, out.f) == 1;
            for (int y = 0; ok && y < h; ++y)
                ok = std::fwrite(px + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                                 row, 1, out.f) == 1;
            // Buffered bytes may reach the disk only at fclose(), so a full disk can show up first
            // here. It stands left of && so that it runs even after a failed write.
            ok = std::fclose(out.f) == 0 && ok;
            out.f = nullptr;
        }
    }
    if (rgba != picture) SDL_FreeSurface(rgba);
    std::error_code ec;
    // The rename comes after the stream is closed, so the real name gets only a completely written
    // file.
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        fail("cannot be written");
    }
}

bool SdlPictureCache::knownOpaque(uint64_t svgHash) const {
    if (folder_.empty()) return false;
    std::error_code ec;
    // Size 0x0 cannot clash with a picture, since load() refuses such sizes.
    return std::filesystem::is_regular_file(fileFor(svgHash, 0, 0) + ".opaque", ec);
}

// The mark is an empty file: creating it is all that is needed, as knownOpaque() looks only at
// whether it exists.
void SdlPictureCache::rememberOpaque(uint64_t svgHash) {
    if (!enabled() || !ensureFolder()) return;
    const std::string path = fileFor(svgHash, 0, 0) + ".opaque";
    bool notAFile = false;
    File out(openRegular(path, true, &notAFile));
    if (!out.f && notAFile) {
        // Something else in the mark's place: it goes, and the mark is written once more.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        out.f = openRegular(path, true);
    }
    if (!out.f) fail("cannot be written");
}

}  // namespace cubby::sdl
