/*
 * Turns controller JSON into an AnimatorController whose names have been resolved to vector
 * indices, so running it needs no string lookups for conditions or transitions. Control goes top
 * down: the top-level keys, then all parameters, then each layer with its states, default state
 * and transitions; that order matters, because each step looks up names stored by an earlier one.
 * The read functions pass down a growing "where" text and report a bad value by throwing, and
 * fromJson is the one place that turns the throw into a null result and an error message.
 * Parameter, state and transition indices stay valid only while those vectors keep their order, so
 * nothing may be inserted or sorted after loading.
 */
#include "engine/anim/AnimatorController.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/FieldTraits.h"
#include "engine/content/JsonContent.h"

namespace cubby {
namespace {

using nlohmann::json;

// Carries a finished message from any depth of the readers up to fromJson, which catches it.
// Having its own type lets fromJson report it as is, apart from the JSON library's exceptions,
// which get a different wording.
struct ControllerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn matters to the callers: they use the value just checked without an else branch,
// and stateByName ends in this call with no return after it. An empty "where" stands for the top
// level of the file and adds no prefix.
[[noreturn]] void refuse(const std::string& where, const std::string& what) {
    throw ControllerError(where.empty() ? what : where + ": " + what);
}

// The keys accepted at each level. A new option must be added here as well as read below, or files
// that use it are refused. The layer keys other than "name" are also in the top-level set, because
// a file with one layer may write them there.
const std::set<std::string> kTopKeys = {"parameters", "layers", "states", "transitions",
                                        "defaultState"};
const std::set<std::string> kLayerKeys = {"name", "states", "transitions", "defaultState"};
const std::set<std::string> kParamKeys = {"name", "type", "default"};
const std::set<std::string> kStateKeys = {"name", "clip", "speed", "loop", "speedParameter"};
const std::set<std::string> kTransitionKeys = {
    "from",     "to",       "conditions", "hasExitTime",
    "exitTime", "duration", "offset",     "canTransitionToSelf"};

// An empty message from unknownKeyMessage means that every key is allowed; any other text becomes
// the refusal. It runs before the values are read, so a misspelt optional key is reported instead
// of quietly leaving its default in place.
void checkKeys(const json& j, const std::set<std::string>& allowed, const std::string& where,
               const char* what) {
    if (std::string fault = unknownKeyMessage(j, allowed, what); !fault.empty())
        refuse(where, fault);
}

// Strips spaces and tabs only. Blank or empty text must return early: the first search then gives
// npos, and substr would throw for a start past the end.
std::string trim(std::string s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

const char* typeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enumeration; it gives the function a result on every
    // path.
    return "?";
}

// Reads one parameter; only the name is required, and the type falls back to bool. Once the name
// is known it joins the position in messages, as in: parameter 2 ("hits"). Duplicate names are not
// looked for here, since that needs the whole list; fromJson does it after adding each one.
AnimatorParameter readParameter(const json& j, const std::string& where) {
    if (!j.is_object())
        refuse(where, "a parameter is { \"name\": \"isAnimating\", \"type\": \"bool\" }");
    checkKeys(j, kParamKeys, where, "a parameter");
    AnimatorParameter p;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        refuse(where, "needs a \"name\"");
    p.name = j["name"].get<std::string>();
    std::string w = where + " (\"" + p.name + "\")";
    // Checked before the value() call below, which throws the library's own type error when the
    // key exists with another kind of value; this way the message names the parameter.
    if (j.contains("type") && !j["type"].is_string())
        refuse(w, "\"type\" must be bool, trigger, int or float");
    std::string type = j.value("type", std::string("bool"));
    if (type == "bool")
        p.type = AnimatorParameterType::Bool;
    else if (type == "trigger")
        p.type = AnimatorParameterType::Trigger;
    else if (type == "int")
        p.type = AnimatorParameterType::Int;
    else if (type == "float")
        p.type = AnimatorParameterType::Float;
    else
        refuse(w, "\"type\" must be bool, trigger, int or float");
    if (j.contains("default")) {
        const json& d = j["default"];
        // The default must match the declared type, and only that type's field is filled. Triggers
        // share defaultBool with bools. An int refuses 1.0 because JSON keeps it as a
        // floating-point number, while a float accepts 1.
        switch (p.type) {
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger:
                if (!d.is_boolean()) refuse(w, "the default of a bool or trigger is true or false");
                p.defaultBool = d.get<bool>();
                break;
            case AnimatorParameterType::Int:
                if (!d.is_number_integer()) refuse(w, "the default of an int is a whole number");
                p.defaultInt = d.get<int>();
                break;
            case AnimatorParameterType::Float:
                if (!d.is_number()) refuse(w, "the default of a float is a number");
                p.defaultFloat = d.get<float>();
                break;
        }
    }
    return p;
}

// Reads the text form or the object form into the same parameter index, mode and threshold.
// "numeric" records whether a comparison was asked for, so that both forms share the type check at
// the end. The controller's parameters must be complete by now, as the name is looked up in them.
AnimatorCondition readCondition(const AnimatorController& c, const json& j,
                                const std::string& where) {
    AnimatorCondition cond;
    std::string param;
    bool numeric = false;
    if (j.is_string()) {
        std::string s = trim(j.get<std::string>());
        static const std::pair<const char*, AnimatorConditionMode> ops[] = {
            {"==", AnimatorConditionMode::Equals},
            {"!=", AnimatorConditionMode::NotEqual},
            {">", AnimatorConditionMode::Greater},
            {"<", AnimatorConditionMode::Less}};
        size_t at = std::string::npos;
        // The first operator in the table that occurs anywhere in the text splits it: "hits > 2"
        // gives the parameter "hits" and the number text "2". The table has no ">=" or "<=", so
        // "hits >= 3" splits at ">" and leaves "= 3", which is refused as not a number.
        for (auto& [op, mode] : ops)
            if ((at = s.find(op)) != std::string::npos) {
                param = trim(s.substr(0, at));
                std::string num = trim(s.substr(at + std::string(op).size()));
                char* end = nullptr;
                cond.threshold = std::strtof(num.c_str(), &end);
                // Both tests are needed. For empty text strtof stops at the terminator, which
                // looks like success, so "hits >" is caught by empty(); "2 < 5" stops after the 2
                // and is caught by the leftover characters.
                if (num.empty() || *end)
                    refuse(where, "\"" + s + "\": expected a number after " + op);
                cond.mode = mode;
                numeric = true;
                break;
            }
        // No operator was found, so this is a plain or negated flag test. The second trim lets "!
        // isAnimating" work like "!isAnimating". Empty text becomes an If on the name "", which
        // the lookup below refuses because parameter names cannot be empty.
        if (!numeric) {
            cond.mode = !s.empty() && s[0] == '!' ? AnimatorConditionMode::IfNot
                                                  : AnimatorConditionMode::If;
            param = trim(cond.mode == AnimatorConditionMode::IfNot ? s.substr(1) : s);
        }
    } else if (j.is_object()) {
        if (!j.contains("param") || !j["param"].is_string())
            refuse(where, "a condition needs \"param\"");
        param = j["param"].get<std::string>();
        if (j.contains("mode") && !j["mode"].is_string())
            refuse(where, "a condition's \"mode\" is a name such as \"Greater\"");
        std::string mode = j.value("mode", std::string("If"));
        static const std::pair<const char*, AnimatorConditionMode> modes[] = {
            {"If", AnimatorConditionMode::If},
            {"IfNot", AnimatorConditionMode::IfNot},
            {"Greater", AnimatorConditionMode::Greater},
            {"Less", AnimatorConditionMode::Less},
            {"Equals", AnimatorConditionMode::Equals},
            {"NotEqual", AnimatorConditionMode::NotEqual}};
        bool known = false;
        for (auto& [n, m] : modes)
            if (mode == n) {
                cond.mode = m;
                known = true;
            }
        if (!known)
            refuse(where,
                   "unknown mode \"" + mode + "\" (If, IfNot, Greater, Less, Equals, NotEqual)");
        // Only the four comparison modes need a threshold; for If and IfNot one is neither
        // required nor read.
        numeric =
            cond.mode != AnimatorConditionMode::If && cond.mode != AnimatorConditionMode::IfNot;
        if (numeric) {
            if (!j.contains("threshold") || !j["threshold"].is_number())
                refuse(where, "a " + mode + " condition needs a number \"threshold\"");
            cond.threshold = j["threshold"].get<float>();
        }
    } else {
        refuse(where,
               "a condition is \"Name\", \"!Name\", \"Name > 3\" ... or { \"param\": ..., "
               "\"mode\": ... }");
    }
    cond.parameter = c.parameterIndex(param);
    if (cond.parameter < 0)
        refuse(where, "no parameter \"" + param + "\"; declare it under \"parameters\"");
    // Numbers can only be compared, and bools and triggers can only be tested for set or not set.
    // With "hits" declared as an int, a bare "hits" is refused here, and so is "isAnimating > 0"
    // for a bool. Code that evaluates a condition can therefore choose the value's field from the
    // parameter type.
    AnimatorParameterType t = c.parameters[static_cast<size_t>(cond.parameter)].type;
    bool isNumber = t == AnimatorParameterType::Int || t == AnimatorParameterType::Float;
    if (numeric != isNumber)
        refuse(where, std::string("the ") + typeName(t) + " \"" + param +
                          "\" cannot be tested with " + (numeric ? "a comparison" : "If/IfNot"));
    return cond;
}

// Reads one state. The layer's name must already be final, because it is built into fullName, and
// the parameters must be loaded for "speedParameter". A clip that cannot be loaded is logged and
// leaves the state without one, but a "clip" value that is neither text, object nor null refuses
// the whole controller.
AnimatorStateDef readState(const AnimatorController& c, const json& j, const std::string& file,
                           const std::string& layerName, const std::string& where) {
    if (!j.is_object())
        refuse(where, "a state is { \"name\": \"Idle\", \"clip\": \"anims/....clip.json\" }");
    checkKeys(j, kStateKeys, where, "a state");
    AnimatorStateDef s;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        refuse(where, "needs a \"name\"");
    s.name = j["name"].get<std::string>();
    s.fullName = layerName + "." + s.name;
    std::string w = where + " (\"" + s.name + "\")";
    if (j.contains("clip") && !j["clip"].is_null()) {
        std::string err;
        const json& cj = j["clip"];
        if (cj.is_string()) {
            s.clip = Assets::load<AnimationClip>(cj.get<std::string>(), &err);
        } else if (cj.is_object()) {
            // An inline clip has no path of its own, so its messages use the controller file plus
            // the state, such as "duck.controller.json#Idle". Without a "name" it takes the
            // state's name.
            s.clip = AnimationClip::fromJson(cj, file + "#" + s.name, err);
            if (s.clip && !cj.contains("name")) s.clip->name = s.name;
        } else {
            refuse(w, "\"clip\" must be a clip path or a clip { ... }");
        }
        // The machine still runs (its parameters, its transitions) without the picture moving.
        if (!s.clip)
            Log::line("the controller \"" + file + "\", " + w + ": " + err +
                      "; the state plays no clip");
    }
    if (j.contains("speed")) {
        if (!j["speed"].is_number()) refuse(w, "\"speed\" must be a number");
        s.speed = j["speed"].get<float>();
    }
    // The clip's wrap mode sets the defaults and "loop" then overrides them. A PingPong clip with
    // "loop": false plays one pass, so pingPong is cleared too; a Once clip with "loop": true
    // loops without turning back. A state with no clip starts as not looping.
    WrapMode mode = s.clip ? s.clip->wrapMode : WrapMode::Once;
    s.loop = mode == WrapMode::Loop || mode == WrapMode::PingPong;
    s.pingPong = mode == WrapMode::PingPong;
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) refuse(w, "\"loop\" must be true or false");
        s.loop = j["loop"].get<bool>();
        if (!s.loop) s.pingPong = false;
    }
    if (j.contains("speedParameter")) {
        if (!j["speedParameter"].is_string())
            refuse(w, "\"speedParameter\" must name a float parameter");
        s.speedParameter = c.parameterIndex(j["speedParameter"].get<std::string>());
        // The -1 test must come first, since the index is used to reach into the parameters right
        // after it.
        if (s.speedParameter < 0 || c.parameters[static_cast<size_t>(s.speedParameter)].type !=
                                        AnimatorParameterType::Float)
            refuse(w, "\"speedParameter\" must name a float parameter");
    }
    return s;
}

// Finds a state by short or full name and returns its index in the layer; the first match wins. An
// unknown name is refused with the list of the layer's states, so there is no "not found" result
// for callers to handle.
int stateByName(const AnimatorLayer& l, const json& j, const std::string& where, const char* key) {
    if (!j.is_string()) refuse(where, std::string("\"") + key + "\" must be a state name");
    std::string n = j.get<std::string>();
    for (size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].name == n || l.states[i].fullName == n) return static_cast<int>(i);
    std::string known;
    for (auto& s : l.states) known += (known.empty() ? "" : ", ") + s.name;
    refuse(where,
           "no state \"" + n + "\" in the layer \"" + l.name + "\" (its states: " + known + ")");
}

// Reads one transition after all of the layer's states are in place, since "from" and "to" become
// indices into them. A transition can therefore lead to a state written later in the file, but
// never to one in another layer.
AnimatorTransition readTransition(const AnimatorController& c, const AnimatorLayer& l,
                                  const json& j, const std::string& where) {
    if (!j.is_object())
        refuse(where, "a transition is { \"from\": ..., \"to\": ..., \"conditions\": [...] }");
    checkKeys(j, kTransitionKeys, where, "a transition");
    AnimatorTransition t;
    if (!j.contains("from")) refuse(where, "needs \"from\" (a state name or \"Any State\")");
    if (!j.contains("to")) refuse(where, "needs \"to\" (a state name)");
    // "Any State" is recognised before the state lookup and gives kAnyState (-1). A "from" that is
    // not text compares unequal and is then refused by stateByName. "to" has no such special case
    // and must name a real state.
    t.from = j["from"] == "Any State" ? AnimatorTransition::kAnyState
                                      : stateByName(l, j["from"], where, "from");
    t.to = stateByName(l, j["to"], where, "to");
    std::string w =
        where + " (" +
        (t.from < 0 ? std::string("Any State") : l.states[static_cast<size_t>(t.from)].name) +
        " -> " + l.states[static_cast<size_t>(t.to)].name + ")";
    if (j.contains("conditions")) {
        if (!j["conditions"].is_array()) refuse(w, "\"conditions\" must be a list");
        for (auto& cj : j["conditions"]) t.conditions.push_back(readCondition(c, cj, w));
    }
    // Reads an optional number that must be 0 or more. An absent key leaves the field at its
    // default and returns false, which lets the exit time use the result as its on/off flag.
    auto number = [&](const char* key, float& out) {
        if (!j.contains(key)) return false;
        if (!j[key].is_number() || j[key].get<double>() < 0)
            refuse(w, std::string("\"") + key + "\" must be a number, 0 or more");
        out = j[key].get<float>();
        return true;
    };
    // Giving "exitTime" switches the exit test on, and an explicit "hasExitTime" has the last
    // word. "hasExitTime": true alone keeps the default exit time of 1, while "exitTime": 0.5 with
    // "hasExitTime": false stores 0.5 but leaves the test off.
    t.hasExitTime = number("exitTime", t.exitTime);
    if (j.contains("hasExitTime")) {
        if (!j["hasExitTime"].is_boolean()) refuse(w, "\"hasExitTime\" must be true or false");
        t.hasExitTime = j["hasExitTime"].get<bool>();
    }
    number("duration", t.duration);
    number("offset", t.offset);
    if (j.contains("canTransitionToSelf")) {
        if (!j["canTransitionToSelf"].is_boolean())
            refuse(w, "\"canTransitionToSelf\" must be true or false");
        t.canTransitionToSelf = j["canTransitionToSelf"].get<bool>();
    }
    // Must follow the "hasExitTime" override: a transition with only an exit time that was then
    // switched off has nothing left to wait for.
    if (t.conditions.empty() && !t.hasExitTime)
        refuse(w,
               "a transition needs a condition or an \"exitTime\", or it would fire every frame");
    return t;
}

// Builds one layer in a fixed order: name, states, default state, transitions, then the index
// lists. An empty "where" means the layer is written at the top of the file, where checkKeys has
// already refused a "name", so the default name stands.
AnimatorLayer readLayer(const AnimatorController& c, const json& j, const std::string& file,
                        const std::string& defaultName, const std::string& where) {
    AnimatorLayer l;
    l.name = defaultName;
    if (j.contains("name")) {
        if (!j["name"].is_string() || j["name"].get<std::string>().empty())
            refuse(where, "a layer's \"name\" must be a text");
        l.name = j["name"].get<std::string>();
    }
    std::string w = where.empty() ? "layer \"" + l.name + "\"" : where + " (\"" + l.name + "\")";
    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
        refuse(w, "needs \"states\": a list with at least one state");
    for (size_t i = 0; i < j["states"].size(); ++i) {
        l.states.push_back(
            readState(c, j["states"][i], file, l.name, w + ", state " + std::to_string(i + 1)));
        // Compares the state just added with those before it. Short names must be unique within a
        // layer, since lookups return the first match and a second state of that name could not be
        // reached by it.
        for (size_t k = 0; k + 1 < l.states.size(); ++k)
            if (l.states[k].name == l.states.back().name)
                refuse(w, "two states are called \"" + l.states[k].name + "\"");
    }
    // Without this key the layer keeps index 0, its first state; the check for an empty list above
    // makes sure that one exists.
    if (j.contains("defaultState"))
        l.defaultState = stateByName(l, j["defaultState"], w, "defaultState");
    if (j.contains("transitions")) {
        if (!j["transitions"].is_array()) refuse(w, "\"transitions\" must be a list");
        for (size_t i = 0; i < j["transitions"].size(); ++i)
            l.transitions.push_back(readTransition(c, l, j["transitions"][i],
                                                   w + ", transition " + std::to_string(i + 1)));
    }
    // Sorts the transitions into one list for Any State and one for each source state, as indices
    // in file order. That order is the priority when several could fire. The resize gives a state
    // with no way out an empty list, so stateTransitions can be indexed by any state.
    l.stateTransitions.resize(l.states.size());
    for (size_t i = 0; i < l.transitions.size(); ++i) {
        int from = l.transitions[i].from;
        if (from < 0)
            l.anyStateTransitions.push_back(static_cast<int>(i));
        else
            l.stateTransitions[static_cast<size_t>(from)].push_back(static_cast<int>(i));
    }
    return l;
}

// The initializer runs during static initialization and registers the loader, so that Assets can
// load controllers by path. The bool only gives the call something to initialize, and nothing
// reads it.
[[maybe_unused]] const bool kControllerLoader = [] {
    Assets::registerLoader<AnimatorController>([](const std::string& path, std::string& error) {
        return AnimatorController::load(path, error);
    });
    return true;
}();

}  // namespace

// Linear search that returns the first match, or -1. fromJson relies on "first" to detect
// duplicates.
int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// A layer number out of range gives -1 like an unknown name, so callers need not check it first.
// Here -1 does not mean "search every layer".
int AnimatorController::stateIndex(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name || states[i].fullName == name) return static_cast<int>(i);
    return -1;
}

// On failure the half-built controller is dropped and only the message comes out; on success
// "error" is left untouched.
std::shared_ptr<AnimatorController> AnimatorController::fromJson(const json& j,
                                                                 const std::string& file,
                                                                 std::string& error) {
    auto c = std::make_shared<AnimatorController>();
    try {
        if (!j.is_object())
            refuse("", "a controller must be { \"parameters\": [...], \"layers\": [...] }");
        checkKeys(j, kTopKeys, "", "a controller");
        if (j.contains("parameters")) {
            if (!j["parameters"].is_array()) refuse("", "\"parameters\" must be a list");
            for (size_t i = 0; i < j["parameters"].size(); ++i) {
                std::string w = "parameter " + std::to_string(i + 1);
                c->parameters.push_back(readParameter(j["parameters"][i], w));
                // The lookup finds the earliest parameter with this name. For "a", "b", "a" the
                // third entry (i = 2) is found at index 0, so it is refused as a duplicate.
                if (c->parameterIndex(c->parameters.back().name) != static_cast<int>(i))
                    refuse(w, "two parameters are called \"" + c->parameters.back().name + "\"");
            }
        }
        if (j.contains("layers")) {
            if (j.contains("states") || j.contains("transitions") || j.contains("defaultState"))
                refuse("", "give either \"layers\" or one layer's \"states\" at the top, not both");
            if (!j["layers"].is_array() || j["layers"].empty())
                refuse("", "\"layers\" must be a list with at least one layer");
            for (size_t i = 0; i < j["layers"].size(); ++i) {
                const json& lj = j["layers"][i];
                std::string w = "layer " + std::to_string(i + 1);
                if (!lj.is_object()) refuse(w, "a layer is { \"name\": ..., \"states\": [...] }");
                checkKeys(lj, kLayerKeys, w, "a layer");
                // The parameters are already complete in *c here. An unnamed first layer is called
                // "Base Layer" and the next ones "Layer 2", "Layer 3" and so on; these names
                // become part of the states' full names.
                c->layers.push_back(readLayer(
                    *c, lj, file, i == 0 ? "Base Layer" : "Layer " + std::to_string(i + 1), w));
            }
        } else {
            // The top object itself is read as the only layer. If it has no "states" either,
            // readLayer refuses it, so a controller that loads has at least one layer.
            c->layers.push_back(readLayer(*c, j, file, "Base Layer", ""));
        }
    } catch (const ControllerError& e) {
        error = "the controller \"" + file + "\" is refused: " + e.what();
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        // A value of the wrong kind that no check above names: refused all the same.
        error = "the controller \"" + file + "\" is refused: a value has the wrong kind (" +
                e.what() + ")";
        return nullptr;
    }
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::load(const std::string& contentPath,
                                                             std::string& error) {
    json j;
    // readJsonContent fills in the error when it fails, so it is passed on unchanged. After that
    // the content path serves as the file name in fromJson's messages.
    if (!readJsonContent(contentPath, "controller", j, error)) return nullptr;
    return fromJson(j, contentPath, error);
}

}  // namespace cubby
