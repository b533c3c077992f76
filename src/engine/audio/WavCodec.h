// Reading and writing RIFF/WAVE data. Decoding accepts what the game's tools and test files
// produce: PCM with 8, 16, 24 or 32 bits, IEEE float with 32 bits (also inside
// WAVE_FORMAT_EXTENSIBLE), one or two channels. Encoding writes 16-bit PCM or 32-bit float.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace cubby::audio {

class WavCodec {
  public:
    struct Decoded {
        int channels = 0;
        int frequency = 0;
        /// Interleaved samples in [-1, 1].
        std::vector<float> samples;
        /// Empty on success, else a sentence saying what is wrong with the data.
        std::string error;
        /// A non-fatal remark (a truncated data chunk was used as far as it goes).
        std::string warning;
    };

    static Decoded decode(std::span<const uint8_t> bytes);

    /// Where the samples of a WAV file lie and how they are stored, read from its header.
    struct Layout {
        int channels = 0;
        int frequency = 0;
        int bits = 0;
        bool isFloat = false;
        /// Byte offset of the first sample from the start of the file, and the bytes of whole
        /// frames from there.
        uint64_t dataOffset = 0;
        uint64_t dataBytes = 0;
        /// Empty on success, else what is wrong (as in Decoded).
        std::string error;
        std::string warning;
        /// The header runs past `head`: read more of the file and parse again.
        bool needMore = false;

        int frameBytes() const { return bits / 8 * channels; }
        uint64_t frames() const { return frameBytes() > 0 ? dataBytes / frameBytes() : 0; }
    };

    /// Parses the header from `head`, the first bytes of a file of `fileSize` bytes: the data
    /// chunk itself need not be in `head`.
    static Layout parse(std::span<const uint8_t> head, uint64_t fileSize);

    /// Converts `count` samples stored as `layout` says to floats in [-1, 1].
    static void toFloat(const uint8_t* bytes, size_t count, const Layout& layout, float* out);
    /// Copies `count` 16-bit little-endian samples.
    static void toPcm16(const uint8_t* bytes, size_t count, int16_t* out);

    /// A complete file image. Samples are clamped to [-1, 1].
    static std::vector<uint8_t> encode(std::span<const float> interleaved, int channels,
                                       int frequency, bool asFloat);

    /// The 44-byte canonical header for `dataBytes` bytes of sample data.
    static std::vector<uint8_t> header(int channels, int frequency, bool asFloat,
                                       uint32_t dataBytes);

    /// Appends samples in the encoded form (16-bit PCM little-endian, or float).
    static void appendSamples(std::vector<uint8_t>& out, std::span<const float> interleaved,
                              bool asFloat);

    static bool readFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);

    /// The most of a file read to find its header (every chunk before the samples): a file
    /// whose samples do not start within it is refused, whatever its size.
    static constexpr size_t kMaxHeaderBytes = 64 * 1024;
    /// The most samples (all channels together) a sound keeps in memory: 2^25, about 12
    /// minutes of mono or 6 of stereo at 44100 Hz (64 MB as 16-bit, 128 MB as floats). The
    /// microphone's file is streamed instead and may be of any length.
    static constexpr uint64_t kMaxSoundSamples = uint64_t{1} << 25;
    /// kMaxSoundSamples as a phrase for messages.
    static std::string soundLimitText();

    /// Reads the header of the regular file `path` from at most kMaxHeaderBytes of it. On a
    /// fault (not a regular file, unreadable, no header there) the Layout's error says why.
    /// `fileSize` receives the file's size.
    static Layout parseFile(const std::string& path, uint64_t* fileSize = nullptr);
};

}  // namespace cubby::audio
