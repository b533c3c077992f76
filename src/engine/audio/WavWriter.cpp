/*
 * Streams samples to disk behind a header that first declares zero data bytes. Each append
 * converts a block and adds its size to a running count, and close seeks back to write the header
 * again with that count. The second header covers the first exactly, as its length does not depend
 * on the format. A failed write is remembered until the next open and makes close return false.
 */
#include "engine/audio/WavWriter.h"

#include <vector>

#include "engine/audio/WavCodec.h"
#include "engine/base/Log.h"

namespace cubby::audio {

bool WavWriter::open(const std::string& path, int channels, int frequency, bool asFloat) {
    // Finishes a recording still in progress while its path, format and byte count are still the
    // old ones.
    close();
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        Log::line("Sound recording \"" + path +
                  "\" cannot be created; check the folder. Nothing is recorded.");
        return false;
    }
    path_ = path;
    channels_ = channels;
    frequency_ = frequency;
    asFloat_ = asFloat;
    dataBytes_ = 0;
    failed_ = false;
    std::vector<uint8_t> header = WavCodec::header(channels_, frequency_, asFloat_, 0);
    out_.write(reinterpret_cast<const char*>(header.data()),
               static_cast<std::streamsize>(header.size()));
    return true;
}

void WavWriter::append(std::span<const float> interleaved) {
    if (!out_.is_open()) return;
    std::vector<uint8_t> bytes;
    WavCodec::appendSamples(bytes, interleaved, asFloat_);
    out_.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    dataBytes_ += static_cast<uint32_t>(bytes.size());
    // The stream stays in its failed state, so every later block fails too; the flag limits this
    // to one log line.
    if (!out_ && !failed_) {
        failed_ = true;
        Log::line("Sound recording \"" + path_ +
                  "\" cannot be written (is the disk full?); the rest is lost.");
    }
}

bool WavWriter::close() {
    if (!out_.is_open()) return true;
    std::vector<uint8_t> header = WavCodec::header(channels_, frequency_, asFloat_, dataBytes_);
    out_.seekp(0);
    out_.write(reinterpret_cast<const char*>(header.data()),
               static_cast<std::streamsize>(header.size()));
    out_.close();
    // Tested after closing because buffered bytes may reach the disk only then. An earlier write
    // failure still shows here too.
    if (out_.fail()) {
        failed_ = true;
        Log::line("Sound recording \"" + path_ + "\" could not be finished.");
    }
    return !failed_;
}

uint32_t WavWriter::framesWritten() const {
    return dataBytes_ / static_cast<uint32_t>(channels_ * (asFloat_ ? 4 : 2));
}

}  // namespace cubby::audio
