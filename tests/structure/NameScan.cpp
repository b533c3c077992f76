/*
 * Reads C++ source as plain text, collects the string literals passed to a fixed table of calls,
 * and compares them with the component registry. scanTree feeds each file to scanNames, which
 * blanks comments, works out the class around each line and records one NameUse per matching
 * literal. checkNames then takes the uses of all files together, because a routine may be started
 * in one file and stopped in another. It is a scanner, not a parser: it relies on function
 * definitions starting in the first column and on names written as single plain literals.
 */
#include "NameScan.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>

#include "engine/content/Registry.h"

namespace cubby::test {

namespace {

/// A call whose argument `arg` names something registered; `qualifier` is the class the call
/// must be written with ("SceneLink::call"), or empty for a member call.
struct Watch {
    // The bare word, without its qualifier; scanNames compares it with a whole identifier.
    std::string_view call;
    std::string_view qualifier;
    // Counted from 0. A call with too few arguments to reach it is ignored.
    int arg;
    NameKind kind;
    // When set, checkNames looks at this type and the types derived from it, whatever class the
    // call stands in.
    std::string_view fixedType = {};
    int onlyWithArgs = 0;  ///< when not 0, only calls with exactly that many arguments
};

// Each row is tried for each call, so one word can have several rows. The two startRoutine rows
// are told apart by argument count: startRoutine("Waiter") must name a registered routine, while
// startRoutine(go(), "Going") introduces a name that later stopRoutine calls may use.
const Watch kWatched[] = {
    {"invoke", "", 0, NameKind::OpNoArg},
    {"invokeRepeating", "", 0, NameKind::OpNoArg},
    {"cancelInvoke", "", 0, NameKind::Op},
    {"isInvoking", "", 0, NameKind::Op},
    {"callOperation", "", 0, NameKind::Op},
    {"sendMessage", "", 0, NameKind::Op},
    {"startRoutine", "", 0, NameKind::RoutineOp, {}, 1},
    {"startRoutine", "", 1, NameKind::RoutineDef, {}, 2},
    {"stopRoutine", "", 0, NameKind::RoutineName},
    {"isRoutineRunning", "", 0, NameKind::RoutineName},
    {"getComponent", "", 0, NameKind::Type},
    {"find", "SceneLink", 0, NameKind::Type},
    {"on", "SceneLink", 1, NameKind::Type},
    {"call", "SceneLink", 1, NameKind::Op},
    {"hasOp", "SceneLink", 1, NameKind::Op},
    {"get", "SceneLink", 1, NameKind::Field},
    {"getVec3", "SceneLink", 1, NameKind::Field},
    // The game's own wrappers that always reach one type.
    {"callVoiceLoop", "", 0, NameKind::Op, "VoiceRecognitionRepeating"},
    {"controllerOp", "", 1, NameKind::Op, "AnimationHandler"},
};

// The cast matters for bytes above 127, such as UTF-8 text in a source: a negative value passed to
// isalnum is undefined behaviour.
bool isIdent(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The text with every comment replaced by spaces (line ends kept), string literals untouched.
std::string withoutComments(const std::string& s) {
    // Works on a copy of the same length, so offsets and line numbers stay those of the original
    // text.
    std::string out = s;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"' || s[i] == '\'') {
            const char q = s[i];
            for (++i; i < s.size() && s[i] != q && s[i] != '\n'; ++i)
                if (s[i] == '\\') ++i;
        } else if (s.compare(i, 2, "//") == 0) {
            for (; i < s.size() && s[i] != '\n'; ++i) out[i] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            // A block comment that is never closed is blanked to the end of the text.
            size_t end = s.find("*/", i + 2);
            end = end == std::string::npos ? s.size() : end + 2;
            for (; i < end; ++i)
                if (s[i] != '\n') out[i] = ' ';
            // The loop above stops one past the comment and the outer loop adds one more; stepping
            // back keeps the next character from being skipped.
            --i;
        }
    }
    return out;
}

/// The arguments of the call whose '(' is at `open`, each trimmed; empty when unbalanced.
std::vector<std::string> arguments(const std::string& s, size_t open) {
    std::vector<std::string> args;
    // Depth 1 is the inside of the call's own parentheses, and only commas there separate
    // arguments. In `(go(1, 2), "Going")` the comma between 1 and 2 is at depth 2, so the result
    // is `go(1, 2)` and `"Going"`.
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open; i < s.size(); ++i) {
        const char c = s[i];
        // Brackets and commas inside a literal must not count.
        if (c == '"' || c == '\'') {
            for (++i; i < s.size() && s[i] != c; ++i)
                if (s[i] == '\\') ++i;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0) {
                args.push_back(s.substr(start, i - start));
                break;
            }
        } else if (c == ',' && depth == 1) {
            args.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    for (auto& a : args) {
        const auto b = a.find_first_not_of(" \t\r\n");
        const auto e = a.find_last_not_of(" \t\r\n");
        a = b == std::string::npos ? std::string() : a.substr(b, e - b + 1);
    }
    // `f()` yields one empty piece. Dropping it makes the count 0, which the comparison with
    // `onlyWithArgs` relies on.
    if (args.size() == 1 && args[0].empty()) args.clear();
    return args;
}

/// The text of a plain string literal argument ("Name"), or false.
bool literal(const std::string& arg, std::string& out) {
    // The length check rejects a lone quote mark, which would otherwise pass as both the first and
    // the last character.
    if (arg.size() < 2 || arg.front() != '"' || arg.back() != '"') return false;
    out = arg.substr(1, arg.size() - 2);
    // An inner quote or backslash means an escape or several literals in one expression, such as
    // `"a" + x + "b"`. Those aren't plain names, so the result is false, although `out` has been
    // written by then.
    return out.find_first_of("\"\\") == std::string::npos;
}

/// For each line, the class whose member function (or class body) it lies in, or "".
std::vector<std::string> enclosingClasses(const std::string& code) {
    // Needs the word after "::" to be followed directly by "(". In `std::string Foo::bar(` it
    // therefore skips "std" and captures "Foo".
    static const std::regex member(R"(\b(\w+)::~?\w+\s*\()");
    // Refuses a line with a semicolon, so a forward declaration doesn't change the current class.
    static const std::regex classHead(R"(^(class|struct)\s+(\w+)[^;]*$)");
    std::vector<std::string> out{""};
    std::string current;
    std::istringstream in(code);
    for (std::string line; std::getline(in, line);) {
        // The first character decides whether a line can start a definition. Indented lines,
        // braces and preprocessor lines keep the current class, and an empty line is treated as
        // indented.
        const char c0 = line.empty() ? ' ' : line[0];
        std::smatch m;
        const bool head = line.rfind("class ", 0) == 0 || line.rfind("struct ", 0) == 0;
        if (head && std::regex_search(line, m, classHead)) {
            current = m[2];
        } else if (c0 != ' ' && c0 != '\t' && c0 != '#' && c0 != '}' && c0 != '{' &&
                   line.find('(') != std::string::npos && line.rfind("namespace", 0) != 0 &&
                   line.rfind("CUBBY_COMPONENT", 0) != 0) {
            // A function defined at the start of a line: a member of its class, or free.
            current = std::regex_search(line, m, member) ? std::string(m[1]) : std::string();
        }
        // Added after the update, so the line that opens a function already counts as part of it.
        out.push_back(current);
    }
    return out;
}

// Quick filter on the word alone; scanNames checks the qualifier and argument count afterwards.
bool watchedWord(std::string_view w) {
    for (const Watch& x : kWatched)
        if (x.call == w) return true;
    return false;
}

std::string stemOf(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

}  // namespace

// Walks the text once, stopping at each whole identifier. For a watched word it looks back for a
// receiver or qualifier and forward for the argument list, then records a use for each table row
// that fits.
std::vector<NameUse> scanNames(const std::string& file, const std::string& text) {
    // Comments go first so that calls in them aren't found. String literals have to survive, since
    // they hold the names.
    const std::string s = withoutComments(text);
    const std::vector<std::string> classes = enclosingClasses(s);
    std::vector<NameUse> uses;
    int line = 1;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == '"' || c == '\'') {
            for (++i; i < s.size() && s[i] != c && s[i] != '\n'; ++i)
                if (s[i] == '\\') ++i;
            continue;
        }
        // Only the first character of an identifier starts a word, so "invoke" isn't found inside
        // a longer name.
        if (!isIdent(c) || (i > 0 && isIdent(s[i - 1]))) continue;
        size_t end = i;
        while (end < s.size() && isIdent(s[end])) ++end;
        // A view into `s`, which stays unchanged until the function returns.
        const std::string_view word(s.data() + i, end - i);
        if (!watchedWord(word)) {
            i = end - 1;
            continue;
        }
        size_t open = end;
        while (open < s.size() && (s[open] == ' ' || s[open] == '\t')) ++open;
        // What stands before the word: a member access, a class qualifier, or nothing.
        size_t before = i;
        while (before > 0 && (s[before - 1] == ' ' || s[before - 1] == '\t')) --before;
        std::string qualifier;
        // Without a receiver or qualifier the call is taken to be on the object itself.
        bool member = false, own = true;
        if (before >= 2 && s.compare(before - 2, 2, "->") == 0) {
            member = true;
            // `this->` is still the object itself. For `runner(this)->` the six characters before
            // the call are `his)->`, so that counts as another object.
            own = before >= 6 && s.compare(before - 6, 6, "this->") == 0;
        } else if (before >= 1 && s[before - 1] == '.') {
            member = true;
            own = false;
        } else if (before >= 2 && s.compare(before - 2, 2, "::") == 0) {
            size_t q = before - 2;
            while (q > 0 && isIdent(s[q - 1])) --q;
            // Takes just the identifier next to "::", so `a::SceneLink::find` also gives
            // "SceneLink".
            qualifier = s.substr(q, before - 2 - q);
            own = false;
        }
        if (open < s.size() && s[open] == '(') {
            const std::vector<std::string> args = arguments(s, open);
            for (const Watch& w : kWatched) {
                // The qualifier must match in both directions: a row without one rejects
                // `Probe::invoke(`, and a SceneLink row rejects a plain `call(`.
                if (w.call != word || w.qualifier != qualifier) continue;
                if (!w.qualifier.empty() && member) continue;
                if (w.onlyWithArgs && static_cast<int>(args.size()) != w.onlyWithArgs) continue;
                std::string name;
                // A name passed as a variable or expression can't be checked from the text and is
                // left out.
                if (w.arg >= static_cast<int>(args.size()) || !literal(args[w.arg], name)) continue;
                NameUse u;
                u.file = file;
                u.line = line;
                u.call = w.qualifier.empty()
                             ? std::string(w.call)
                             : std::string(w.qualifier) + "::" + std::string(w.call);
                u.name = name;
                u.kind = w.kind;
                u.own = own && w.qualifier.empty();
                u.ownClass = static_cast<size_t>(line) < classes.size() ? classes[line] : "";
                // Reached for free functions and for classes the registry doesn't know. The file's
                // stem is cut from the end until it names a registered type. If nothing matches,
                // ownClass ends up empty and checkNames accepts the name from any type.
                if (u.ownClass.empty() || !Registry::get().find(u.ownClass)) {
                    // A helper outside the class body: the file is named after its class
                    // ("AnimationHandlerGym.cpp" holds more of AnimationHandler).
                    std::string stem = stemOf(file);
                    while (!stem.empty() && !Registry::get().find(stem)) stem.pop_back();
                    u.ownClass = stem;
                }
                u.fixedType = std::string(w.fixedType);
                uses.push_back(std::move(u));
            }
        }
        // Moves past the word only, not its arguments, so nested calls are found too:
        // `SceneLink::call(SceneLink::find("A"), "B")` gives two uses.
        i = end - 1;
    }
    return uses;
}

// Takes .inl files along with .h and .cpp.
std::vector<NameUse> scanTree(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const auto ext = e.path().extension();
        if (e.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".inl"))
            files.push_back(e.path().string());
    }
    // Directory iteration has no fixed order; sorting keeps the order of reported problems the
    // same on each run.
    std::sort(files.begin(), files.end());
    std::vector<NameUse> uses;
    // With the folder "X/../src" the parent is "X/..", so a file in it is reported as "src/...".
    const fs::path parent = fs::path(dir).parent_path();
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto found = scanNames(fs::relative(f, parent).generic_string(), text.str());
        uses.insert(uses.end(), found.begin(), found.end());
    }
    return uses;
}

namespace {

// Levenshtein distance: the fewest insertions, deletions and substitutions that turn `a` into `b`.
// It keeps a single row of the table, and two swapped letters cost 2.
size_t distance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Holds the value from the previous row, one column to the left, which writing row[j]
        // would otherwise destroy.
        size_t diag = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] != b[j - 1])});
            diag = up;
        }
    }
    return row[b.size()];
}

/// ' (did you mean "X"?)' for the closest of `names` to `name`, when one is close.
std::string closest(const std::string& name, const std::set<std::string>& names) {
    std::string best;
    // One more than the largest distance accepted, because the comparison below is strict. Up to
    // 11 letters allow 2 edits, and 16 letters allow 4. On a tie the first name in sorted order
    // stays.
    size_t bestD = std::max<size_t>(2, name.size() / 4) + 1;
    for (const auto& n : names) {
        const size_t d = distance(name, n);
        if (d < bestD) bestD = d, best = n;
    }
    return best.empty() ? "" : " (did you mean \"" + best + "\"?)";
}

/// The types a call on `cls` may reach: the class itself and every registered type derived
/// from it (a base's code can name an operation its derived type registers).
std::vector<const TypeInfo*> typesOf(const std::string& cls) {
    std::vector<const TypeInfo*> out;
    const TypeInfo* t = Registry::get().find(cls);
    // An unregistered class gives an empty list, which checkNames widens to all types.
    if (!t) return out;
    for (const TypeInfo* x : Registry::get().all())
        if (x == t || std::find(x->bases.begin(), x->bases.end(), t->type) != x->bases.end())
            out.push_back(x);
    return out;
}

}  // namespace

// Makes two passes: the first gathers the names routines are started under, the second judges each
// other use. Each use that fails adds exactly one line, in the order of the uses.
std::vector<std::string> checkNames(const std::vector<NameUse>& uses) {
    const std::vector<const TypeInfo*> all = Registry::get().all();
    // The routines started under a name of their own: on the object itself, by the class that
    // starts them, or on another object (whose class the scan cannot tell).
    std::map<std::string, std::set<std::string>> started;
    std::set<std::string> startedAnywhere, startedOnOthers;
    // Has to finish before any check, since a stopRoutine may come earlier in the scan than the
    // startRoutine that introduces its name.
    for (const auto& u : uses)
        if (u.kind == NameKind::RoutineDef) {
            (u.own ? started[u.ownClass] : startedOnOthers).insert(u.name);
            startedAnywhere.insert(u.name);
        }
    std::vector<std::string> problems;
    for (const auto& u : uses) {
        // This use defines a name, so there is nothing to compare it with.
        if (u.kind == NameKind::RoutineDef) continue;
        const std::string where =
            u.file + ":" + std::to_string(u.line) + ": " + u.call + "(\"" + u.name + "\"): ";
        // The types the call can reach: a wrapper's one type, the class's own, or any.
        std::string owner = u.fixedType.empty() && u.own ? u.ownClass : u.fixedType;
        std::vector<const TypeInfo*> reach = owner.empty() ? all : typesOf(owner);
        // An owner the registry doesn't know can't be checked by itself. Clearing `owner` as well
        // matters: it switches the messages and the choice of started routines below to "any
        // type".
        if (reach.empty()) reach = all, owner.clear();
        // The article `a` is used only in the wording for any type.
        auto lacks = [&](const char* a, const char* what) {
            return (owner.empty() ? "no registered type has " + std::string(a) + " " + what
                                  : owner + " has no " + what) +
                   " \"" + u.name + "\"";
        };
        // Serves twice: for fields and routine names it decides whether the name is accepted, and
        // for all kinds it supplies the suggestions.
        std::set<std::string> candidates;
        bool ok = false;
        std::string why;
        switch (u.kind) {
            case NameKind::Type:
                for (const TypeInfo* t : all) candidates.insert(t->name);
                ok = Registry::get().find(u.name) != nullptr;
                why = "no component type \"" + u.name + "\" is registered";
                break;
            case NameKind::Field:
                for (const TypeInfo* t : reach)
                    for (const auto& f : t->fields) candidates.insert(f.name);
                ok = candidates.count(u.name) > 0;
                why = lacks("a", "field");
                break;
            case NameKind::Op:
            case NameKind::OpNoArg:
            case NameKind::RoutineOp: {
                // Separates a name that exists nowhere in reach from one that exists but can't be
                // used this way, as the two get different messages.
                bool named = false;
                for (const TypeInfo* t : reach)
                    for (const auto& o : t->ops) {
                        candidates.insert(o.name);
                        if (o.name != u.name) continue;
                        named = true;
                        // Op accepts any arity, OpNoArg needs arity 0, and RoutineOp needs arity 0
                        // and a routine. One fitting operation among the reachable types is
                        // enough.
                        if (u.kind == NameKind::Op ||
                            (o.arity == 0 && (u.kind == NameKind::OpNoArg || o.isRoutine)))
                            ok = true;
                    }
                if (!named)
                    why = lacks("an", "operation");
                else if (u.kind == NameKind::OpNoArg)
                    why =
                        "\"" + u.name + "\" takes an argument, which a scheduled call never gives";
                else
                    why = "\"" + u.name + "\" is not a routine that takes no argument";
                // The spelling was right, so a hint would only offer the same name at distance 0.
                if (named) candidates.clear();
                break;
            }
            case NameKind::RoutineName: {
                for (const TypeInfo* t : reach)
                    for (const auto& o : t->ops)
                        if (o.isRoutine) candidates.insert(o.name);
                // Names given to startRoutine count for exactly the class that used them, unlike
                // operations, which also come from derived types.
                const auto& names = owner.empty() ? startedAnywhere : started[owner];
                candidates.insert(names.begin(), names.end());
                // The scan can't tell which class such a routine was started on, so it may be this
                // one, and the name is accepted.
                if (!owner.empty())
                    candidates.insert(startedOnOthers.begin(), startedOnOthers.end());
                ok = candidates.count(u.name) > 0;
                why = "no routine of " + (owner.empty() ? std::string("any type") : owner) +
                      " is started as \"" + u.name +
                      "\" (neither a routine operation nor a name "
                      "given to startRoutine)";
                break;
            }
            case NameKind::RoutineDef:
                break;
        }
        if (!ok) problems.push_back(where + why + closest(u.name, candidates));
    }
    return problems;
}

}  // namespace cubby::test
