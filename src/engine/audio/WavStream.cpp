/*
 * Reads a WAV file's samples in blocks and mixes them down to mono floats. open parses the header
 * and keeps the path and layout only once its checks pass, so a failed open leaves the stream
 * empty. readMono then works out byte offsets from that layout and reads each block by path into
 * buffers that are reused between calls.
 */
#include "engine/audio/WavStream.h"

#include <algorithm>

#include "engine/base/Files.h"

namespace cubby::audio {

bool WavStream::open(const std::string& path, std::string& whyNot) {
    path_.clear();
    layout_ = WavCodec::Layout{};
    if (!isRegularFile(path, whyNot)) return false;
    WavCodec::Layout l = WavCodec::parseFile(path);
    if (!l.error.empty()) {
        whyNot = l.error;
        return false;
    }
    if (l.frames() == 0) {
        whyNot = "it holds no samples";
        return false;
    }
    path_ = path;
    layout_ = l;
    return true;
}

bool WavStream::readMono(int64_t first, size_t count, float* out, std::string& whyNot) {
    // Silence comes first, so frames past the end, which the loop never reaches, are already zero.
    std::fill_n(out, count, 0.0f);
    if (path_.empty() || first < 0) return !path_.empty();
    const int64_t total = frames();
    const size_t frameBytes = static_cast<size_t>(layout_.frameBytes());
    const auto channels = static_cast<size_t>(layout_.channels);
    size_t done = 0;
    while (done < count && first + static_cast<int64_t>(done) < total) {
        const int64_t at = first + static_cast<int64_t>(done);
        // At most one block per pass: 10000 frames far from the end go as 4096, 4096 and 1808.
        const size_t n = static_cast<size_t>(std::min<int64_t>(
            {static_cast<int64_t>(count - done), total - at, static_cast<int64_t>(kBlockFrames)}));
        raw_.resize(n * frameBytes);
        floats_.resize(n * channels);
        size_t got = 0;
        const uint64_t offset = layout_.dataOffset + static_cast<uint64_t>(at) * frameBytes;
        if (!readFileRange(path_, offset, raw_.size(), raw_.data(), got, whyNot)) {
            std::fill_n(out, count, 0.0f);
            return false;
        }
        if (got < raw_.size()) {
            whyNot = "the file became shorter while it was played";
            return false;
        }
        WavCodec::toFloat(raw_.data(), n * channels, layout_, floats_.data());
        for (size_t f = 0; f < n; ++f) {
            float sum = 0;
            for (size_t c = 0; c < channels; ++c) sum += floats_[f * channels + c];
            // Averaging keeps the mix within [-1, 1]: 0.5 and -0.25 give 0.125.
            out[done + f] = sum / static_cast<float>(channels);
        }
        done += n;
    }
    return true;
}

}  // namespace cubby::audio
