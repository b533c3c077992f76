// A keyframed animation clip, loaded from content/anims/NAME.clip.json:
//
//   { "name": "Idle",                 (optional; default: the file name without .clip.json)
//     "length": 2.0,                  (seconds; default: the last key or event)
//     "wrapMode": "Loop",             (Once, Loop, PingPong, ClampForever; default Once)
//     "frameRate": 30,                (only used to turn "f" frame numbers into seconds)
//     "tracks": [
//       { "path": "Head", "property": "rotation.z",
//         "keys": [ { "t": 0, "v": 0 }, { "t": 1, "v": 8 }, { "t": 2, "v": 0 } ] },
//       { "path": "Head/EyeL", "property": "SpriteRenderer.sprite", "interp": "constant",
//         "keys": [ { "t": 0, "v": "art/cubby/honey/eyeL.svg" },
//                   { "f": 54, "v": "art/cubby/honey/eyeLClosed.svg" } ] } ],
//     "events": [ { "t": 2.0, "function": "AnimationEnded" },
//                 { "t": 0.5, "function": "SpriteAnimatorPlayAnimation", "arg": 1 } ] }
//
// Properties: position, rotation (Euler degrees), scale (a list [x, y, z]; [x, y] leaves z
// alone; scale may also be one number for all three), position.x / rotation.z / scale.y ...
// (one number), active (true/false), and Component.field for any registered field, written
// with the same JSON values a scene file uses. Numbers and lists of numbers blend linearly
// between keys unless the track or the key says "interp": "constant"; any other value (a
// picture, a text, a bool) holds until the next key. Colours written as "#rrggbb" blend too.
// Rotations blend as plain numbers of degrees: to turn from 350 to 10 the short way, write -10.
// A stepped value is written when its key comes up (and when the state starts), so code may
// change that field in between; blended values are written every frame while the state plays.
//
// A clip that cannot be read is refused with a message naming the file and the track, so a
// typo shows at load time rather than as a pet that silently stands still.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace cubby {

/// What a clip does past its end. The numbers are the ones scene content uses.
enum class WrapMode {
    Default = 0,       // the clip's own mode (for a clip: Once)
    Once = 1,          // stop at the end (the player reports not playing)
    Loop = 2,          // start again from 0
    PingPong = 4,      // play backwards to the start, then forwards again
    ClampForever = 8,  // hold the last frame and keep playing
};
std::vector<std::pair<const char*, WrapMode>> cubbyEnumNames(WrapMode);
const char* wrapModeName(WrapMode m);

/// What a track writes.
enum class TrackTarget { Position, Rotation, Scale, Active, Field };

struct Keyframe {
    float t = 0;                // seconds from the start of the clip
    float v[4] = {0, 0, 0, 0};  // the numbers of a numeric track
    /// The value as written (non-numeric tracks, messages); shared by copies of the clip.
    std::shared_ptr<const nlohmann::json> value;
    bool constant = false;  // hold this value until the next key instead of blending
};

struct AnimationTrack {
    std::string path;      // child path from the animated object; "" for the object itself
    std::string property;  // as written, for messages
    TrackTarget target = TrackTarget::Position;
    /// Position/Rotation/Scale: which axes the keys write (bit 0 = x, 1 = y, 2 = z).
    unsigned axes = 7;
    std::string component;       // Field tracks: the registered component type ...
    std::string field;           // ... and its field
    bool numeric = false;        // every key holds a number or a list of `width` numbers
    int width = 0;               // numbers per key (Field tracks)
    bool plainNumber = false;    // Field tracks: keys are single numbers, not lists
    bool whole = false;          // Field tracks: the field takes whole numbers; blends are rounded
    std::vector<Keyframe> keys;  // in time order

    /// A short description for messages: "\"Head/EyeL\" rotation".
    std::string describe() const;
};

struct AnimationEvent {
    float time = 0;                 // seconds from the start of the clip
    std::string function;           // the operation called on the animated object
    std::vector<std::string> args;  // none or one, as text (parsed by the operation)
    mutable bool warned = false;    // a missing receiver is reported once
};

class AnimationClip {
  public:
    std::string name;
    /// Seconds; 0 for a single pose.
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    float frameRate = 60;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order

    /// Reads a clip; nullptr and a message naming `file` and the track when it is bad.
    static std::shared_ptr<AnimationClip> fromJson(const nlohmann::json& j, const std::string& file,
                                                   std::string& error);
    /// Reads content/`contentPath`.
    static std::shared_ptr<AnimationClip> load(const std::string& contentPath, std::string& error);

    /// The clip time (0 .. length) shown after `time` seconds of playing with `mode`.
    float wrapTime(double time, WrapMode mode) const;
    /// The mode a player uses for this clip when it asks for `mode` (Default -> the clip's).
    WrapMode effectiveMode(WrapMode mode) const;
};

/// A clip's name from its content path: "anims/cubby/Idle.clip.json" -> "Idle".
std::string clipNameFromPath(const std::string& contentPath);

}  // namespace cubby
