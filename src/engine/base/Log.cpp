#include "engine/base/Log.h"

#include <cstdio>

namespace cubby {
namespace {
constexpr size_t kRingSize = 512;
constexpr size_t kFreshLimit = 10000;
// Both lists are slots that keep their room when a line is dropped or taken, so that a line
// written in play (a game's "Item type is 2") does not touch the heap once the slots have grown.
struct LogState {
    std::vector<std::string> ring = std::vector<std::string>(kRingSize);
    size_t ringStart = 0, ringCount = 0;
    std::vector<std::string> fresh;
    size_t freshCount = 0;
    bool echo = true;
    bool verbose = false;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void Log::debug(std::string_view text) {
    LogState& s = state();
    const bool echo = s.echo;
    s.echo = echo && s.verbose;
    line(text);
    s.echo = echo;
}

void Log::setVerbose(bool verbose) {
    state().verbose = verbose;
}

void Log::line(std::string_view text) {
    LogState& s = state();
    if (s.echo) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
    s.ring[(s.ringStart + s.ringCount) % kRingSize].assign(text);
    if (s.ringCount < kRingSize)
        ++s.ringCount;
    else
        s.ringStart = (s.ringStart + 1) % kRingSize;
    if (s.freshCount < kFreshLimit) {
        if (s.freshCount == s.fresh.size()) s.fresh.emplace_back();
        s.fresh[s.freshCount++].assign(text);
    }
}

std::vector<std::string> Log::takeNew() {
    LogState& s = state();
    std::vector<std::string> out(s.fresh.begin(),
                                 s.fresh.begin() + static_cast<long>(s.freshCount));
    s.freshCount = 0;
    return out;
}

std::vector<std::string> Log::recent(size_t count) {
    const LogState& s = state();
    size_t start = s.ringCount > count ? s.ringCount - count : 0;
    std::vector<std::string> out;
    out.reserve(s.ringCount - start);
    for (size_t i = start; i < s.ringCount; ++i)
        out.push_back(s.ring[(s.ringStart + i) % kRingSize]);
    return out;
}

void Log::setEcho(bool echo) {
    state().echo = echo;
}

}  // namespace cubby
