// Runs a line-based script on the game's fixed 60 fps clock: the contract for tests and for
// anyone checking the game. See README.md ("The script runner") for the language.
// Exit codes: 0 the script ran to its end, 1 an expect failed, 2 a bad line (unknown command,
// a path that matches nothing, a missing component, field or operation).
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace cubby {

class GameObject;

struct RunnerHooks {
    /// Runs one frame of 1/60 s.
    std::function<void()> stepFrame;
    /// Window mode only: writes a PNG of what is on screen.
    std::function<bool(const std::string& file, std::string& error)> screenshot;
    /// The microphone hears this WAV file from now on.
    std::function<bool(const std::string& file, std::string& error)> mic;
    /// The clips started since the last call.
    std::function<std::vector<std::string>()> takeSounds;
};

class ScriptRunner {
public:
    ScriptRunner(RunnerHooks hooks, std::ostream& out, std::ostream& err);
    /// Runs the whole script; returns the exit code.
    int run(std::istream& script, const std::string& name);
    /// Runs one line (tests); returns 0, 1 or 2 like run().
    int runLine(const std::string& line, int lineNumber = 1);

    static std::vector<std::string> tokenize(const std::string& line, std::string& error);

private:
    struct Failure {
        int code;
        std::string message;
    };
    void execute(const std::vector<std::string>& words);
    /// The value `print` would show for these words (after "print"), without the prefix.
    std::string query(const std::vector<std::string>& words, size_t start, std::string& label);
    GameObject* object(const std::string& path);
    void frames(int n);
    void pointerAt(GameObject* g, bool down);
    [[noreturn]] void fail(const std::string& message, int code = 2);

    RunnerHooks hooks_;
    std::ostream& out_;
    std::ostream& err_;
    bool started_ = false;
    std::vector<std::string> logBuffer_;
    std::vector<std::string> soundBuffer_;
    int line_ = 0;
};

}  // namespace cubby
