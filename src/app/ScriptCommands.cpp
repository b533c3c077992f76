// The script runner's commands: one table of rows (words, arguments, help line, handler). The
// runner picks the row whose words start the line and whose argument count fits; the help
// (`cubby --script-help`, the list in README.md) is printed from the same rows.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/ScriptMonkey.h"
#include "app/ScriptRunner.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Inspect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cubby {

namespace {

constexpr double kMaxSeconds = 86400;  // one day of game time: enough for any soak
// The same day in frames, 86400 * 60 = 5184000, well inside an int.
constexpr int kMaxFrames = 86400 * 60;

// Takes the whole string or nothing: strtod has to stop at the terminating zero, so "12px" fails.
// The empty string is refused first, because strtod would stop on its end at once and look like a
// success. v may be changed even when the result is false.
bool parseNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == 0;
}

// Puts one space between the words from "from" up to but not including "to", whatever separated
// them before. A "to" past the end is cut to the list, and a "from" past the end gives an empty
// string.
std::string join(const std::vector<std::string>& w, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to && i < w.size(); ++i) s += (i > from ? " " : "") + w[i];
    return s;
}

// Only a space brings quotes; a quote mark already inside the text is left as it is.
std::string quoted(const std::string& s) {
    return s.find(' ') == std::string::npos ? s : "\"" + s + "\"";
}

// Cuts at any run of white space, so an empty string gives no words at all. The table relies on
// that: a row with empty args takes no arguments.
std::vector<std::string> splitWords(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Values compare piece by piece: the numbers in them within a small tolerance, the rest exactly,
// so "(1, 2.0000001, 0)" matches "(1, 2, 0)".
std::vector<std::string> pieces(const std::string& s) {
    // Each character lands in exactly one piece, in order: "(1, 2)" gives "(", "1", ", ", "2" and
    // ")".
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        const char* start = s.c_str() + i;
        char* end = nullptr;
        // The first character is tested before strtod is asked, because strtod would also skip
        // leading spaces and read words such as "inf" or "nan" as numbers.
        bool numberStart = std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' ||
                           s[i] == '+' || s[i] == '.';
        if (numberStart) std::strtod(start, &end);
        if (numberStart && end != start) {
            out.emplace_back(start, static_cast<size_t>(end - start));
            i += static_cast<size_t>(end - start);
        } else {
            size_t j = i;
            while (j < s.size() && !(std::isdigit(static_cast<unsigned char>(s[j])) ||
                                     s[j] == '-' || s[j] == '+' || s[j] == '.'))
                ++j;
            // A sign or dot that begins no number stops the loop above at once. Taking it as a
            // piece of one character keeps the outer loop moving; without this it would never end.
            if (j == i) ++j;
            out.push_back(s.substr(i, j - i));
            i = j;
        }
    }
    return out;
}

// b is the expected value and sets the tolerance: 1e-6 up to a size of 1, and in proportion above
// it, so an expected 2000 allows a difference of 0.002. The number of pieces must agree, and a
// piece that is not a number on both sides must match exactly.
bool sameValue(const std::string& a, const std::string& b) {
    if (a == b) return true;
    auto pa = pieces(a), pb = pieces(b);
    if (pa.size() != pb.size()) return false;
    for (size_t i = 0; i < pa.size(); ++i) {
        double x, y;
        if (parseNumber(pa[i], x) && parseNumber(pb[i], y)) {
            // Written as a negated <= so that a NaN difference, as between two infinities, counts
            // as unequal.
            if (!(std::fabs(x - y) <= 1e-6 * std::max(1.0, std::fabs(y)))) return false;
        } else if (pa[i] != pb[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

/// The words after a command's own words.
struct Args {
    // A reference, not a copy: the line's word list has to outlive the Args, which is why one is
    // built only for the length of a handler's call.
    const std::vector<std::string>& w;
    size_t first;
    size_t size() const { return w.size() - first; }
    // There is no bounds check. execute() and readQuery() compare the count with the row before a
    // handler runs, and a handler with an optional argument has to ask size() first.
    const std::string& operator[](size_t i) const { return w[first + i]; }
    std::string rest(size_t from) const { return join(w, first + from, w.size()); }
};

// One row of the command table. The rows give the words, arguments, help, scene rule and handler;
// table() works out the other members from the words and arguments. Rows may share their words, as
// "tap PATH" and "tap X Y" do, and are then told apart by the number of arguments.
struct ScriptCommand {
    std::string words;  // "print store"
    std::string args;   // "KEY", "[SECONDS]", "ARG..."
    std::string help;
    // When true, execute() refuses the row until a "scene" command has succeeded.
    bool needsScene = true;
    std::function<void(ScriptRunner&, const Args&)> run;

    // Counted from args: "PATH PATH [SECONDS]" gives 2 and 3, while "KEY TEXT..." gives 2 and no
    // upper limit, written as SIZE_MAX.
    size_t minArgs = 0, maxArgs = 0;
    std::vector<std::string> wordList;
};

/// A value `print` shows and `expect` checks: the label printed before "=" and the value.
struct ScriptQuery {
    std::string name;  // "store"
    // Each word here is required: readQuery() wants exactly this many and knows no optional form.
    std::string args;  // "KEY"
    std::string help;  // "-> store KEY=VALUE (or <absent>)"
    bool needsScene = true;
    // Returns the value and fills in the label. "print" joins the two with "=", and "expect" uses
    // the label in its failure message.
    std::function<std::string(ScriptRunner&, const Args&, std::string& label)> read;
};

// The handlers and their helpers, all static, working on the runner they are given. They count on
// the runner's fail() not returning: code after a failed check uses the value as good, and several
// functions end in fail() with no return. A 1 passed to fail() is the exit code for a check that
// did not hold.
struct ScriptCommands {
    using R = ScriptRunner;

    // Arguments ------------------------------------------------------------------------------
    static double number(R& r, const std::string& s, const std::string& what) {
        double v;
        // strtod accepts "inf" and "nan", so isfinite() is needed to refuse them here. "what"
        // names the argument in the message.
        if (!parseNumber(s, v) || !std::isfinite(v))
            r.fail(what + ": \"" + s + "\" is not a number");
        return v;
    }
    static double seconds(R& r, const std::string& s, const std::string& what) {
        // number() has already refused NaN and infinities, so two comparisons settle the range.
        // Both ends are allowed, and the upper one keeps secondsToFrames() within an int.
        double v = number(r, s, what);
        if (v < 0 || v > kMaxSeconds)
            r.fail(what + ": " + s + " seconds is out of range (0 to " + formatNumber(kMaxSeconds) +
                   ")");
        return v;
    }
    // Rounds up, so a short time still takes a frame: 0.01 s is 0.6 and gives 1. The 1e-6 taken
    // off first stops a product that lands a hair above a whole number from costing an extra
    // frame. 0.25 s gives 15, and 0 s gives 0.
    static int secondsToFrames(double s) { return static_cast<int>(std::ceil(s * 60.0 - 1e-6)); }
    static long long integer(R& r, const std::string& s, const std::string& what, long long lo,
                             long long hi) {
        // The text is read as a double, which holds whole numbers exactly up to 2 to the power of
        // 53; limits beyond that would not compare exactly. Forms such as "1e3" are accepted and
        // mean 1000.
        double v = number(r, s, what);
        if (v != std::floor(v) || v < static_cast<double>(lo) || v > static_cast<double>(hi))
            r.fail(what + ": " + s + " is not a whole number from " + std::to_string(lo) + " to " +
                   std::to_string(hi));
        return static_cast<long long>(v);
    }
    /// A screen point written from the top-left corner, in the engine's bottom-left pixels.
    static Vec2 screenPoint(R& r, const std::string& x, const std::string& y) {
        double px = number(r, x, "X"), py = number(r, y, "Y");
        // The edges count as on the screen, so X may equal the width and Y the height.
        double w = Screen::width(), h = Screen::height();
        if (px < 0 || px > w || py < 0 || py > h)
            r.fail("the point (" + x + ", " + y + ") is off the screen (0 .. " + formatNumber(w) +
                   ", 0 .. " + formatNumber(h) + ")");
        // Only y is turned over: on a screen 800 high, 100 from the top becomes 700 from the
        // bottom.
        return {static_cast<float>(px), static_cast<float>(h - py)};
    }
    static Component* component(R& r, GameObject* g, const std::string& path,
                                const std::string& name) {
        // Callers use the result without a null check, since a missing component ends in fail().
        Component* c = g->getComponent(name);
        if (!c) r.fail("\"" + path + "\" has no component " + name);
        return c;
    }
    static std::pair<std::string, std::string> dotted(R& r, const std::string& s,
                                                      const char* form) {
        // The first dot splits, so "A.b.c" becomes "A" and "b.c". An empty half is not refused
        // here. "form" is only the pattern shown in the message.
        auto dot = s.find('.');
        if (dot == std::string::npos)
            r.fail(std::string("write it as ") + form + ", not \"" + s + "\"");
        return {s.substr(0, dot), s.substr(dot + 1)};
    }

    // Pointer --------------------------------------------------------------------------------
    // A press keeps only a weak reference to its object across frames: when the scene switches
    // between press and release the object is gone, and the release lands where the pointer is.
    static void releaseOver(R& r, const Ref<GameObject>& g) {
        // The object's point is asked for again here, so the release lands on an object that has
        // moved since the press.
        Input::pointerUp(g ? r.screenPointOf(g.get()) : Input::mousePosition());
    }
    // At least one frame runs with the pointer down, even for 0 frames, so that the game can see
    // the press before the release. The last frame lets it handle the release.
    static void pressFor(R& r, Vec2 p, int frames) {
        Input::pointerDown(p);
        r.frames(std::max(1, frames));
        Input::pointerUp(p);
        r.frames(1);
    }
    // As pressFor(), but the place is found from the object, once for the press and again for the
    // release. No move is sent in between, even if the object travels.
    static void pressObjectFor(R& r, const std::string& path, int frames) {
        Ref<GameObject> g = r.object(path);
        Input::pointerDown(r.screenPointOf(g.get()));
        r.frames(std::max(1, frames));
        releaseOver(r, g);
        r.frames(1);
    }
    // Presses, moves in n equal steps of one frame each, and releases. The last step has i / n = 1
    // and so reaches the end point before the release. It takes n + 2 frames in all: 17 for the
    // default of 15 steps. n must be at least 1, which dragFrames() ensures.
    static void dragBetween(R& r, Vec2 from, Vec2 to, int n) {
        Input::pointerDown(from);
        r.frames(1);
        for (int i = 1; i <= n; ++i) {
            Input::pointerMove(from +
                               (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
            r.frames(1);
        }
        Input::pointerUp(to);
        r.frames(1);
    }
    // i is the place of the optional SECONDS among the arguments. The default of 0.25 s gives 15
    // frames, and 0 s is raised to 1 so that the drag has a move.
    static int dragFrames(R& r, const Args& a, size_t i) {
        double s = a.size() > i ? seconds(r, a[i], "drag SECONDS") : 0.25;
        return std::max(1, secondsToFrames(s));
    }

    // Interface boxes ------------------------------------------------------------------------
    // An element's box on the screen in logical pixels from the top left (as in a screenshot),
    // the bounds of its corners.
    static Rect screenBox(const GameObject* g) {
        auto q = RectTransform::screenCornersOf(g);
        // Smallest and largest of all four corners, so a turned element gets the upright box
        // around it.
        auto [x0, x1] = std::minmax({q[0].x, q[1].x, q[2].x, q[3].x});
        auto [y0, y1] = std::minmax({q[0].y, q[1].y, q[2].y, q[3].y});
        // The corners count y upwards, so the box's top is the screen height less the largest y.
        // On a screen 800 high, corners from y 100 to 300 give a top of 500 and a height of 200.
        return {x0, static_cast<float>(Screen::height()) - y1, x1 - x0, y1 - y0};
    }
    // Shared by "print rect" and "print textboxes", so that their boxes can be compared as text.
    static std::string boxText(Rect b) {
        return formatNumber(b.x) + " " + formatNumber(b.y) + " " + formatNumber(b.w) + " " +
               formatNumber(b.h);
    }
    // A world text's box, estimated as the interface's best fit estimates a text: its size from
    // the font's average advance, placed on the object's position by its anchor.
    static Rect worldTextBox(const TextMesh& m, const Camera& cam) {
        const Mat4 world = m.transform().worldMatrix();
        // The letter height in world units, times the object's scale, times the pixels in one
        // world unit. abs() keeps the size positive for an object mirrored by a negative scale.
        float px = m.emHeight() * std::abs(m.transform().lossyScale().y) * cam.pixelsPerWorldUnit();
        Vec2 size = Text::estimateSize(m.text, px);
        Vec2 at = cam.worldToDrawPoint(world.translation());
        // The anchor is read as a cell of a 3 by 3 grid, counted row by row. Value 4 gives column
        // 1 and row 1, so the box starts half its width left of the point and half its height
        // above it; value 0 starts at the point, and value 8 a whole size away. Reordering the
        // anchor's values would break this.
        int col = static_cast<int>(m.anchor) % 3, row = static_cast<int>(m.anchor) / 3;
        return {at.x - size.x * 0.5f * static_cast<float>(col),
                at.y - size.y * 0.5f * static_cast<float>(row), size.x, size.y};
    }
    static std::string hexColor(Color c) {
        auto byte = [](float v) {
            // Clamping first keeps each channel to two hex digits: 1.7 becomes 255. A value of 0.5
            // gives 127.5, which rounds to 128, or "80".
            return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
        };
        // Room for "#", six digits and the terminating zero. Alpha is not part of the text.
        char buf[8];
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
        return buf;
    }

    // Buffers --------------------------------------------------------------------------------
    static std::string listed(const std::vector<std::string>& lines) {
        // Each entry starts with a line break, so the list can follow straight after "it has:" in
        // a message.
        std::string seen;
        for (auto& l : lines) seen += "\n  " + l;
        return seen.empty() ? " nothing" : seen;
    }

    // The table ------------------------------------------------------------------------------
    static const std::vector<ScriptQuery>& queries();
    static const std::vector<ScriptCommand>& table();
    static std::string readQuery(R& r, const std::vector<std::string>& w, size_t at,
                                 std::string& label);
};

// Built on the first call and kept for the rest of the run. table() makes one "print" row from
// each entry, and readQuery() searches the same list for "print" and "expect", so a query added
// here works with both.
const std::vector<ScriptQuery>& ScriptCommands::queries() {
    static const std::vector<ScriptQuery> q = {
        {"store", "KEY", "-> store KEY=VALUE (or store KEY=<absent>); before the first scene too",
         false,
         [](R&, const Args& a, std::string& label) -> std::string {
             label = "store " + a[0];
             Store& s = PlayerPrefs::current();
             if (!s.hasKey(a[0])) return "<absent>";
             // The entries give each value as text, so one search serves numbers and strings
             // alike.
             for (auto& [k, v] : s.entries())
                 if (k == a[0]) return v;
             return "<absent>";
         }},
        {"scene", "", "-> scene=NAME (the active scene)", true,
         [](R&, const Args&, std::string& label) -> std::string {
             label = "scene";
             return SceneManager::get().activeSceneName();
         }},
        {"text", "PATH", "-> text PATH=VALUE (interface text or 3D text)", true,
         [](R& r, const Args& a, std::string& label) -> std::string {
             label = "text " + quoted(a[0]);
             GameObject* g = r.object(a[0]);
             // The first component that shows text answers for the object. Its enabled switch is
             // not looked at here, while "print texts" leaves disabled ones out.
             for (auto& c : g->components())
                 if (auto* t = dynamic_cast<TextSource*>(c.get())) return t->displayedText();
             r.fail("\"" + a[0] + "\" shows no text");
         }},
        {"active", "PATH", "-> active PATH=true|false (the object and all its parents active)",
         true,
         [](R& r, const Args& a, std::string& label) -> std::string {
             label = "active " + quoted(a[0]);
             return r.object(a[0])->activeInHierarchy() ? "true" : "false";
         }},
        {"enabled", "PATH COMPONENT",
         "-> enabled PATH COMPONENT=true|false (the component's own switch)", true,
         [](R& r, const Args& a, std::string& label) -> std::string {
             label = "enabled " + quoted(a[0]) + " " + a[1];
             return component(r, r.object(a[0]), a[0], a[1])->enabled() ? "true" : "false";
         }},
        {"transform", "PATH",
         "-> transform PATH=position (x, y, z) rotation (x, y, z) scale (x, y, z), in the world",
         true,
         [](R& r, const Args& a, std::string& label) -> std::string {
             label = "transform " + quoted(a[0]);
             const Transform& t = r.object(a[0])->transform;
             return "position " + toString(t.position()) + " rotation " +
                    toString(t.eulerAngles()) + " scale " + toString(t.lossyScale());
         }},
        {"rect", "PATH",
         "-> rect PATH=X Y W H (an interface element's box on the screen, logical pixels from the "
         "top left)",
         true,
         [](R& r, const Args& a, std::string& label) -> std::string {
             label = "rect " + quoted(a[0]);
             GameObject* g = r.object(a[0]);
             // Checked before screenBox(), which needs the corners of an interface element.
             if (!g->getComponent<RectTransform>()) r.fail("\"" + a[0] + "\" is not on a canvas");
             return boxText(screenBox(g));
         }},
        {"anim", "PATH", "-> anim PATH=STATE (the clip state playing, or <none>)", true,
         [](R& r, const Args& a, std::string& label) -> std::string {
             label = "anim " + quoted(a[0]);
             GameObject* g = r.object(a[0]);
             for (auto& c : g->components())
                 if (auto* s = dynamic_cast<AnimationStateSource*>(c.get())) {
                     std::string st = s->playingState();
                     return st.empty() ? "<none>" : st;
                 }
             r.fail("\"" + a[0] + "\" has no animation player");
         }},
        {"animspeed", "PATH STATE",
         "-> animspeed PATH STATE=SPEED (1 is normal; a state machine's own speed included)", true,
         [](R& r, const Args& a, std::string& label) -> std::string {
             label = "animspeed " + quoted(a[0]) + " " + quoted(a[1]);
             GameObject* g = r.object(a[0]);
             // An object with an Animation is answered from it alone: if the state is missing
             // there, the Animator below is not tried.
             if (auto* anim = g->getComponent<Animation>()) {
                 if (AnimationState* s = anim->findState(a[1])) return formatNumber(s->speed);
                 r.fail("the clip player of \"" + a[0] + "\" has no state \"" + a[1] + "\"");
             }
             if (auto* m = g->getComponent<Animator>(); m && m->controller) {
                 // Layers are searched in order and the first one that knows the state wins. The
                 // state's speed is multiplied by the player's: 1.5 in a player running at 2
                 // prints 3.
                 for (int layer = 0; layer < m->layerCount(); ++layer) {
                     int i = m->controller->stateIndex(layer, a[1]);
                     if (i >= 0)
                         return formatNumber(m->controller->layers[layer].states[i].speed *
                                             m->speed);
                 }
                 r.fail("the state machine of \"" + a[0] + "\" has no state \"" + a[1] + "\"");
             }
             r.fail("\"" + a[0] + "\" has no animation player");
         }},
        {"field", "PATH COMPONENT.FIELD",
         "-> field PATH COMPONENT.FIELD=VALUE (a registered field)", true,
         [](R& r, const Args& a, std::string& label) -> std::string {
             label = "field " + quoted(a[0]) + " " + a[1];
             GameObject* g = r.object(a[0]);
             auto [comp, field] = dotted(r, a[1], "COMPONENT.FIELD");
             Component* c = component(r, g, a[0], comp);
             // A component with no type information is treated as one without the field, so both
             // end in the same message.
             const FieldInfo* f = c->typeInfo() ? c->typeInfo()->field(field) : nullptr;
             if (!f) r.fail(comp + " has no registered field \"" + field + "\"");
             return f->print(c);
         }},
        {"static", "CLASS.FIELD", "-> static CLASS.FIELD=VALUE (a registered static)", true,
         [](R& r, const Args& a, std::string& label) -> std::string {
             label = "static " + a[0];
             auto [cls, field] = dotted(r, a[0], "CLASS.FIELD");
             const TypeInfo* t = Registry::get().find(cls);
             if (!t) r.fail("no registered class " + cls);
             const StaticInfo* s = t->staticField(field);
             if (!s) r.fail(t->name + " has no registered static \"" + field + "\"");
             return s->print();
         }},
    };
    return q;
}

// w is the whole line and "at" the place of the query's name in it; w[0], "print" or "expect", is
// used only in the messages. The query's arguments are all the words after its name, so the caller
// has to cut off anything that follows them, as "expect" does with its "= VALUE".
std::string ScriptCommands::readQuery(R& r, const std::vector<std::string>& w, size_t at,
                                      std::string& label) {
    for (const ScriptQuery& q : queries()) {
        if (q.name != w[at]) continue;
        size_t want = splitWords(q.args).size();
        if (w.size() - at - 1 != want)
            r.fail("usage: " + w[0] + " " + q.name + (q.args.empty() ? "" : " " + q.args));
        // execute() cannot make this check for "expect": that row is open before the first scene,
        // so that store values can be tested there, and the rule depends on the query it names.
        if (q.needsScene && !r.started_)
            r.fail("no scene is running yet: start the script with \"scene NAME\"");
        return q.read(r, Args{w, at + 1}, label);
    }
    r.fail("cannot " + w[0] + " \"" + w[at] + "\"");
}

// Built once, on the first call: the rows below, then one "print" row per query, then the
// remaining rows, and last the word lists and argument counts for all of them. The help prints the
// rows in this order. Where two rows had the same words and both took the same number of
// arguments, the first would win.
const std::vector<ScriptCommand>& ScriptCommands::table() {
    static const std::vector<ScriptCommand> rows = [] {
        std::vector<ScriptCommand> t = {
            {"scene", "NAME", "load a scene as the game would (its own start-up runs)", false,
             [](R& r, const Args& a) {
                 if (!SceneManager::get().loadSceneNow(a[0])) {
                     // Takes in the sounds and log lines of the failed load before the failure is
                     // raised.
                     r.gather();
                     r.fail("could not load the scene \"" + a[0] + "\"");
                 }
                 // Set only after a load that worked. From here on the rows that need a scene may
                 // run.
                 r.started_ = true;
             }},
            {"wait", "SECONDS", "advance game time by that many 1/60 s frames (up to a day)", true,
             [](R& r, const Args& a) { r.frames(secondsToFrames(seconds(r, a[0], "wait"))); }},
            {"frames", "N", "advance N frames", true,
             [](R& r, const Args& a) {
                 r.frames(static_cast<int>(integer(r, a[0], "frames", 0, kMaxFrames)));
             }},
            {"tap", "PATH", "press and release over the object (button, collider or its centre)",
             true, [](R& r, const Args& a) { pressObjectFor(r, a[0], 1); }},
            {"tap", "X Y", "press and release at a screen point (logical pixels from the top left)",
             true, [](R& r, const Args& a) { pressFor(r, screenPoint(r, a[0], a[1]), 1); }},
            {"press", "PATH", "press over the object and keep the finger down (one frame)", true,
             [](R& r, const Args& a) {
                 // No release follows: the pointer stays down through the next commands, so "move"
                 // can drag and "release" or "leave" can end the press.
                 Input::pointerDown(r.screenPointOf(r.object(a[0])));
                 r.frames(1);
             }},
            {"press", "X Y", "press at a screen point and keep the finger down (one frame)", true,
             [](R& r, const Args& a) {
                 Input::pointerDown(screenPoint(r, a[0], a[1]));
                 r.frames(1);
             }},
            {"move", "X Y", "move the finger to a screen point (a drag while pressed; one frame)",
             true,
             [](R& r, const Args& a) {
                 Input::pointerMove(screenPoint(r, a[0], a[1]));
                 r.frames(1);
             }},
            {"release", "", "lift the finger where it is (one frame)", true,
             [](R& r, const Args&) {
                 // Lifts the pointer at its last known place, so that ending a press does not also
                 // move it.
                 Input::pointerUp(Input::mousePosition());
                 r.frames(1);
             }},
            {"leave", "",
             "the pointer leaves the window or the window loses focus: a held press ends "
             "without a click (one frame)",
             true,
             [](R& r, const Args&) {
                 // A cancel instead of a pointerUp(), which could count as a click on whatever is
                 // under the pointer.
                 Input::pointerCancel();
                 r.frames(1);
             }},
            {"await", "FILE SECONDS",
             "run frames until the file exists (something outside the game, such as a window "
             "test driving the real pointer, has reached a step); exit 1 if it has not after "
             "that many seconds",
             true,
             [](R& r, const Args& a) {
                 int limit = secondsToFrames(seconds(r, a[1], "await"));
                 for (int i = 0; i < limit; ++i) {
                     // The file is looked for before each frame, so one that is already there
                     // costs no frame. With the error code, a path that cannot be looked up counts
                     // as not there yet instead of throwing.
                     std::error_code ec;
                     if (std::filesystem::exists(a[0], ec)) return;
                     r.frames(1);
                 }
                 r.fail("await: " + a[0] + " did not appear in " + a[1] + " s", 1);
             }},
            {"hold", "PATH SECONDS", "press over the object for that long, then release", true,
             [](R& r, const Args& a) {
                 pressObjectFor(r, a[0], secondsToFrames(seconds(r, a[1], "hold")));
             }},
            {"drag", "PATH PATH [SECONDS]",
             "press the first object, slide to the second (default 0.25 s), release", true,
             [](R& r, const Args& a) {
                 // Both points are found before the press, so the drag heads for where the second
                 // object was at the start, even if it moves meanwhile.
                 Vec2 from = r.screenPointOf(r.object(a[0]));
                 Vec2 to = r.screenPointOf(r.object(a[1]));
                 dragBetween(r, from, to, dragFrames(r, a, 2));
             }},
            {"drag", "X1 Y1 X2 Y2 [SECONDS]", "the same between two screen points", true,
             [](R& r, const Args& a) {
                 // This form takes four or five arguments and the one with paths two or three, so
                 // the count alone picks the right row.
                 Vec2 from = screenPoint(r, a[0], a[1]), to = screenPoint(r, a[2], a[3]);
                 dragBetween(r, from, to, dragFrames(r, a, 4));
             }},
            {"back", "", "the device back key", true,
             [](R& r, const Args&) {
                 // A frame runs between key down and key up, so the game sees the key held for one
                 // frame, and another lets it see the key come up.
                 Input::keyDown(Key::Escape);
                 r.frames(1);
                 Input::keyUp(Key::Escape);
                 r.frames(1);
             }},
            {"tilt", "X", "accelerometer x (-1 .. 1) from now on", true,
             [](R& r, const Args& a) {
                 double x = number(r, a[0], "tilt");
                 if (x < -1 || x > 1) r.fail("tilt: " + a[0] + " is out of range (-1 to 1)");
                 // No frame runs here: the new tilt is there for the frames of later commands and
                 // stays until the next "tilt".
                 Input::setTilt(static_cast<float>(x));
             }},
            {"mic", "FILE.wav", "the microphone hears this file from now on, then silence", true,
             [](R& r, const Args& a) {
                 // A mode that cannot feed the microphone leaves this hook empty. Unlike
                 // "screenshot", that is a failure and not a skip, because the rest of the script
                 // would depend on the sound.
                 if (!r.hooks_.mic) r.fail("the microphone cannot be fed from a file in this mode");
                 std::string err;
                 if (!r.hooks_.mic(a[0], err)) r.fail(err);
             }},
            {"pause", "", "the app goes to the background", true,
             [](R&, const Args&) { Application::setPaused(true); }},
            {"resume", "", "the app comes back", true,
             [](R&, const Args&) { Application::setPaused(false); }},
            {"monkey", "SECONDS [SEED]",
             "random presses, drags, holds and back keys over the whole screen, in every scene it "
             "reaches (seed 1 unless given); prints a summary; exit 1 if MyCoins goes below 0",
             true,
             [](R& r, const Args& a) {
                 double s = seconds(r, a[0], "monkey");
                 // The seed's upper limit, 2 to the power of 53, is the range in which integer()
                 // reads whole numbers exactly. A larger seed could silently become its neighbour,
                 // and the run could not be repeated.
                 uint64_t seed =
                     a.size() > 1
                         ? static_cast<uint64_t>(integer(r, a[1], "monkey SEED", 0, 1LL << 53))
                         : 1;
                 Vec2 screen{static_cast<float>(Screen::width()),
                             static_cast<float>(Screen::height())};
                 // The monkey advances the game only through this function, so its frames go
                 // through the runner like those of any other command.
                 ScriptMonkey monkey(seed, screen, [&r](int n) { r.frames(n); });
                 MonkeyReport rep = monkey.play(secondsToFrames(s));
                 r.out_ << rep.summary(s, seed) << std::endl;  // a soak shows its progress
                 // A frame number below 0 means the coins never went negative. The summary above
                 // is printed first, so a failing run still shows it.
                 if (rep.negativeAtFrame >= 0)
                     r.fail("MyCoins went below 0 (" + std::to_string(rep.lowestCoins) +
                                ") on frame " + std::to_string(rep.negativeAtFrame) +
                                " of the monkey",
                            1);
             }},
            {"store set", "KEY N", "store a whole number (-2147483648 .. 2147483647)", false,
             [](R& r, const Args& a) {
                 // The limits are those of int, so the cast cannot change the value.
                 PlayerPrefs::SetInt(
                     a[0], static_cast<int>(integer(r, a[1], "store set", INT_MIN, INT_MAX)));
             }},
            {"store setstr", "KEY TEXT...", "store a text (the rest of the line)", false,
             [](R&, const Args& a) { PlayerPrefs::SetString(a[0], a.rest(1)); }},
            {"store delete", "KEY", "remove a key", false,
             [](R&, const Args& a) { PlayerPrefs::DeleteKey(a[0]); }},
            {"store clear", "", "remove every key", false,
             [](R&, const Args&) { PlayerPrefs::DeleteAll(); }},
        };
        for (const ScriptQuery& q : queries()) {
            const ScriptQuery* qp = &q;
            t.push_back(
                {"print " + q.name, q.args, q.help, q.needsScene, [qp](R& r, const Args& a) {
                     std::string label;
                     // Word 0 is "print" and word 1 the query's name. The value is read before
                     // anything is written, so a query that fails leaves no half line in the
                     // output.
                     std::string v = readQuery(r, a.w, 1, label);
                     r.out_ << label << "=" << v << "\n";
                 }});
        }
        // Kept apart from the first list so that these rows come after the generated "print" rows
        // in the help.
        std::vector<ScriptCommand> more = {
            {"print texts", "",
             "-> a \"text PATH=VALUE\" line for every text shown in the loaded scenes", true,
             [](R& r, const Args&) {
                 World::get().forEachDepthFirst([&](GameObject* g) {
                     // An object marked as destroyed can still turn up in the walk, so it is
                     // skipped along with the inactive ones.
                     if (!g->activeInHierarchy() || g->isDestroyed()) return;
                     for (auto& c : g->components())
                         if (auto* t = dynamic_cast<TextSource*>(c.get()); t && c->enabled())
                             r.out_ << "text " << quoted(g->path()) << "=" << t->displayedText()
                                    << "\n";
                 });
             }},
            {"print textboxes", "",
             "-> a \"textbox PATH=X Y W H #RRGGBB A NW NH\" line for every text shown: its box "
             "as print rect (a world text's estimated from its size), its colour and alpha as "
             "drawn, and the size its lines need (estimated as best fit does)",
             true,
             [](R& r, const Args&) {
                 auto line = [&](GameObject* g, Rect box, Color c, Vec2 need) {
                     // Text that is fully transparent, or whose box is under one pixel in either
                     // direction, cannot be seen and gets no line.
                     if (c.a > 0 && box.w >= 1 && box.h >= 1)
                         r.out_ << "textbox " << quoted(g->path()) << "=" << boxText(box) << " "
                                << hexColor(c) << " " << formatNumber(c.a) << " "
                                << formatNumber(need.x) << " " << formatNumber(need.y) << "\n";
                 };
                 World::get().forEachDepthFirst([&](GameObject* g) {
                     if (!g->activeInHierarchy() || g->isDestroyed()) return;
                     auto* t = g->getComponent<Text>();
                     auto* rt = g->getComponent<RectTransform>();
                     // Only a text with a RectTransform has a box of its own to measure. Disabled
                     // and empty texts show nothing.
                     if (t && t->enabled() && !t->text.empty() && rt) {
                         Rect box = screenBox(g), own = rt->rect();
                         float size = static_cast<float>(t->shownFontSize());
                         Vec2 need = Text::estimateSize(t->text, size, own.w);
                         // The needed size is estimated in the element's own units, while the box
                         // is in screen pixels. The ratio of the widths converts it: an element
                         // 200 wide that is drawn 100 wide gives 0.5. An own width of 0 would
                         // divide by zero, so 1 is used.
                         float scale = own.w > 0 ? box.w / own.w : 1;
                         line(g, box, t->drawnColor(CanvasGroup::alphaAt(g)), need * scale);
                     }
                     auto* m = g->getComponent<TextMesh>();
                     Camera* cam = Camera::main();
                     // Without a main camera a world text has no place on the screen, so it is
                     // left out.
                     if (m && m->enabled() && !m->text.empty() && cam) {
                         Rect box = worldTextBox(*m, *cam);
                         // The box is already an estimate of the text's size, so the same figures
                         // serve as the size needed.
                         line(g, box, m->color, {box.w, box.h});
                     }
                 });
                 // The development panel's labels, which the window draws in white.
                 for (const GuiItem& item : Gui::items())
                     if (item.kind == GuiItem::Kind::Label && !item.text.empty())
                         r.out_ << "textbox " << quoted("gui:" + item.text) << "="
                                << boxText(item.rect) << " #ffffff 1 " << formatNumber(item.rect.w)
                                << " " << formatNumber(item.rect.h) << "\n";
             }},
            {"print sounds", "",
             "-> a \"sound CLIP\" line per clip started since the last print sounds", true,
             [](R& r, const Args&) {
                 // Collects what has started up to now, prints it and empties the buffer. That
                 // emptying is what "since the last print sounds" means for the two "expect" rows
                 // on sounds as well.
                 r.gather();
                 // Dropped clips are older than the kept ones, so their count comes first.
                 if (r.droppedSounds_)
                     r.out_ << "sound (" << r.droppedSounds_ << " earlier clips not kept)\n";
                 for (auto& s : r.soundBuffer_) r.out_ << "sound " << s << "\n";
                 r.soundBuffer_.clear();
                 r.droppedSounds_ = 0;
             }},
            {"print log", "", "-> a \"log TEXT\" line per diagnostic line since the last print log",
             true,
             [](R& r, const Args&) {
                 // Works as "print sounds" does, with a buffer and a count of its own: printing
                 // the log leaves the sounds in place, and the other way round.
                 r.gather();
                 if (r.droppedLog_)
                     r.out_ << "log (" << r.droppedLog_ << " earlier lines not kept)\n";
                 for (auto& l : r.logBuffer_) r.out_ << "log " << l << "\n";
                 r.logBuffer_.clear();
                 r.droppedLog_ = 0;
             }},
            {"call", "PATH COMPONENT.OPERATION [ARG...]",
             "run a registered operation, as a button or event would", true,
             [](R& r, const Args& a) {
                 GameObject* g = r.object(a[0]);
                 auto [comp, op] = dotted(r, a[1], "COMPONENT.OPERATION");
                 Component* c = component(r, g, a[0], comp);
                 const OpInfo* o = c->typeInfo() ? c->typeInfo()->op(op) : nullptr;
                 if (!o) r.fail(comp + " has no registered operation \"" + op + "\"");
                 // The operation's own arguments start after PATH and COMPONENT.OPERATION, hence
                 // the 2. In "call Door Door.Open 3", first is 1, so the copy starts at word 3 and
                 // holds just "3".
                 std::vector<std::string> args(a.w.begin() + static_cast<long>(a.first) + 2,
                                               a.w.end());
                 // The count is checked before the call, so that a wrong number and a value of the
                 // wrong type get different messages.
                 if (static_cast<int>(args.size()) != o->arity)
                     r.fail(comp + "." + op + " takes " + std::to_string(o->arity) +
                            " argument(s)");
                 if (!o->call(c, args))
                     r.fail("the argument of " + comp + "." + op + " does not fit its type");
                 // The operation runs at once, with no frame of its own, so its sounds and log
                 // lines are taken in here.
                 r.gather();
             }},
            {"expect", "WHAT... = VALUE",
             "what print shows for WHAT must be VALUE (numbers within 1e-6), else exit 1 with both "
             "shown",
             false,
             [](R& r, const Args& a) {
                 // Finds the first "=" that stands as a word of its own; a later one belongs to
                 // the value. In "expect store Coins = 5" it is word 3, so the query is "expect
                 // store Coins" and the value "5".
                 size_t eq = 0;
                 for (size_t k = 1; k < a.w.size(); ++k)
                     if (a.w[k] == "=") {
                         eq = k;
                         break;
                     }
                 // Covers two mistakes: 0 means no "=" was found, and 1 means it follows "expect"
                 // directly, with nothing to look up.
                 if (eq < 2) r.fail("usage: expect WHAT ... = VALUE");
                 std::vector<std::string> q(a.w.begin(), a.w.begin() + static_cast<long>(eq));
                 std::string label;
                 std::string actual = readQuery(r, q, 1, label);
                 // Nothing after the "=" gives an empty text, which matches a value that is empty.
                 std::string expected = join(a.w, eq + 1, a.w.size());
                 if (!sameValue(actual, expected))
                     r.fail("expected " + label + "=" + expected + ", got " + label + "=" + actual,
                            1);
             }},
            {"expect log contains", "TEXT...",
             "a diagnostic line since the last print log holds TEXT", true,
             [](R& r, const Args& a) {
                 // Takes in the newest lines but does not empty the buffer, so several checks can
                 // look at the same lines. The search is for plain text, case included, anywhere
                 // in a line.
                 r.gather();
                 std::string needle = a.rest(0);
                 for (auto& l : r.logBuffer_)
                     if (l.find(needle) != std::string::npos) return;
                 r.fail(
                     "expected log to contain \"" + needle + "\"; it has:" + listed(r.logBuffer_),
                     1);
             }},
            {"expect sounds contains", "CLIP...",
             "a clip started since the last print sounds has CLIP in its name", true,
             [](R& r, const Args& a) {
                 // As for the log: the clips stay in the buffer until "print sounds" empties it.
                 r.gather();
                 std::string needle = a.rest(0);
                 for (auto& l : r.soundBuffer_)
                     if (l.find(needle) != std::string::npos) return;
                 r.fail("expected sounds to contain \"" + needle +
                            "\"; it has:" + listed(r.soundBuffer_),
                        1);
             }},
            {"expect no sounds", "", "no clip started since the last print sounds", true,
             [](R& r, const Args&) {
                 r.gather();
                 if (!r.soundBuffer_.empty())
                     r.fail("expected no sounds; these started:" + listed(r.soundBuffer_), 1);
             }},
            {"expect absent", "PATH", "no object at PATH (gone, or never there)", true,
             [](R& r, const Args& a) {
                 // Looks the path up directly, since here a missing object is the good outcome.
                 // One that is found but already destroyed counts as gone.
                 GameObject* g = World::get().findByPath(a[0]);
                 if (g && !g->isDestroyed())
                     r.fail("expected no object at \"" + a[0] + "\", found " + quoted(g->path()),
                            1);
             }},
            {"gui press", "TEXT...",
             "press the developer panel's button with that text (one frame)", true,
             [](R& r, const Args& a) {
                 std::string label = a.rest(0);
                 // The press waits until a button with this text is drawn. One frame gives the
                 // panel the chance to draw it, and a press still pending after that means no such
                 // button came up.
                 Gui::pressNext(label);
                 r.frames(1);
                 if (Gui::pendingPresses() > 0)
                     r.fail("no debug button \"" + label + "\" was drawn");
             }},
            {"screenshot", "FILE.png", "window mode only (skipped with a note when headless)", true,
             [](R& r, const Args& a) {
                 // A run without this hook prints a note and goes on, so the same script can be
                 // used with and without a window.
                 if (!r.hooks_.screenshot) {
                     r.out_ << "screenshot " << a[0] << " skipped (headless)\n";
                     return;
                 }
                 std::string err;
                 if (!r.hooks_.screenshot(a[0], err)) r.fail("screenshot failed: " + err);
             }},
            {"render-reset", "targets|device",
             "window mode only: the graphics driver loses its render targets or its whole device, "
             "their pixels spoilt (tests)",
             true,
             [](R& r, const Args& a) {
                 // Checked before the hook, so a misspelt word fails in a headless run too instead
                 // of being skipped.
                 if (a[0] != "targets" && a[0] != "device")
                     r.fail("render-reset takes targets or device, not \"" + a[0] + "\"");
                 if (!r.hooks_.renderReset) {
                     r.out_ << "render-reset " << a[0] << " skipped (headless)\n";
                     return;
                 }
                 std::string err;
                 if (!r.hooks_.renderReset(a[0] == "device", err))
                     r.fail("render-reset failed: " + err);
             }},
        };
        for (auto& m : more) t.push_back(std::move(m));
        // Fills in what execute() matches on. An argument that starts with "[" is optional and
        // does not raise the minimum.
        for (ScriptCommand& c : t) {
            c.wordList = splitWords(c.words);
            for (const std::string& arg : splitWords(c.args)) {
                if (arg.ends_with("...")) {
                    if (arg.front() != '[') ++c.minArgs;
                    c.maxArgs = SIZE_MAX;
                } else {
                    if (arg.front() != '[') ++c.minArgs;
                    // An unlimited row stays unlimited: adding 1 to SIZE_MAX would wrap to 0. In
                    // "WHAT... = VALUE" the "=" and VALUE come after the open part and raise only
                    // the minimum, to 3.
                    if (c.maxArgs != SIZE_MAX) ++c.maxArgs;
                }
            }
        }
        return t;
    }();
    return rows;
}

// Runs exactly one row or ends in fail(). The first pass finds the longest command words that
// start the line; the second tries only rows with those words and picks by the number of
// arguments. The line must hold at least one word, since w[0] is read when nothing matches.
void ScriptRunner::execute(const std::vector<std::string>& w) {
    const auto& table = ScriptCommands::table();
    // The rows whose words start the line, the longest first.
    size_t longest = 0;
    // The longest match has to win because "expect" is a command itself: "expect log contains X"
    // matches it with one word and its own row with three. There is no way back to the shorter row
    // if the arguments then do not fit.
    for (const ScriptCommand& c : table)
        if (c.wordList.size() <= w.size() &&
            std::equal(c.wordList.begin(), c.wordList.end(), w.begin()))
            longest = std::max(longest, c.wordList.size());
    // Each "print" row has at least two words, so "print" alone or with an unknown name matches
    // none and gets a message of its own.
    if (longest == 0 && w[0] == "print") {
        if (w.size() < 2) fail("usage: print WHAT ... (cubby --script-help lists what)");
        fail("cannot print \"" + w[1] + "\" (cubby --script-help lists what)");
    }
    if (longest == 0) fail("unknown command \"" + w[0] + "\" (cubby --script-help lists them)");
    // Gathers the forms whose words match but whose count does not. "tap" on its own ends with
    // "usage: tap PATH | tap X Y".
    std::string usages;
    for (const ScriptCommand& c : table) {
        if (c.wordList.size() != longest ||
            !std::equal(c.wordList.begin(), c.wordList.end(), w.begin()))
            continue;
        size_t n = w.size() - longest;
        if (n < c.minArgs || n > c.maxArgs) {
            usages +=
                (usages.empty() ? "" : " | ") + c.words + (c.args.empty() ? "" : " " + c.args);
            continue;
        }
        // Checked only once the count fits, so a wrongly written command gets its usage first.
        if (c.needsScene && !started_)
            fail("no scene is running yet: start the script with \"scene NAME\"");
        c.run(*this, Args{w, longest});
        return;
    }
    fail("usage: " + usages);
}

// Prints the rows of the table in their order, so a new command shows up here without further
// work.
std::string ScriptRunner::help() {
    // Two columns, the help wrapped to 100 characters under its own column.
    constexpr size_t kWidth = 32, kLine = 100;
    std::string out;
    for (const ScriptCommand& c : ScriptCommands::table()) {
        std::string head = c.words + (c.args.empty() ? "" : " " + c.args);
        std::string line = head;
        // Two spaces must fit between the head and the help column, so a head of up to 30
        // characters shares its line with the help. A longer one gets a line to itself, and the
        // help starts on the next.
        if (head.size() + 2 > kWidth) {
            out += line + "\n";
            line.clear();
        }
        line.resize(kWidth, ' ');
        size_t lineStart = line.size();
        for (const std::string& word : splitWords(c.help)) {
            // The 1 counts the space before the word. The first word after the head is never
            // wrapped, however long, because the line has not yet grown past lineStart; otherwise
            // an empty line would be printed.
            if (line.size() > lineStart && line.size() + 1 + word.size() > kLine) {
                out += line + "\n";
                line = std::string(kWidth, ' ');
            }
            // A line that is exactly kWidth long holds no help word yet, so no space is added and
            // the column stays straight.
            if (line.size() > kWidth) line += ' ';
            line += word;
            lineStart = kWidth;
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace cubby
