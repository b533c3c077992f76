// The WAV reader on any bytes: decoding never reads outside the file, keeps samples in [-1, 1],
// parsing from a short head of the file agrees with parsing the whole file, and the streaming
// reader (the microphone's) reads from a file what the decoder reads from memory.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/WavCodec.h"
#include "engine/audio/WavStream.h"

using cubby::audio::WavCodec;

namespace {
std::string file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    file = "/tmp/cubby-fuzz-wav-" + std::to_string(::getpid()) + ".wav";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    WavCodec::Layout whole = WavCodec::parse(bytes, size);
    if (whole.needMore) std::abort();  // the whole file is there: nothing more to read
    if (whole.error.empty()) {
        if (whole.dataOffset + whole.dataBytes > size) std::abort();
        if (whole.dataBytes % static_cast<uint64_t>(whole.frameBytes()) != 0) std::abort();
    }
    // The reader's way with files: a head, and more of it while the header asks for more.
    for (size_t head : {size_t{12}, size_t{44}, size_t{200}}) {
        if (head >= size) break;
        WavCodec::Layout part = WavCodec::parse(bytes.first(head), size);
        if (part.needMore) continue;
        if (part.error != whole.error || part.dataOffset != whole.dataOffset ||
            part.dataBytes != whole.dataBytes || part.channels != whole.channels)
            std::abort();
    }
    WavCodec::Decoded d = WavCodec::decode(bytes);
    for (float s : d.samples)
        if (!(s >= -1.0f && s <= 1.0f)) std::abort();

    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    cubby::audio::WavStream stream;
    std::string why;
    const bool opened = stream.open(file, why);
    // A file whose header ends past the first 64 KB is refused by the file readers only.
    if (size <= WavCodec::kMaxHeaderBytes && opened != (d.error.empty() && !d.samples.empty()))
        std::abort();
    if (stream.frames() > 0) {
        const auto frames = static_cast<size_t>(stream.frames());
        std::vector<float> mono(frames + 3);
        if (!stream.readMono(0, mono.size(), mono.data(), why)) std::abort();
        for (size_t f = 0; f < frames; ++f) {
            float sum = 0;
            for (int c = 0; c < d.channels; ++c) sum += d.samples[f * d.channels + c];
            if (mono[f] != sum / static_cast<float>(d.channels)) std::abort();
        }
        for (size_t f = frames; f < mono.size(); ++f)
            if (mono[f] != 0.0f) std::abort();  // past the end: silence
    }
    return 0;
}
