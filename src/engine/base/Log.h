// The engine's diagnostic log. Lines go to stderr and are kept in a small ring so that the script
// runner's "print log" and the developer overlay can show what was said. There are no levels:
// the game writes plain sentences that name the object and the fix.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cubby {

class Log {
  public:
    /// Writes one line.
    static void line(std::string_view text);
    /// A developer's trace ("Speed=24", "got sound"): kept for "print log" and the overlay
    /// like any line, but on stderr only with --verbose, never on a player's console.
    static void debug(std::string_view text);
    /// Echo the developer's traces to stderr too (--verbose).
    static void setVerbose(bool verbose);
    /// Lines written since the last call (the script runner's "print log").
    static std::vector<std::string> takeNew();
    /// The last lines written, oldest first, at most `count`.
    static std::vector<std::string> recent(size_t count);
    /// Stop echoing to stderr (tests that expect errors keep their output quiet).
    static void setEcho(bool echo);
};

/// Short form for Log::line.
inline void logLine(std::string_view text) {
    Log::line(text);
}

}  // namespace cubby
