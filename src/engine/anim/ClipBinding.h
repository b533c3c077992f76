// A clip bound to one animated object: each track's target (a child by path, and for field
// tracks the component and its registered field) is found once, so sampling a pose per frame
// costs a key search and a write per track. A track whose target is missing is reported once
// and skipped; the rest of the clip still plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Ref.h"

namespace cubby {

class Component;
class GameObject;
struct FieldInfo;

class ClipBinding {
  public:
    ClipBinding(std::shared_ptr<AnimationClip> clip, GameObject* root);

    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }

    /// Writes the pose at clip time `t` (seconds, 0 .. length).
    void apply(float t);
    /// The state that plays this clip starts again: stepped values are written anew even if
    /// their key is the same, and targets that were missing are looked for again, quietly.
    void restart();

    /// Calls the events whose markers are passed while the play time goes from `from` to `to`
    /// seconds (unwrapped, speed applied): every marker once per pass, also on each loop.
    /// `includeFrom` counts a marker lying exactly at `from` (the first sample after a start).
    /// `stillCurrent` is asked after each call; when it says no (an event switched the state),
    /// the rest are skipped.
    template <class StillCurrent>
    void fireEvents(double from, double to, bool includeFrom, WrapMode mode,
                    StillCurrent&& stillCurrent) {
        collectEvents(from, to, includeFrom, mode);
        for (auto& [time, index] : due_) {
            callEvent(clip_->events[index]);
            if (!stillCurrent()) break;
        }
        due_.clear();
    }

  private:
    struct Bound {
        const AnimationTrack* track = nullptr;
        Ref<GameObject> object;
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        bool dead = false;     // target missing or value refused: skipped from now on
        bool refused = false;  // the target refused a value: not tried again
        bool warned = false;   // a fallback (missing picture) was reported
        int lastKey = -1;      // stepped field values: the key written last
    };
    void bind(Bound& b, bool quiet);
    void writeField(Bound& b, const Keyframe& k0, const Keyframe* k1, float u);
    void collectEvents(double from, double to, bool includeFrom, WrapMode mode);
    void callEvent(const AnimationEvent& e);
    std::string where(const Bound& b) const;

    std::shared_ptr<AnimationClip> clip_;
    Ref<GameObject> root_;
    std::vector<Bound> bound_;
    std::vector<std::pair<double, size_t>> due_;
};

}  // namespace cubby
