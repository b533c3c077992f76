// cubby: the game. With no options it opens the window at the splash; --headless --script runs
// the same game from a script on a fixed clock (tests, checks).
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/AppOptions.h"
#include "app/HeadlessLoop.h"
#include "app/WindowLoop.h"

#ifndef CUBBY_VERSION
#define CUBBY_VERSION "dev"
#endif

int main(int argc, char** argv) {
    cubby::AppOptions o;
    CLI::App app{"Cubby's House: a bear cub to talk to, tap, wash, dress and play with."};
    app.set_version_flag("--version", std::string("cubby ") + CUBBY_VERSION);
    app.add_flag("--headless", o.headless, "Run with no window and no sound device, on a fixed 60 fps clock");
    app.add_option("--script", o.script, "Run this script (see README: the script runner)");
    app.add_option("--scene", o.scene, "Start at this scene instead of the splash (development)");
    app.add_option("--data-dir", o.dataDir, "Folder of the saved game (default $XDG_DATA_HOME/cubby)");
    app.add_option("--content", o.contentDir, "Content folder (default: the one built beside the program)");
    app.add_option("--seed", o.seed, "Seed of the random source, for repeatable runs");
    app.add_option("--audio-out", o.audioOut, "Headless: write everything the mixer played to this WAV file");
    app.add_option("--mic", o.mic, "Headless: the microphone hears this WAV file");
    app.add_option("--permissions", o.permissions, "Answer to the app's permission requests: grant, refuse or ask")
        ->check(CLI::IsMember({"grant", "refuse", "ask"}));
    CLI11_PARSE(app, argc, argv);
    if (o.headless) return cubby::runHeadless(o);
    return cubby::runWindow(o);
}
