// Writes a WAV file a block at a time (the headless output records what it mixed). The header
// is rewritten with the final sizes on close, so a file is valid after close() or destruction.
#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace cubby::audio {

class WavWriter {
  public:
    WavWriter() = default;
    ~WavWriter() { close(); }
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// 16-bit PCM unless `asFloat`. False, with a log line, when the file cannot be created.
    bool open(const std::string& path, int channels, int frequency, bool asFloat = false);
    bool isOpen() const { return out_.is_open(); }
    /// Appends interleaved samples (clamped to [-1, 1]).
    void append(std::span<const float> interleaved);
    /// Finishes the file. False (with a log line) when any write failed: a full disk, a device
    /// that takes nothing. True when nothing was open.
    bool close();
    uint32_t framesWritten() const;

  private:
    std::ofstream out_;
    std::string path_;
    int channels_ = 1;
    int frequency_ = 44100;
    bool asFloat_ = false;
    uint32_t dataBytes_ = 0;
    bool failed_ = false;
};

}  // namespace cubby::audio
