#include "engine/base/Log.h"

#include <cstdio>
#include <deque>

namespace cubby {
namespace {
struct LogState {
    std::deque<std::string> ring;
    std::vector<std::string> fresh;
    bool echo = true;
};
LogState& state() {
    static LogState s;
    return s;
}
constexpr size_t kRingSize = 512;
constexpr size_t kFreshLimit = 10000;
}  // namespace

void Log::line(std::string_view text) {
    LogState& s = state();
    if (s.echo) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
    s.ring.emplace_back(text);
    if (s.ring.size() > kRingSize) s.ring.pop_front();
    if (s.fresh.size() < kFreshLimit) s.fresh.emplace_back(text);
}

std::vector<std::string> Log::takeNew() {
    std::vector<std::string> out;
    out.swap(state().fresh);
    return out;
}

std::vector<std::string> Log::recent(size_t count) {
    const auto& ring = state().ring;
    size_t start = ring.size() > count ? ring.size() - count : 0;
    return {ring.begin() + static_cast<long>(start), ring.end()};
}

void Log::setEcho(bool echo) {
    state().echo = echo;
}

}  // namespace cubby
