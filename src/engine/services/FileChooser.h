// The desktop stand-in for the phone's document picker: where a grown-up saves a copy of the
// saved game and which copy they read back. In the window it asks with the desktop's own file
// dialog when one is installed (zenity or kdialog); without one, and in headless runs, it
// answers the default file, cubby-saved-game.cubbysave in ~/Documents (or the home folder).
// Tests set the answer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace cubby {

class FileChooser {
  public:
    static constexpr const char* kDefaultName = "cubby-saved-game.cubbysave";

    /// The file to write a copy to; nothing when the grown-up cancelled.
    static std::optional<std::filesystem::path> chooseSave();
    /// The copy to read back; nothing when the grown-up cancelled.
    static std::optional<std::filesystem::path> chooseOpen();
    /// ~/Documents/cubby-saved-game.cubbysave (the home folder when there is no Documents).
    static std::filesystem::path defaultFile();

    /// Ask with a desktop dialog (the window sets it; headless runs never ask).
    static inline bool dialogs = false;
    /// Answered instead of asking when set (tests).
    static inline std::optional<std::filesystem::path> answer;
};

}  // namespace cubby
