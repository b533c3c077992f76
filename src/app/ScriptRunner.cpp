/*
 * Runs a script line by line and turns failures into exit codes. run() cleans each line and passes
 * it to runLine(), which splits it with tokenize() and hands the words to execute(). fail() throws
 * a RunError, which runLine() catches, prints and returns as a code, and the first non-zero code
 * ends run(). Game time passes in frames(), which calls gather() after each frame to move new logs
 * and sounds into the two buffers.
 */
#include "app/ScriptRunner.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace cubby {
namespace {

// Not derived from std::exception, so a handler for that type does not catch it.
struct RunError {
    int code;
    std::string message;
};

}  // namespace

ScriptRunner::ScriptRunner(RunnerHooks hooks, std::ostream& out, std::ostream& err)
    : hooks_(std::move(hooks)), out_(out), err_(err) {}

// A word counts as begun once a quote opens, even if nothing follows: a "b c"d "" gives three
// words, a, b cd and an empty one. error is written only on failure, so it must come in empty.
std::vector<std::string> ScriptRunner::tokenize(const std::string& line, std::string& error) {
    std::vector<std::string> words;
    std::string cur;
    bool inQuotes = false, have = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuotes) {
            // A backslash escapes only a quote or another backslash; before any other character it
            // stays in the word, so "a\n" keeps both the backslash and the n.
            if (c == '"')
                inQuotes = false;
            else if (c == '\\' && i + 1 < line.size() &&
                     (line[i + 1] == '"' || line[i + 1] == '\\'))
                cur += line[++i];
            else
                cur += c;
        } else if (c == '"') {
            inQuotes = true;
            have = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (have) words.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (inQuotes) error = "a double quote is not closed";
    if (have) words.push_back(cur);
    return words;
}

void ScriptRunner::fail(const std::string& message, int code) {
    throw RunError{code, message};
}

int ScriptRunner::run(std::istream& script, const std::string& name) {
    std::string text;
    int n = 0;
    while (std::getline(script, text)) {
        ++n;
        // A file saved on another system: the byte-order mark and the carriage returns of
        // CRLF line ends are not part of the script.
        if (n == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        int code = runLine(text, n);
        if (code != 0) {
            err_ << name << ":" << n << ": stopped (exit " << code << ")\n";
            return code;
        }
    }
    // getline ends the loop at the end of the input and on a read error alike; bad() tells the two
    // apart.
    if (script.bad()) {
        err_ << name << ": reading the script failed after line " << n << "\n";
        return 2;
    }
    return 0;
}

int ScriptRunner::runLine(const std::string& text, int lineNumber) {
    line_ = lineNumber;
    // Blank lines (spaces, tabs, a stray carriage return) and comments do nothing.
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos || text[first] == '#') return 0;
    std::string tokError;
    auto words = tokenize(text, tokError);
    try {
        // Raised inside the try so that a quoting error is reported like a failed command.
        if (!tokError.empty()) fail(tokError);
        execute(words);
    } catch (const RunError& e) {
        err_ << "line " << lineNumber << ": " << e.message << "\n";
        out_.flush();
        return e.code;
    }
    return 0;
}

GameObject* ScriptRunner::object(const std::string& path) {
    GameObject* g = World::get().findByPath(path);
    if (!g || g->isDestroyed()) fail("no object at \"" + path + "\"");
    return g;
}

void ScriptRunner::gather() {
    for (auto& l : Log::takeNew()) logBuffer_.push_back(std::move(l));
    if (hooks_.takeSounds)
        for (auto& s : hooks_.takeSounds()) soundBuffer_.push_back(std::move(s));
    // A long run that never prints keeps only the newest lines, so a soak does not grow.
    for (auto* buf : {&logBuffer_, &soundBuffer_})
        if (buf->size() > kKeptLines) {
            // Cutting to half the limit keeps the costly erase rare: 20001 lines drop the oldest
            // 10001 and keep 10000.
            size_t drop = buf->size() - kKeptLines / 2;
            buf->erase(buf->begin(), buf->begin() + static_cast<long>(drop));
            (buf == &logBuffer_ ? droppedLog_ : droppedSounds_) += drop;
        }
}

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n && !Application::quitRequested(); ++i) {
        hooks_.stepFrame();
        gather();
    }
}

Vec2 ScriptRunner::screenPointOf(GameObject* g) {
    Vec2 p;
    // A target whose pointerCenter() returns false is passed over and the search goes on; the
    // camera serves only when no target gives a point.
    for (auto& c : g->components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->pointerCenter(p)) return p;
    Camera* cam = Camera::main();
    if (!cam)
        fail("\"" + g->path() +
             "\" has nothing to press and there is no camera to find it on screen");
    Vec3 s = cam->worldToScreenPoint(g->transform.position());
    return {s.x, s.y};
}

}  // namespace cubby
