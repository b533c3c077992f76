// Runs a line-based script on the game's fixed 60 fps clock: the contract for tests and for
// anyone checking the game. Every command is one row of a table (ScriptCommands.cpp) with its
// words, its arguments, its help line and its handler; `cubby --script-help` prints the table,
// which is the list in README.md ("The script runner").
// Exit codes: 0 the script ran to its end, 1 an expect (or the monkey's coin check) failed,
// 2 a bad line (unknown command, bad argument, a path that matches nothing, a missing
// component, field or operation).
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace cubby {

class GameObject;

struct RunnerHooks {
    /// Runs one frame of 1/60 s.
    std::function<void()> stepFrame;
    /// Window mode only: writes a PNG of what is on screen.
    std::function<bool(const std::string& file, std::string& error)> screenshot;
    /// Window mode only: the graphics driver loses its render targets or its whole device.
    std::function<bool(bool device, std::string& error)> renderReset;
    /// The microphone hears this WAV file from now on.
    std::function<bool(const std::string& file, std::string& error)> mic;
    /// The clips started since the last call.
    std::function<std::vector<std::string>()> takeSounds;
};

class ScriptRunner {
  public:
    ScriptRunner(RunnerHooks hooks, std::ostream& out, std::ostream& err);
    /// Runs the whole script; returns the exit code. CRLF line ends and a UTF-8 byte-order
    /// mark read as plain lines.
    int run(std::istream& script, const std::string& name);
    /// Runs one line (tests); returns 0, 1 or 2 like run().
    int runLine(const std::string& line, int lineNumber = 1);

    static std::vector<std::string> tokenize(const std::string& line, std::string& error);
    /// The command list, one line per command, as `cubby --script-help` prints it.
    static std::string help();

  private:
    friend struct ScriptCommands;

    void execute(const std::vector<std::string>& words);
    GameObject* object(const std::string& path);
    /// Runs n frames, gathering the log and the sounds started.
    void frames(int n);
    void gather();
    /// Where a scripted press lands on the object: its first pointer target's centre, else its
    /// position seen by the main camera. The same point for tap, press, hold and drag.
    Vec2 screenPointOf(GameObject* g);
    [[noreturn]] void fail(const std::string& message, int code = 2);

    RunnerHooks hooks_;
    std::ostream& out_;
    std::ostream& err_;
    bool started_ = false;
    std::vector<std::string> logBuffer_;
    std::vector<std::string> soundBuffer_;
    static constexpr size_t kKeptLines = 20000;
    size_t droppedLog_ = 0, droppedSounds_ = 0;  // lines that fell out of the buffers unseen
    int line_ = 0;
};

}  // namespace cubby
