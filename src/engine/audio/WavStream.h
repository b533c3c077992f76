// A WAV file read a block at a time, for a sound that may be far longer than the game keeps in
// memory (the headless microphone's file): only its header and one block are held at once, so a
// file of any size starts at once and costs a few kilobytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/WavCodec.h"

namespace cubby::audio {

class WavStream {
  public:
    /// Reads the header of `path` (a regular file only: a pipe or a folder is refused, never
    /// waited on). False, with `whyNot` saying why, when it is no WAV file this game can read.
    bool open(const std::string& path, std::string& whyNot);

    int channels() const { return layout_.channels; }
    int frequency() const { return layout_.frequency; }
    /// Length in frames (one sample per channel).
    int64_t frames() const { return static_cast<int64_t>(layout_.frames()); }
    /// A non-fatal remark about the file (its data chunk is cut short), or empty.
    const std::string& warning() const { return layout_.warning; }

    /// Reads `count` frames from frame `first`, mixed down to mono, into `out`; frames past the
    /// end read as silence. False (and silence) when the file can no longer be read.
    bool readMono(int64_t first, size_t count, float* out, std::string& whyNot);

  private:
    static constexpr size_t kBlockFrames = 4096;
    std::string path_;
    WavCodec::Layout layout_;
    std::vector<uint8_t> raw_;
    std::vector<float> floats_;
};

}  // namespace cubby::audio
