/*
 * Turns a clip's JSON into an AnimationClip and maps play time onto its timeline.
 * AnimationClip::load reads the JSON and passes it to fromJson, which sends each list entry
 * through readTrack or readEvent; both take their times from readTime. Helpers reject bad content
 * by throwing ClipError through refuse, and fromJson turns that into an error text and a null
 * clip, so a caller gets a complete clip or none. The frame rate must be read before the tracks
 * and events, because times given in frames are divided by it. A static initialiser registers the
 * loader with Assets.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/FieldTraits.h"
#include "engine/content/JsonContent.h"
#include "engine/content/LoadContext.h"
#include "engine/content/Registry.h"
#include "engine/scene/Component.h"

namespace cubby {
namespace {

using nlohmann::json;

// Carries a refusal from any depth of the parsing up to fromJson. checkFieldTrack also catches it,
// to add the key's number to the message before refusing again.
struct ClipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets callers treat a refused value as the end of the path: readTime, for one,
// ends in a refuse and has no return after it. An empty where leaves out the prefix, which suits
// faults of the clip as a whole.
[[noreturn]] void refuse(const std::string& where, const std::string& what) {
    throw ClipError(where.empty() ? what : where + ": " + what);
}

/// Lets a field reader run on a scratch component, so that a value the component would refuse
/// is found when the clip loads rather than while it plays.
class TrialContext : public LoadContext {
  public:
    // The trial looks no object up, so the setter runs at once with nullptr and nothing stays
    // pending on the scratch component after the check.
    void deferObject(const std::string&, std::function<void(GameObject*)> set) override {
        set(nullptr);
    }
    // A field reader's failure becomes a ClipError, so it takes the same way out as the parser's
    // own refusals.
    [[noreturn]] void fail(const std::string& message) override { throw ClipError(message); }
    // Warnings are collected rather than logged here, because only checkFieldTrack knows which
    // track and key they belong to.
    void warn(const std::string& message) override { warnings.push_back(message); }
    std::vector<std::string> warnings;
};

// The keys allowed at each level. A new key must be added to its set as well as read below, or
// checkKeys refuses each clip that uses it.
const std::set<std::string> kClipKeys = {"name",      "length", "wrapMode",
                                         "frameRate", "tracks", "events"};
const std::set<std::string> kTrackKeys = {"path", "property", "interp", "keys"};
const std::set<std::string> kKeyKeys = {"t", "f", "v", "interp"};
const std::set<std::string> kEventKeys = {"t", "f", "function", "arg"};

void checkKeys(const json& j, const std::set<std::string>& allowed, const std::string& where,
               const char* what) {
    // A misspelt key such as "warpMode" is refused instead of being ignored, which would leave the
    // default in force without a word.
    if (std::string fault = unknownKeyMessage(j, allowed, what); !fault.empty())
        refuse(where, fault);
}

/// A number that fits a float, or the clip is refused: a value beyond about 3.4e38 would become
/// infinity and carry the part off the screen.
float floatOf(const json& v, const std::string& where) {
    float out = 0;
    // Callers test that the value is a number first, so the message needs to speak of the range
    // only.
    if (!fieldjson::finiteFloat(v, out))
        refuse(where, "the number " + describeJson(v) + " is beyond the range of a float (3.4e38)");
    return out;
}

// Returns seconds, whichever way the time was written: with a frame rate of 24, "f": 12 gives 0.5.
// Fractions of a frame are accepted; a negative time, both forms at once or neither is refused.
float readTime(const json& j, float frameRate, const std::string& where) {
    if (j.contains("t") && j.contains("f"))
        refuse(where, "give either \"t\" (seconds) or \"f\" (frames), not both");
    if (j.contains("t")) {
        if (!j["t"].is_number() || j["t"].get<double>() < 0)
            refuse(where, "\"t\" must be a number of seconds, 0 or more");
        return floatOf(j["t"], where);
    }
    if (j.contains("f")) {
        if (!j["f"].is_number() || j["f"].get<double>() < 0)
            refuse(where, "\"f\" must be a frame number, 0 or more");
        return floatOf(j["f"], where) / frameRate;
    }
    refuse(where, "needs a time: \"t\" in seconds or \"f\" in frames");
}

// Returns 0 to 15 for a hex digit of either case, and -1 for any other character.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "#rrggbb" or "#rrggbbaa" as four numbers, so colour tracks blend however they are written.
bool hexColour(const json& j, float out[4]) {
    if (!j.is_string()) return false;
    const std::string& s = j.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha starts at 1 for the six-digit form; with eight digits the loop's fourth round
    // overwrites it. "#ff8000" gives 1, about 0.502, 0 and 1.
    out[3] = 1;
    for (size_t i = 1, n = 0; i < s.size(); i += 2, ++n) {
        int hi = hexValue(s[i]), lo = hexValue(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[n] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return true;
}

// Fills k.v from one position, rotation or scale value and records in tr.axes which components the
// track drives: bit 0 is x, bit 1 is y, bit 2 is z. An axis of 0 to 2 comes from a property such
// as "position.y", and -1 means the whole vector.
void readTransformKey(AnimationTrack& tr, Keyframe& k, const json& v, int axis,
                      const std::string& where) {
    if (axis >= 0) {
        if (!v.is_number()) refuse(where, "expected one number, got " + describeJson(v));
        // The number goes into its own axis slot, not slot 0: for "position.y" the axis is 1, so
        // v[1] is set and axes becomes 2.
        k.v[axis] = floatOf(v, where);
        tr.axes = 1u << axis;
        return;
    }
    unsigned axes = 0;
    // A single number is a uniform scale and drives all three axes. Position and rotation do not
    // accept this short form.
    if (tr.target == TrackTarget::Scale && v.is_number()) {
        k.v[0] = k.v[1] = k.v[2] = floatOf(v, where);
        axes = 7;
    } else if (v.is_array() && (v.size() == 2 || v.size() == 3) &&
               std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); })) {
        for (size_t i = 0; i < v.size(); ++i) k.v[i] = floatOf(v[i], where);
        // A list of two marks x and y only (mask 3), so z is not among the axes the track drives.
        axes = v.size() == 3 ? 7u : 3u;
    } else {
        refuse(where, std::string("expected a list [x, y, z] of numbers") +
                          (tr.target == TrackTarget::Scale ? " or one number" : "") + ", got " +
                          describeJson(v));
    }
    // The first key sets the mask and later ones must match it, since one mask serves the whole
    // track. Comparing with keys.front() works because readTrack calls this while the keys still
    // stand in written order, before it sorts them.
    if (&k != &tr.keys.front() && axes != tr.axes)
        refuse(where, "every key of the track must give the same axes ([x, y] or [x, y, z])");
    tr.axes = axes;
}

/// Decides whether a Field track blends (all keys numbers, or lists of the same count of numbers)
/// and fills the numbers in.
void classifyFieldTrack(AnimationTrack& tr) {
    // Both guesses start true and each key can only disprove them. If both fall, numeric is not
    // set here and the keys keep just their JSON values, as with sprite paths or lists of
    // differing lengths.
    bool allNumbers = true, allLists = true;
    size_t width = 0;
    float tmp[4];
    for (auto& k : tr.keys) {
        const json& v = *k.value;
        float probe = 0;
        if (!fieldjson::finiteFloat(v, probe)) allNumbers = false;
        size_t w = 0;
        if (hexColour(v, tmp)) {
            // A hex colour counts as a list of four, so "#ff0000" and [1, 0, 0, 1] may stand in
            // the same track, while "#ff0000" beside [1, 0, 0] may not, being 4 against 3.
            w = 4;
        } else if (v.is_array() && !v.empty() && v.size() <= 4 &&
                   std::all_of(v.begin(), v.end(),
                               [&](const json& e) { return fieldjson::finiteFloat(e, probe); })) {
            w = v.size();
        }
        // A key that is neither a colour nor a list of one to four numbers has w = 0, which rules
        // the list form out for good, whatever the later keys hold.
        if (w == 0 || (width != 0 && w != width)) allLists = false;
        width = w;
    }
    if (allNumbers) {
        // plainNumber tells a bare number from a list of one, as both have width 1.
        // checkFieldTrack relies on it, so this function must run first.
        tr.numeric = tr.plainNumber = true;
        tr.width = 1;
        for (auto& k : tr.keys) k.v[0] = k.value->get<float>();
    } else if (allLists) {
        tr.numeric = true;
        tr.width = static_cast<int>(width);
        for (auto& k : tr.keys) {
            // hexColour fills k.v itself when it succeeds; for a list it returns false before
            // writing anything, and the numbers are copied here.
            if (!hexColour(*k.value, k.v))
                for (size_t i = 0; i < width; ++i) k.v[i] = (*k.value)[i].get<float>();
        }
    }
}

/// A Component.field track: the type and field must be registered, and each key's value must be
/// one the field accepts.
void checkFieldTrack(AnimationTrack& tr, const std::string& where) {
    const TypeInfo* type = Registry::get().find(tr.component);
    if (!type)
        refuse(where, "no component type \"" + tr.component +
                          "\" (is it registered with CUBBY_COMPONENT?)");
    const FieldInfo* f = type->field(tr.field);
    if (!f) {
        std::string known;
        // The known field names go into the message, so that whoever wrote the clip can pick the
        // right one.
        for (auto& fi : type->fields) known += (known.empty() ? "" : ", ") + fi.name;
        refuse(where, tr.component + " has no field \"" + tr.field + "\"" +
                          (known.empty() ? std::string() : "; its fields are: " + known));
    }
    // Without a way to create an instance there is nothing to try the values on, so the check ends
    // with the type and field names.
    if (!type->create) return;
    std::shared_ptr<Component> scratch = type->create();
    TrialContext ctx;
    for (size_t i = 0; i < tr.keys.size(); ++i) {
        try {
            // One scratch component takes the key values in turn and is dropped at the end. Only
            // whether the reader accepts each value matters here, not what the component ends up
            // holding.
            f->read(scratch.get(), *tr.keys[i].value, ctx);
        } catch (const ClipError& e) {
            refuse(where + ", key " + std::to_string(i + 1), e.what());
        }
        for (auto& w : ctx.warnings) Log::line(where + ", key " + std::to_string(i + 1) + ": " + w);
        // Cleared after each key, or the next one would log these warnings again under its own
        // number.
        ctx.warnings.clear();
    }
    // A whole-number field (a sorting order, a count) takes the blend rounded.
    if (tr.plainNumber) {
        try {
            // 0.5 is a probe. The keys' own values have been accepted by now, so a refusal here
            // comes from the probe alone and marks the track as whole.
            f->read(scratch.get(), json(0.5), ctx);
        } catch (const ClipError&) {
            tr.whole = true;
        }
    }
}

// Reads one track in a fixed order: the property decides the target, the target decides how key
// values are read, and only the complete, sorted key list is classified and checked.
AnimationTrack readTrack(const json& j, float frameRate, const std::string& where) {
    if (!j.is_object())
        refuse(where, "a track must be { \"path\": ..., \"property\": ..., \"keys\": [...] }");
    checkKeys(j, kTrackKeys, where, "a track");
    AnimationTrack tr;
    if (j.contains("path")) {
        if (!j["path"].is_string())
            refuse(
                where,
                "\"path\" must be a child path such as \"Head/EyeL\" (\"\" for the object itself)");
        tr.path = j["path"].get<std::string>();
    }
    if (!j.contains("property") || !j["property"].is_string())
        refuse(where, "needs a \"property\": position, rotation, scale, active or Component.field");
    tr.property = j["property"].get<std::string>();
    // From here on messages name the track by path and property too, for example: track 2
    // ("Head/EyeL" position.x).
    std::string w = where + " (" + tr.describe() + ")";

    int axis = -1;
    std::string base = tr.property;
    // The split is at the first dot. Only position, rotation or scale followed by exactly x, y or
    // z is an axis; any other pair, "position.w" included, is taken as Component.field and has to
    // pass the registry lookup in checkFieldTrack.
    if (auto dot = base.find('.'); dot != std::string::npos) {
        std::string head = base.substr(0, dot), tail = base.substr(dot + 1);
        if ((head == "position" || head == "rotation" || head == "scale") && tail.size() == 1 &&
            tail[0] >= 'x' && tail[0] <= 'z') {
            base = head;
            axis = tail[0] - 'x';
        } else if (head.empty() || tail.empty()) {
            refuse(w, "write a component field as Component.field, e.g. SpriteRenderer.sprite");
        } else {
            tr.target = TrackTarget::Field;
            tr.component = head;
            tr.field = tail;
        }
    }
    if (tr.target != TrackTarget::Field) {
        if (base == "position")
            tr.target = TrackTarget::Position;
        else if (base == "rotation")
            tr.target = TrackTarget::Rotation;
        else if (base == "scale")
            tr.target = TrackTarget::Scale;
        else if (base == "active")
            tr.target = TrackTarget::Active;
        else
            refuse(w,
                   "unknown property; use position, rotation, scale (or position.x ...), active or "
                   "Component.field");
    }

    // The track's "interp" is the default for its keys, and a key's own "interp" overrides it in
    // either direction. With neither given, keys are linear.
    bool constant = false;
    if (j.contains("interp")) {
        if (j["interp"] == "constant")
            constant = true;
        else if (j["interp"] != "linear")
            refuse(w, "\"interp\" must be \"linear\" or \"constant\"");
    }
    // At least one key is required: readTransformKey uses keys.front() and fromJson uses
    // keys.back() without testing for an empty list.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        refuse(w, "needs \"keys\": a list of { \"t\": seconds, \"v\": value }, at least one");
    tr.keys.reserve(j["keys"].size());
    for (size_t i = 0; i < j["keys"].size(); ++i) {
        const json& kj = j["keys"][i];
        std::string kw = w + ", key " + std::to_string(i + 1);
        if (!kj.is_object()) refuse(kw, "a key must be { \"t\": seconds, \"v\": value }");
        checkKeys(kj, kKeyKeys, kw, "a key");
        if (!kj.contains("v")) refuse(kw, "needs a value \"v\"");
        Keyframe& k = tr.keys.emplace_back();
        k.t = readTime(kj, frameRate, kw);
        // The key owns a copy of its JSON value, so the clip does not depend on the parsed
        // document once loading is over.
        k.value = std::make_shared<const json>(kj["v"]);
        k.constant = constant;
        if (kj.contains("interp")) {
            if (kj["interp"] == "constant")
                k.constant = true;
            else if (kj["interp"] == "linear")
                k.constant = false;
            else
                refuse(kw, "\"interp\" must be \"linear\" or \"constant\"");
        }
        switch (tr.target) {
            case TrackTarget::Position:
            case TrackTarget::Rotation:
            case TrackTarget::Scale:
                readTransformKey(tr, k, *k.value, axis, kw);
                break;
            case TrackTarget::Active:
                if (!k.value->is_boolean())
                    refuse(kw, "an active track's values are true or false, got " +
                                   describeJson(*k.value));
                // Stored as 1 or 0, but numeric is not set for an active track, so it is not
                // marked as one that blends.
                k.v[0] = k.value->get<bool>() ? 1.0f : 0.0f;
                break;
            // Field values wait until all keys are read, because whether the track blends depends
            // on the keys together.
            case TrackTarget::Field:
                break;
        }
    }
    // Keys may be written in any order. The sort is stable, so two keys at the same time, as for a
    // sudden jump, keep the order they were written in.
    std::stable_sort(tr.keys.begin(), tr.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.t < b.t; });
    if (tr.target == TrackTarget::Position || tr.target == TrackTarget::Rotation ||
        tr.target == TrackTarget::Scale)
        tr.numeric = true;
    if (tr.target == TrackTarget::Field) {
        classifyFieldTrack(tr);
        checkFieldTrack(tr, w);
    }
    return tr;
}

// Reads one event marker. Its argument is stored as text whatever its JSON kind: true becomes
// "true" and 3 becomes "3". A missing or null "arg" leaves args empty, which differs from "arg":
// "", where one empty text is passed.
AnimationEvent readEvent(const json& j, float frameRate, const std::string& where) {
    if (!j.is_object())
        refuse(where, "an event must be { \"t\": seconds, \"function\": \"Name\" }");
    checkKeys(j, kEventKeys, where, "an event");
    AnimationEvent e;
    e.time = readTime(j, frameRate, where);
    if (!j.contains("function") || !j["function"].is_string() ||
        j["function"].get<std::string>().empty())
        refuse(where, "needs \"function\": the name of the operation to call");
    e.function = j["function"].get<std::string>();
    if (j.contains("arg") && !j["arg"].is_null()) {
        const json& a = j["arg"];
        if (a.is_string())
            e.args.push_back(a.get<std::string>());
        else if (a.is_boolean())
            e.args.push_back(a.get<bool>() ? "true" : "false");
        else if (a.is_number_integer())
            e.args.push_back(std::to_string(a.get<long long>()));
        else if (a.is_number())
            e.args.push_back(formatNumber(a.get<double>()));
        else
            refuse(where, "\"arg\" must be a text, a number or true/false");
    }
    return e;
}

// The constant exists for its initialiser, which registers the loader when the program's static
// objects are set up. Its value is not read, hence maybe_unused.
[[maybe_unused]] const bool kClipLoader = [] {
    Assets::registerLoader<AnimationClip>([](const std::string& path, std::string& error) {
        return AnimationClip::load(path, error);
    });
    return true;
}();

}  // namespace

// The argument's value is ignored; its type alone picks the overload. The table serves both
// directions, names to modes in fromJson and modes to names in wrapModeName, so a new mode has to
// be added here.
std::vector<std::pair<const char*, WrapMode>> cubbyEnumNames(WrapMode) {
    return {{"Default", WrapMode::Default},
            {"Once", WrapMode::Once},
            {"Loop", WrapMode::Loop},
            {"PingPong", WrapMode::PingPong},
            {"ClampForever", WrapMode::ClampForever}};
}

const char* wrapModeName(WrapMode m) {
    for (auto& [n, v] : cubbyEnumNames(m))
        if (v == m) return n;
    // Reached only for a value outside the table.
    return "Default";
}

std::string AnimationTrack::describe() const {
    return "\"" + path + "\" " + property;
}

std::string clipNameFromPath(const std::string& contentPath) {
    std::string n = contentPath;
    if (auto slash = n.find_last_of('/'); slash != std::string::npos) n = n.substr(slash + 1);
    // The longer ending is tried first: "anims/cubby/Idle.clip.json" gives "Idle", while testing
    // ".json" first would leave "Idle.clip". An ending is removed only if something stands before
    // it, so stripping cannot produce an empty name.
    for (const char* ext : {".clip.json", ".json"}) {
        std::string e = ext;
        if (n.size() > e.size() && n.compare(n.size() - e.size(), e.size(), e) == 0) {
            n.resize(n.size() - e.size());
            break;
        }
    }
    return n;
}

std::shared_ptr<AnimationClip> AnimationClip::fromJson(const json& j, const std::string& file,
                                                       std::string& error) {
    auto clip = std::make_shared<AnimationClip>();
    try {
        if (!j.is_object()) refuse("", "a clip must be { \"length\": ..., \"tracks\": [...] }");
        checkKeys(j, kClipKeys, "", "a clip");
        // The file's name serves as the default, and a "name" in the JSON replaces it.
        clip->name = clipNameFromPath(file);
        if (j.contains("name")) {
            if (!j["name"].is_string()) refuse("", "\"name\" must be a text");
            clip->name = j["name"].get<std::string>();
        }
        if (j.contains("frameRate")) {
            if (!j["frameRate"].is_number() || j["frameRate"].get<double>() <= 0)
                refuse("", "\"frameRate\" must be a number of frames per second above 0");
            clip->frameRate = floatOf(j["frameRate"], "");
        }
        if (j.contains("wrapMode")) {
            const json& wm = j["wrapMode"];
            bool ok = false;
            for (auto& [n, v] : cubbyEnumNames(WrapMode{}))
                if ((wm.is_string() && wm.get<std::string>() == n) ||
                    (wm.is_number_integer() && wm.get<int>() == static_cast<int>(v))) {
                    // "Default" means "follow the clip" and a clip has nothing further to follow,
                    // so it is stored as Once. Modes are accepted by name or by their number.
                    clip->wrapMode = v == WrapMode::Default ? WrapMode::Once : v;
                    ok = true;
                }
            if (!ok)
                refuse("", "\"wrapMode\" must be Once, Loop, PingPong or ClampForever, got " +
                               describeJson(wm));
        }
        float last = 0;
        if (j.contains("tracks")) {
            if (!j["tracks"].is_array()) refuse("", "\"tracks\" must be a list");
            for (size_t i = 0; i < j["tracks"].size(); ++i) {
                clip->tracks.push_back(
                    readTrack(j["tracks"][i], clip->frameRate, "track " + std::to_string(i + 1)));
                // The keys are sorted by now, so the last one carries the track's latest time.
                last = std::max(last, clip->tracks.back().keys.back().t);
            }
        }
        if (j.contains("events")) {
            if (!j["events"].is_array()) refuse("", "\"events\" must be a list");
            for (size_t i = 0; i < j["events"].size(); ++i) {
                clip->events.push_back(
                    readEvent(j["events"][i], clip->frameRate, "event " + std::to_string(i + 1)));
                last = std::max(last, clip->events.back().time);
            }
            std::stable_sort(
                clip->events.begin(), clip->events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        // Without a "length" the clip ends at its latest key or event. A given length replaces
        // that and may be longer, to hold the final pose, or shorter than the keys.
        clip->length = last;
        if (j.contains("length")) {
            if (!j["length"].is_number() || j["length"].get<double>() < 0)
                refuse("", "\"length\" must be a number of seconds, 0 or more");
            clip->length = floatOf(j["length"], "");
        }
        // Checked last because it needs the final length. The margin of 0.0001 s forgives
        // rounding, as when a frame number is divided by the frame rate: with a length of 1, an
        // event at 1.00005 passes and one at 1.01 is refused.
        for (auto& e : clip->events)
            if (e.time > clip->length + 1e-4f)
                refuse("", "the event \"" + e.function + "\" at " + formatNumber(e.time) +
                               " s lies past the clip's length of " + formatNumber(clip->length) +
                               " s");
    } catch (const ClipError& e) {
        error = "the clip \"" + file + "\" is refused: " + e.what();
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        // A value of the wrong kind that no check above names: refused all the same.
        error =
            "the clip \"" + file + "\" is refused: a value has the wrong kind (" + e.what() + ")";
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::load(const std::string& contentPath,
                                                   std::string& error) {
    json j;
    if (!readJsonContent(contentPath, "clip", j, error)) return nullptr;
    return fromJson(j, contentPath, error);
}

// Resolves in two steps: a Default from the caller becomes the clip's mode, and if that is Default
// too, Once. The result is therefore never Default.
WrapMode AnimationClip::effectiveMode(WrapMode mode) const {
    if (mode == WrapMode::Default) mode = wrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

float AnimationClip::wrapTime(double time, WrapMode mode) const {
    const double len = length;
    // A clip without length has a single moment, 0. Leaving early also keeps fmod below from
    // dividing by zero, which would give NaN.
    if (len <= 0) return 0;
    switch (effectiveMode(mode)) {
        case WrapMode::Loop: {
            // With a length of 2, time 5 maps to 1. fmod keeps the sign of the time, so -0.5 stays
            // -0.5 until the length is added, giving 1.5; that is what lets a negative speed loop
            // backwards. A time of exactly 2 maps to 0, not to the end.
            double t = std::fmod(time, len);
            if (t < 0) t += len;
            return static_cast<float>(t);
        }
        case WrapMode::PingPong: {
            // One full pass is there and back, twice the length. With a length of 2, time 3 lies
            // on the way back and maps to 4 - 3 = 1, and time 5 is in the next pass, going
            // forwards, and also maps to 1.
            double t = std::fmod(time, 2 * len);
            if (t < 0) t += 2 * len;
            return static_cast<float>(t <= len ? t : 2 * len - t);
        }
        // Once and ClampForever give the same time, held between 0 and the length; whether the
        // state still counts as playing is not decided here.
        default:
            return static_cast<float>(std::clamp(time, 0.0, len));
    }
}

}  // namespace cubby
