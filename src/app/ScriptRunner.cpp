#include "app/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/content/Registry.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Inspect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Gui.h"

namespace cubby {
namespace {

struct RunError {
    int code;
    std::string message;
};

bool parseNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == 0;
}

bool sameValue(const std::string& a, const std::string& b) {
    if (a == b) return true;
    double x, y;
    if (parseNumber(a, x) && parseNumber(b, y)) return std::fabs(x - y) <= 1e-6 * std::max(1.0, std::fabs(y));
    return false;
}

std::string join(const std::vector<std::string>& w, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to && i < w.size(); ++i) s += (i > from ? " " : "") + w[i];
    return s;
}

std::string quoted(const std::string& s) { return s.find(' ') == std::string::npos ? s : "\"" + s + "\""; }

}  // namespace

ScriptRunner::ScriptRunner(RunnerHooks hooks, std::ostream& out, std::ostream& err)
    : hooks_(std::move(hooks)), out_(out), err_(err) {}

std::vector<std::string> ScriptRunner::tokenize(const std::string& line, std::string& error) {
    std::vector<std::string> words;
    std::string cur;
    bool inQuotes = false, have = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuotes) {
            if (c == '"') inQuotes = false;
            else if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) cur += line[++i];
            else cur += c;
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

void ScriptRunner::fail(const std::string& message, int code) { throw RunError{code, message}; }

int ScriptRunner::run(std::istream& script, const std::string& name) {
    std::string text;
    int n = 0;
    while (std::getline(script, text)) {
        ++n;
        int code = runLine(text, n);
        if (code != 0) {
            err_ << name << ":" << n << ": stopped (exit " << code << ")\n";
            return code;
        }
    }
    return 0;
}

int ScriptRunner::runLine(const std::string& text, int lineNumber) {
    line_ = lineNumber;
    std::string first;
    for (char c : text)
        if (c != ' ' && c != '\t') {
            first = c;
            break;
        }
    if (first.empty() || first == "#") return 0;
    std::string tokError;
    auto words = tokenize(text, tokError);
    try {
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
    if (!g) fail("no object at \"" + path + "\"");
    return g;
}

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n && !Application::quitRequested(); ++i) {
        hooks_.stepFrame();
        for (auto& l : Log::takeNew()) logBuffer_.push_back(std::move(l));
        if (hooks_.takeSounds)
            for (auto& s : hooks_.takeSounds()) soundBuffer_.push_back(std::move(s));
    }
}

void ScriptRunner::pointerAt(GameObject* g, bool down) {
    Vec2 p;
    bool found = false;
    for (auto& c : g->components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->pointerCenter(p)) {
            found = true;
            break;
        }
    if (!found) {
        Camera* cam = Camera::main();
        if (!cam) fail("\"" + g->path() + "\" has nothing to press and there is no camera to find it on screen");
        Vec3 s = cam->worldToScreenPoint(g->transform.position());
        p = {s.x, s.y};
    }
    if (down) Input::pointerDown(p);
    else Input::pointerUp(p);
}

std::string ScriptRunner::query(const std::vector<std::string>& w, size_t i, std::string& label) {
    auto need = [&](size_t n, const char* usage) {
        if (w.size() < i + n) fail(std::string("usage: ") + usage);
    };
    need(1, "print store|scene|text|texts|active|anim|sounds|log|field|static ...");
    const std::string& what = w[i];
    if (what == "store") {
        need(2, "print store KEY");
        label = "store " + w[i + 1];
        Store& s = PlayerPrefs::current();
        if (!s.hasKey(w[i + 1])) return "<absent>";
        for (auto& [k, v] : s.entries())
            if (k == w[i + 1]) return v;
        return "<absent>";
    }
    if (what == "scene") {
        label = "scene";
        return SceneManager::get().activeSceneName();
    }
    if (what == "text") {
        need(2, "print text PATH");
        label = "text " + quoted(w[i + 1]);
        GameObject* g = object(w[i + 1]);
        for (auto& c : g->components())
            if (auto* t = dynamic_cast<TextSource*>(c.get())) return t->displayedText();
        fail("\"" + w[i + 1] + "\" shows no text");
    }
    if (what == "active") {
        need(2, "print active PATH");
        label = "active " + quoted(w[i + 1]);
        return object(w[i + 1])->activeInHierarchy() ? "true" : "false";
    }
    if (what == "anim") {
        need(2, "print anim PATH");
        label = "anim " + quoted(w[i + 1]);
        GameObject* g = object(w[i + 1]);
        for (auto& c : g->components())
            if (auto* a = dynamic_cast<AnimationStateSource*>(c.get())) {
                std::string s = a->playingState();
                return s.empty() ? "<none>" : s;
            }
        fail("\"" + w[i + 1] + "\" has no animation player");
    }
    if (what == "field") {
        need(3, "print field PATH COMPONENT.FIELD");
        label = "field " + quoted(w[i + 1]) + " " + w[i + 2];
        GameObject* g = object(w[i + 1]);
        auto dot = w[i + 2].find('.');
        if (dot == std::string::npos) fail("write the field as COMPONENT.FIELD");
        std::string comp = w[i + 2].substr(0, dot), field = w[i + 2].substr(dot + 1);
        Component* c = g->getComponent(comp);
        if (!c) fail("\"" + w[i + 1] + "\" has no component " + comp);
        const FieldInfo* f = c->typeInfo() ? c->typeInfo()->field(field) : nullptr;
        if (!f) fail(comp + " has no registered field \"" + field + "\"");
        return f->print(c);
    }
    if (what == "static") {
        need(2, "print static CLASS.FIELD");
        label = "static " + w[i + 1];
        auto dot = w[i + 1].find('.');
        if (dot == std::string::npos) fail("write the static as CLASS.FIELD");
        const TypeInfo* t = Registry::get().find(w[i + 1].substr(0, dot));
        if (!t) fail("no registered class " + w[i + 1].substr(0, dot));
        const StaticInfo* s = t->staticField(w[i + 1].substr(dot + 1));
        if (!s) fail(t->name + " has no registered static \"" + w[i + 1].substr(dot + 1) + "\"");
        return s->print();
    }
    fail("cannot print \"" + what + "\"");
}

void ScriptRunner::execute(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    auto need = [&](size_t n, const char* usage) {
        if (w.size() < n) fail(std::string("usage: ") + usage);
    };
    auto number = [&](const std::string& s) {
        double v;
        if (!parseNumber(s, v)) fail("\"" + s + "\" is not a number");
        return v;
    };
    if (cmd == "scene") {
        need(2, "scene NAME");
        if (!SceneManager::get().loadSceneNow(w[1])) {
            for (auto& l : Log::takeNew()) logBuffer_.push_back(l);
            fail("could not load the scene \"" + w[1] + "\"");
        }
        started_ = true;
        return;
    }
    // Store commands work before the first scene (to set up a saved state).
    if (cmd == "store") {
        need(2, "store set KEY N | store setstr KEY TEXT | store delete KEY | store clear");
        if (w[1] == "set") {
            need(4, "store set KEY N");
            double v = number(w[3]);
            PlayerPrefs::SetInt(w[2], static_cast<int>(v));
        } else if (w[1] == "setstr") {
            need(4, "store setstr KEY TEXT");
            PlayerPrefs::SetString(w[2], join(w, 3, w.size()));
        } else if (w[1] == "delete") {
            need(3, "store delete KEY");
            PlayerPrefs::DeleteKey(w[2]);
        } else if (w[1] == "clear") {
            PlayerPrefs::DeleteAll();
        } else {
            fail("unknown store command \"" + w[1] + "\"");
        }
        return;
    }
    if (cmd == "print" && w.size() >= 2 && w[1] == "store") {
        std::string label;
        std::string v = query(w, 1, label);
        out_ << label << "=" << v << "\n";
        return;
    }
    static const char* const kCommands[] = {"wait", "frames", "tap", "press", "release", "drag", "hold", "back",
                                            "tilt", "mic", "pause", "resume", "print", "call", "expect", "screenshot",
                                            "gui"};
    bool known = false;
    for (const char* k : kCommands) known = known || cmd == k;
    if (!known) fail("unknown command \"" + cmd + "\"");
    if (!started_) fail("no scene is running yet: start the script with \"scene NAME\"");

    if (cmd == "wait") {
        need(2, "wait SECONDS");
        double s = number(w[1]);
        frames(static_cast<int>(std::ceil(s * 60.0 - 1e-6)));
    } else if (cmd == "frames") {
        need(2, "frames N");
        frames(static_cast<int>(number(w[1])));
    } else if (cmd == "tap") {
        need(2, "tap PATH");
        GameObject* g = object(w[1]);
        pointerAt(g, true);
        frames(1);
        pointerAt(g, false);
        frames(1);
    } else if (cmd == "press") {
        need(2, "press PATH");
        pointerAt(object(w[1]), true);
        frames(1);
    } else if (cmd == "release") {
        Input::pointerUp(Input::mousePosition());
        frames(1);
    } else if (cmd == "hold") {
        need(3, "hold PATH SECONDS");
        GameObject* g = object(w[1]);
        double s = number(w[2]);
        pointerAt(g, true);
        frames(std::max(1, static_cast<int>(std::ceil(s * 60.0 - 1e-6))));
        pointerAt(g, false);
        frames(1);
    } else if (cmd == "drag") {
        need(3, "drag PATH PATH [SECONDS]");
        GameObject* a = object(w[1]);
        GameObject* b = object(w[2]);
        double s = w.size() > 3 ? number(w[3]) : 0.25;
        pointerAt(a, true);
        frames(1);
        Vec2 from = Input::mousePosition();
        // Find where b is on screen by pressing nothing: compute its point the same way.
        Vec2 to;
        {
            bool found = false;
            for (auto& c : b->components())
                if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->pointerCenter(to)) found = true;
            if (!found) {
                Camera* cam = Camera::main();
                if (!cam) fail("no camera to find \"" + w[2] + "\" on screen");
                Vec3 p = cam->worldToScreenPoint(b->transform.position());
                to = {p.x, p.y};
            }
        }
        int n = std::max(1, static_cast<int>(std::ceil(s * 60.0 - 1e-6)));
        for (int i = 1; i <= n; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(n);
            Input::pointerMove(from + (to - from) * t);
            frames(1);
        }
        Input::pointerUp(to);
        frames(1);
    } else if (cmd == "back") {
        Input::keyDown(Key::Escape);
        frames(1);
        Input::keyUp(Key::Escape);
        frames(1);
    } else if (cmd == "tilt") {
        need(2, "tilt X");
        Input::setTilt(static_cast<float>(number(w[1])));
    } else if (cmd == "mic") {
        need(2, "mic FILE.wav");
        if (!hooks_.mic) fail("the microphone is not available in this build yet");
        std::string err;
        if (!hooks_.mic(w[1], err)) fail(err);
    } else if (cmd == "gui") {
        // The developer panels drawn with the immediate-mode interface have no objects to tap.
        need(3, "gui press TEXT");
        if (w[1] != "press") fail("unknown gui command \"" + w[1] + "\"; use gui press TEXT");
        std::string label = join(w, 2, w.size());
        Gui::pressNext(label);
        frames(1);
        if (Gui::pendingPresses() > 0) fail("no debug button \"" + label + "\" was drawn");
    } else if (cmd == "pause") {
        Application::setPaused(true);
    } else if (cmd == "resume") {
        Application::setPaused(false);
    } else if (cmd == "screenshot") {
        need(2, "screenshot FILE.png");
        if (!hooks_.screenshot) {
            out_ << "screenshot " << w[1] << " skipped (headless)\n";
            return;
        }
        std::string err;
        if (!hooks_.screenshot(w[1], err)) fail("screenshot failed: " + err);
    } else if (cmd == "call") {
        need(2, "call PATH COMPONENT.OPERATION [ARG...]");
        GameObject* g = object(w[1]);
        if (w.size() < 3) fail("usage: call PATH COMPONENT.OPERATION [ARG...]");
        auto dot = w[2].find('.');
        if (dot == std::string::npos) fail("write the operation as COMPONENT.OPERATION");
        std::string comp = w[2].substr(0, dot), op = w[2].substr(dot + 1);
        Component* c = g->getComponent(comp);
        if (!c) fail("\"" + w[1] + "\" has no component " + comp);
        const OpInfo* o = c->typeInfo() ? c->typeInfo()->op(op) : nullptr;
        if (!o) fail(comp + " has no registered operation \"" + op + "\"");
        std::vector<std::string> args(w.begin() + 3, w.end());
        if (static_cast<int>(args.size()) != o->arity)
            fail(comp + "." + op + " takes " + std::to_string(o->arity) + " argument(s)");
        if (!o->call(c, args)) fail("the argument of " + comp + "." + op + " does not fit its type");
        for (auto& l : Log::takeNew()) logBuffer_.push_back(std::move(l));
    } else if (cmd == "print") {
        need(2, "print WHAT ...");
        if (w[1] == "log") {
            for (auto& l : Log::takeNew()) logBuffer_.push_back(std::move(l));
            for (auto& l : logBuffer_) out_ << "log " << l << "\n";
            logBuffer_.clear();
        } else if (w[1] == "sounds") {
            if (hooks_.takeSounds)
                for (auto& s : hooks_.takeSounds()) soundBuffer_.push_back(std::move(s));
            for (auto& s : soundBuffer_) out_ << "sound " << s << "\n";
            soundBuffer_.clear();
        } else if (w[1] == "texts") {
            World::get().forEachDepthFirst([&](GameObject* g) {
                if (!g->activeInHierarchy() || g->isDestroyed()) return;
                for (auto& c : g->components())
                    if (auto* t = dynamic_cast<TextSource*>(c.get()); t && c->enabled())
                        out_ << "text " << quoted(g->path()) << "=" << t->displayedText() << "\n";
            });
        } else {
            std::string label;
            std::string v = query(w, 1, label);
            out_ << label << "=" << v << "\n";
        }
    } else if (cmd == "expect") {
        // expect WHAT ... = VALUE, or expect log|sounds contains TEXT
        need(3, "expect WHAT ... = VALUE");
        if ((w[1] == "log" || w[1] == "sounds") && w[2] == "contains") {
            for (auto& l : Log::takeNew()) logBuffer_.push_back(std::move(l));
            if (w[1] == "sounds" && hooks_.takeSounds)
                for (auto& s : hooks_.takeSounds()) soundBuffer_.push_back(std::move(s));
            std::string needle = join(w, 3, w.size());
            auto& buf = w[1] == "log" ? logBuffer_ : soundBuffer_;
            for (auto& l : buf)
                if (l.find(needle) != std::string::npos) return;
            std::string seen;
            for (auto& l : buf) seen += "\n  " + l;
            fail("expected " + w[1] + " to contain \"" + needle + "\"; it has:" + (seen.empty() ? " nothing" : seen), 1);
        }
        size_t eq = 0;
        for (size_t k = 1; k < w.size(); ++k)
            if (w[k] == "=") {
                eq = k;
                break;
            }
        if (!eq) fail("usage: expect WHAT ... = VALUE");
        std::vector<std::string> q(w.begin(), w.begin() + static_cast<long>(eq));
        std::string label;
        std::string actual = query(q, 1, label);
        std::string expected = join(w, eq + 1, w.size());
        if (!sameValue(actual, expected)) fail("expected " + label + "=" + expected + ", got " + label + "=" + actual, 1);
    }
}

}  // namespace cubby
