// The libraries under SDL (ALSA, the display probes) write their own complaints straight to the
// process's error output when there is no sound card or no display: lines a player cannot act
// on, printed before the game's own clear message. While a QuietLibraries lives, that output
// goes nowhere, unless the game runs with --verbose; the game's messages are written after it
// ends and carry the library's detail only when verbose.
#pragma once

#include <string>

namespace cubby::sdl {

class QuietLibraries {
  public:
    QuietLibraries();
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

    static void setVerbose(bool on);
    static bool verbose();
    /// " (detail)" when verbose, "" otherwise: for the end of a game message.
    static std::string detail(const std::string& text);

  private:
    int saved_ = -1;
};

}  // namespace cubby::sdl
