// The named-clip player: a list of states, each a name and a clip, of which one plays at a time.
//
//   { "type": "Animation", "clip": "Idle", "playAutomatically": true,
//     "clips": [ { "name": "Idle", "clip": "anims/cubby/Idle.clip.json" },
//                "anims/cubby/Dance.clip.json" ] }   (a bare path: the clip's own name)
//
//   anim->Play("Dance");             // stops the others; a playing state goes on
//   anim->state("Dance").speed = 2;  // per-state speed (1 = normal)
//   anim->IsPlaying("Dance"); anim->isPlaying();
//
// Timing: a state started during a frame shows its first pose in that frame and then advances by
// the frame time (scaled by the time scale) times its speed. Sampling happens in lateUpdate, that
// is after update, the scheduled calls and the routines of the frame, so a Play from any of them
// shows in the same frame, and a component's lateUpdate may still adjust the pose afterwards.
// A Once clip stops at its end, showing its last pose; ClampForever holds the last pose and keeps
// reporting that it plays; Loop and PingPong go on. Event markers are called once per pass
// (forwards only: a negative speed plays the pose backwards without calling them).
// CrossFade is a plain switch: there is no pose blending.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipBinding.h"
#include "engine/content/FieldTraits.h"
#include "engine/scene/Component.h"
#include "engine/scene/Inspect.h"

namespace cubby {

/// One state of the clip player.
class AnimationState {
  public:
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    /// Playback speed; 1 = normal, 2 = twice as fast, 0 = frozen.
    float speed = 1;
    /// Default follows the clip's own mode.
    WrapMode wrapMode = WrapMode::Default;
    /// Seconds played since the start (speed applied, not wrapped).
    double time = 0;

    bool isPlaying() const { return playing_; }
    /// The clip's length in seconds (0 without a clip).
    float length() const { return clip ? clip->length : 0; }
    /// time / length (grows past 1 on loops).
    float normalizedTime() const;
    void setNormalizedTime(float t);

  private:
    friend class Animation;
    bool playing_ = false;
    bool fresh_ = false;  // started since the last sample: show time 0 before advancing
    uint64_t startOrder_ = 0;
    std::unique_ptr<ClipBinding> binding_;
};

/// One entry of the content list "clips": a state name and its clip.
struct AnimationClipEntry {
    std::string name;  // empty: the clip's own name
    std::shared_ptr<AnimationClip> clip;
};

class Animation : public Component, public AnimationStateSource {
  public:
    /// The states as content lists them.
    std::vector<AnimationClipEntry> clips;
    /// The default state: a state name or a clip path (empty: the first state).
    std::string clip;
    /// Play the default state when the component is enabled.
    bool playAutomatically = true;
    /// Plays on real time: on at time scale 0 and while game time is held (a full-screen
    /// advert's own film over the paused game).
    bool unscaledTime = false;

    /// Plays the default state.
    bool Play();
    /// Stops every other state and starts this one, unless it is playing already (a Once state
    /// that ended is not playing, so it starts again from 0). False when there is no such state.
    bool Play(const std::string& stateName);
    /// A plain switch: no blending between the poses.
    bool CrossFade(const std::string& stateName, float fadeLength = 0.3f);
    /// Stops every state and rewinds it; the pose stays where it is.
    void Stop();
    void Stop(const std::string& stateName);
    void Rewind(const std::string& stateName);
    bool IsPlaying(const std::string& stateName) const;
    /// Any state playing.
    bool isPlaying() const;

    /// The state of this name. A missing one is reported once and a scratch state returned, so
    /// that `state("X").speed = 2` on content without "X" changes nothing and crashes nothing.
    AnimationState& state(const std::string& stateName);
    /// The state of this name, or nullptr.
    AnimationState* findState(const std::string& stateName) const;
    /// Adds (or replaces the clip of) a state; the name defaults to the clip's name.
    AnimationState* AddClip(std::shared_ptr<AnimationClip> c, const std::string& stateName = {});
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    /// Every state, in content order.
    std::vector<AnimationState*> states() const;
    /// The default state's clip (nullptr when there is none).
    std::shared_ptr<AnimationClip> defaultClip() const;

    /// Applies the pose of the playing states now, without advancing time.
    void Sample();

    // The runner's view: the playing state's name, or "".
    std::string playingState() const override;

    void awake() override;
    void onEnable() override;
    void lateUpdate() override;
    /// Advances the playing states by `dt` seconds (lateUpdate does this each frame).
    void advance(float dt);

  private:
    void syncStates();
    AnimationState* defaultState();
    void startState(AnimationState& s);
    void step(AnimationState& s, float dt);
    ClipBinding* bindingFor(AnimationState& s);

    std::vector<std::unique_ptr<AnimationState>> states_;
    /// The states a frame's step walks, kept so that a steady frame allocates nothing.
    std::vector<AnimationState*> stepping_;
    AnimationState scratch_;
    std::vector<std::string> reported_;  // missing state names already logged
    uint64_t startCounter_ = 0;
    uint64_t generation_ = 0;  // bumps whenever a state starts or stops
};

/// Content form of a clip entry: { "name": "Idle", "clip": "anims/cubby/Idle.clip.json" }, or
/// only the clip's path.
template <>
struct FieldTraits<AnimationClipEntry> {
    static void read(const nlohmann::json& j, AnimationClipEntry& v, LoadContext& ctx);
    static std::string print(const AnimationClipEntry& v);
    static void write(const AnimationClipEntry& v, nlohmann::json& out);
};

}  // namespace cubby
