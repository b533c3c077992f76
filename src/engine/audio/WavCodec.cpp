/*
 * Reads and writes WAV data. parse() walks the RIFF chunks and yields a Layout saying where the
 * samples lie and how they are stored, without touching the samples; toFloat() and toPcm16() then
 * convert them. decode() does both for a file held in memory, while parseFile() needs only the
 * head of a file on disk. In the other direction, encode() joins header() and appendSamples().
 * Failures are reported as text in an error string, not thrown.
 */
#include "engine/audio/WavCodec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/base/Files.h"

namespace cubby::audio {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t u16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// Assembled byte by byte, so neither the host's byte order nor the alignment of p matters. The
// casts come before the shifts because a top byte of 0x80 or more, shifted by 24, would not fit a
// signed int.
uint32_t u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// Scales by the size of the negative half of the range, so 16-bit -32768 gives exactly -1 and
// 32767 gives just under 1. Float input is clamped to the same range, and NaN or infinity becomes
// silence.
float decodeSample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        uint32_t raw = u32(p);
        std::memcpy(&f, &raw, sizeof f);
        return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
    }
    switch (bits) {
        case 8:  // 8-bit WAV is unsigned with its midpoint at 128
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(u16(p))) / 32768.0f;
        case 24: {
            // The three bytes go into the top of the word so that the shift back down extends the
            // sign: FF FF FF becomes 0xFFFFFF00, which is -256, and then -1.
            int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 |
                                             static_cast<uint32_t>(p[1]) << 16 |
                                             static_cast<uint32_t>(p[2]) << 24) >>
                        8;
            return static_cast<float>(v) / 8388608.0f;
        }
        default:  // 32-bit PCM
            return static_cast<float>(static_cast<double>(static_cast<int32_t>(u32(p))) /
                                      2147483648.0);
    }
}

}  // namespace

// `bytes` may be just the head of a file of `fileSize` bytes. If the walk needs bytes beyond the
// head, needMore is set and the caller must try again with a longer one; sample data need not be
// present.
WavCodec::Layout WavCodec::parse(std::span<const uint8_t> bytes, uint64_t fileSize) {
    Layout d;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        d.error = "not a RIFF/WAVE file";
        return d;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false, haveData = false;
    // 64 bits wide, so adding a 32-bit chunk size taken from the file cannot wrap round and send
    // the walk backwards.
    uint64_t pos = 12;
    while (pos + 8 <= fileSize) {
        if (pos + 8 > bytes.size()) {
            d.needMore = true;
            return d;
        }
        const uint8_t* chunk = bytes.data() + pos;
        uint32_t size = u32(chunk + 4);
        uint64_t bodyPos = pos + 8;
        uint64_t available = fileSize - bodyPos;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) {
                d.error = "its format chunk is too short";
                return d;
            }
            // Asks for up to 40 bytes, the length of the extensible form, but for no more than the
            // chunk or the file holds. A plain 16-byte chunk needs only its 16.
            uint64_t want = bodyPos + std::min<uint64_t>({size, 40, available});
            if (want > bytes.size()) {
                d.needMore = true;
                return d;
            }
            const uint8_t* f = chunk + 8;
            format = u16(f);
            channels = u16(f + 2);
            rate = u32(f + 4);
            bits = u16(f + 14);
            // An extensible chunk too short to hold the sub-format keeps 0xFFFE as its format and
            // is refused below.
            if (format == kFormatExtensible && size >= 40 && available >= 40) {
                format = u16(f + 24);  // the first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            d.dataOffset = bodyPos;
            d.dataBytes = size;
            if (d.dataBytes > available) {
                d.warning = "its data chunk is cut short; the samples present are used";
                d.dataBytes = available;
            }
            haveData = true;
            // A format chunk placed after the data is therefore not seen, and such a file is
            // refused.
            break;  // the data chunk is the last one we need
        }
        // A chunk at 12 with a 5-byte body is followed by one at 12 + 8 + 5 + 1 = 26.
        pos = bodyPos + size + (size & 1u);  // chunks are padded to even sizes
    }
    if (!haveFormat) {
        d.error = "it has no format chunk";
        return d;
    }
    if (!haveData) {
        d.error = "it has no data chunk";
        return d;
    }
    bool isFloat = format == kFormatFloat;
    if (format != kFormatPcm && !isFloat) {
        d.error = "its sample format " + std::to_string(format) +
                  " is not PCM or float; save it as 16-bit PCM";
        return d;
    }
    if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        d.error = std::to_string(bits) + "-bit " + (isFloat ? "float" : "PCM") +
                  " samples are not supported; save it as 16-bit PCM";
        return d;
    }
    if (channels != 1 && channels != 2) {
        d.error = std::to_string(channels) + " channels are not supported; use mono or stereo";
        return d;
    }
    if (rate < 1000 || rate > 192000) {
        d.error = "its sample rate " + std::to_string(rate) + " Hz is out of range";
        return d;
    }
    d.channels = channels;
    d.frequency = static_cast<int>(rate);
    d.bits = bits;
    d.isFloat = isFloat;
    // Has to follow the lines that set channels and bits, which make up the frame size. In 16-bit
    // stereo, 1003 bytes become 1000, or 250 frames.
    d.dataBytes -= d.dataBytes % static_cast<uint64_t>(d.frameBytes());  // whole frames only
    return d;
}

// `count` is in samples, not frames, and `bytes` must hold that many at the layout's width.
void WavCodec::toFloat(const uint8_t* bytes, size_t count, const Layout& layout, float* out) {
    const size_t step = static_cast<size_t>(layout.bits / 8);
    for (size_t i = 0; i < count; ++i)
        out[i] = decodeSample(bytes + i * step, layout.bits, layout.isFloat);
}

// For 16-bit PCM input only. The file's order is little-endian, so such a host can copy the block
// whole.
void WavCodec::toPcm16(const uint8_t* bytes, size_t count, int16_t* out) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, bytes, count * sizeof(int16_t));
    } else {
        for (size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>(u16(bytes + 2 * i));
    }
}

WavCodec::Decoded WavCodec::decode(std::span<const uint8_t> bytes) {
    Decoded d;
    // With the whole file given, the walk cannot run past `bytes`, so needMore needs no check
    // here.
    Layout l = parse(bytes, bytes.size());
    d.error = l.error;
    d.warning = l.warning;
    if (!d.error.empty()) return d;
    d.channels = l.channels;
    d.frequency = l.frequency;
    const size_t count = static_cast<size_t>(l.frames()) * static_cast<size_t>(l.channels);
    d.samples.resize(count);
    toFloat(bytes.data() + l.dataOffset, count, l, d.samples.data());
    return d;
}

std::vector<uint8_t> WavCodec::header(int channels, int frequency, bool asFloat,
                                      uint32_t dataBytes) {
    std::vector<uint8_t> out;
    out.reserve(44);
    uint16_t bits = asFloat ? 32 : 16;
    // Bytes per frame: 16-bit stereo gives 4, and so 176400 bytes per second at 44100 Hz.
    uint16_t blockAlign = static_cast<uint16_t>(channels * bits / 8);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 make 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, asFloat ? kFormatFloat : kFormatPcm);
    put16(out, static_cast<uint16_t>(channels));
    put32(out, static_cast<uint32_t>(frequency));
    put32(out, static_cast<uint32_t>(frequency) * blockAlign);
    put16(out, blockAlign);
    put16(out, bits);
    putTag(out, "data");
    put32(out, dataBytes);
    return out;
}

void WavCodec::appendSamples(std::vector<uint8_t>& out, std::span<const float> interleaved,
                             bool asFloat) {
    out.reserve(out.size() + interleaved.size() * (asFloat ? 4 : 2));
    for (float s : interleaved) {
        float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        if (asFloat) {
            uint32_t raw;
            std::memcpy(&raw, &c, sizeof raw);
            put32(out, raw);
        } else {
            // Symmetric rounding so that a 16-bit file read back and written again is unchanged.
            long v = std::lround(c * 32768.0f);
            // Full scale 1.0 rounds to 32768, one more than 16 bits can hold, so it is written as
            // 32767; -1.0 fits exactly.
            put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -32768L, 32767L))));
        }
    }
}

std::vector<uint8_t> WavCodec::encode(std::span<const float> interleaved, int channels,
                                      int frequency, bool asFloat) {
    uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * (asFloat ? 4 : 2));
    std::vector<uint8_t> out = header(channels, frequency, asFloat, dataBytes);
    appendSamples(out, interleaved, asFloat);
    return out;
}

bool WavCodec::readFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::string data;
    if (!readWholeFile(path, data, error)) return false;
    // Reached only after a successful read, so a failure leaves the caller's `bytes` as they were.
    bytes.assign(data.begin(), data.end());
    return true;
}

std::string WavCodec::soundLimitText() {
    return "a sound may hold at most " + std::to_string(kMaxSoundSamples) +
           " samples (about 12 minutes of mono or 6 of stereo at 44100 Hz)";
}

WavCodec::Layout WavCodec::parseFile(const std::string& path, uint64_t* fileSize) {
    // A short head first (every file the game's tools write has its samples start within it),
    // then the longest head allowed, never the whole file: a header of zeros or a chain of empty
    // chunks would otherwise be read to its end.
    Layout layout;
    std::vector<uint8_t> head;
    uint64_t size = 0;
    // Each pass reads again from offset 0, since parse() starts at the beginning every time.
    for (size_t want : {size_t{4096}, kMaxHeaderBytes}) {
        head.resize(want);
        size_t got = 0;
        std::string error;
        if (!readFileRange(path, 0, want, head.data(), got, error, &size)) {
            layout = Layout{};
            layout.error = error;
            return layout;
        }
        // Cuts off the unread tail of the buffer, whose zeros parse() would otherwise take for
        // chunks.
        head.resize(got);
        layout = parse(head, size);
        // Any final answer ends the search, a parse error included; only needMore leads to the
        // longer read.
        if (!layout.needMore) break;
    }
    if (fileSize) *fileSize = size;
    // Still unfinished after the longest head: turned into an error, so callers need to check only
    // that.
    if (layout.needMore) {
        layout = Layout{};
        layout.error = "its first " + std::to_string(kMaxHeaderBytes / 1024) +
                       " KB hold no format and data chunks; a WAV header is far shorter";
    }
    return layout;
}

}  // namespace cubby::audio
