// cubby: the game. With no options it opens the window at the splash; --headless --script runs
// the same game from a script on a fixed clock (tests, checks).
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "app/AppOptions.h"
#include "app/GameLoop.h"
#include "app/RestoreBackup.h"
#include "app/SaveCopyCommand.h"
#include "app/ScriptRunner.h"

#ifndef CUBBY_VERSION
// Used when the build does not define the version; --version then prints "cubby dev".
#define CUBBY_VERSION "dev"
#endif

namespace {

// A script must be a file that can be read: a folder opens as an empty stream and would run
// nothing, a pipe would block the game.
std::string checkScript(const std::string& path) {
    // Passing an error_code keeps status() from throwing inside the parser. It follows symbolic
    // links, so a link to a regular file is accepted.
    std::error_code ec;
    auto st = std::filesystem::status(path, ec);
    // ec also covers a path whose status cannot be read, for example below a folder without search
    // permission, so that case is reported as missing too.
    if (ec || !std::filesystem::exists(st)) return "the script " + path + " does not exist";
    if (!std::filesystem::is_regular_file(st))
        return "the script " + path + " is not a regular file";
    // To CLI11 an empty string means the value passed; any other text rejects it and becomes part
    // of the parse error that main prints.
    return {};
}

}  // namespace

// Parses the options into one AppOptions, then takes the first path that applies: script help,
// backups, save copy, and otherwise the game. The order decides what happens when several are
// given.
int main(int argc, char** argv) {
    cubby::AppOptions o;
    bool scriptHelp = false;
    CLI::App app{"Cubby's House: a bear cub to talk to, tap, wash, dress and play with."};
    app.set_version_flag("--version", std::string("cubby ") + CUBBY_VERSION);
    app.add_flag("--headless", o.headless,
                 "Run with no window and no sound device, on a fixed 60 fps clock");
    app.add_option("--script", o.script, "Run this script (see README: the script runner)")
        ->check(checkScript);
    app.add_flag("--paced", o.paced,
                 "A script in the window plays at 60 frames a second (for measuring); each "
                 "frame over 1/60 s of work is logged");
    app.add_flag("--script-help", scriptHelp, "List the script runner's commands and exit");
    app.add_option("--scene", o.scene, "Start at this scene instead of the splash (development)");
    app.add_option("--data-dir", o.dataDir,
                   "Folder of the saved game (default $XDG_DATA_HOME/cubby)");
    app.add_option("--content", o.contentDir,
                   "Content folder (default: the one built beside the program)");
    app.add_option("--seed", o.seed, "Seed of the random source, for repeatable runs");
    app.add_option("--audio-out", o.audioOut,
                   "Headless: write everything the mixer played to this WAV file");
    app.add_option("--mic", o.mic, "Headless: the microphone hears this WAV file");
    // IsMember compares exactly, capitals included: "grant" passes, "Grant" is a parse error and
    // ends with exit 2. --ads and --grown-up-gate work the same way.
    app.add_option("--permissions", o.permissions,
                   "Answer to the app's permission requests: grant, refuse or ask")
        ->check(CLI::IsMember({"grant", "refuse", "ask"}));
    app.add_flag("--verbose", o.verbose,
                 "Show the sound and display libraries' own messages and details");
    // expected(0, 1) lets the option stand without a number, and default_str supplies the text
    // parsed in that case: a bare --restore-backup reads as 0, --restore-backup 3 as 3.
    app.add_option("--restore-backup", o.restoreBackup,
                   "List the backups of the saved game, or restore backup N")
        ->expected(0, 1)
        ->default_str("0");
    app.add_option("--ads", o.ads, "Adverts: on (house adverts), off (none at all) or never-ready")
        ->check(CLI::IsMember({"on", "off", "never-ready"}));
    app.add_option("--grown-up-gate", o.grownUpGate,
                   "Ask a grown-up before an outside address opens: on or off (tests, kiosks)")
        ->check(CLI::IsMember({"on", "off"}));
    app.add_option("--language", o.language,
                   "Language of the texts (en, es, de, fr, ar; xx makes every text longer with "
                   "accents); by default the one chosen on the grown-ups' page, else the system's");
    // The returned pointer is kept so that --import-save can exclude this option; giving both is a
    // parse error.
    auto* exportSave = app.add_option("--export-save", o.exportSave,
                                      "Write a copy of the saved game to FILE and exit");
    app.add_option("--import-save", o.importSave,
                   "Read the saved game from a copy in FILE (checked first) and exit")
        ->excludes(exportSave);
    try {
        // CLI11 reports --help and --version by throwing as well. Those types derive from
        // ParseError, so their handlers must come before the general one, or asking for help would
        // print an error and return 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Every mistake on the command line is exit 2, whatever the parser's own code for it.
        std::cerr << "cubby: " << e.what() << "\n       (cubby --help lists the options)\n";
        return 2;
    }
    // Tested after the parse, so a mistake elsewhere on the line still ends with 2 instead of the
    // command list.
    if (scriptHelp) {
        std::cout << cubby::ScriptRunner::help();
        return 0;
    }
    // Comes before the save copy: with --restore-backup and --export-save together, the backup
    // command runs and no copy is made.
    if (o.restoreBackup) return cubby::runRestoreBackup(o);
    if (!o.exportSave.empty() || !o.importSave.empty()) return cubby::runSaveCopy(o);
    return cubby::runGame(o);
}
