// What the command line asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cubby {

struct AppOptions {
    bool headless = false;
    std::string script;      // script file to run ("" for none)
    std::string scene;       // start at this scene instead of the splash
    std::string dataDir;     // where the store lives ("" for the default)
    std::string contentDir;  // content folder ("" for the built-in default)
    std::optional<uint64_t> seed;
    std::string audioOut;               // headless: write what was mixed to this WAV
    std::string mic;                    // headless: the microphone hears this WAV file
    std::string permissions = "grant";  // grant, refuse or ask
    bool paced = false;                 // a script in the window runs at 60 fps, as in play
    bool verbose = false;               // let the sound and display libraries' own messages through
    std::optional<int> restoreBackup;   // --restore-backup: 0 lists the backups, N restores one
    std::string ads = "on";             // on, off or never-ready
    std::string grownUpGate = "on";     // on or off
    std::string exportSave;             // --export-save: write a copy of the saved game here
    std::string importSave;             // --import-save: read the saved game from this copy
    std::string language;               // --language: this run's language ("" to choose)
};

}  // namespace cubby
