/*
 * Drives a tree of game objects from one animation clip, writing sampled poses and calling
 * operations for event markers. Construction resolves the tracks to live targets; apply then
 * writes transforms and the active state directly, while field values pass through writeField as
 * JSON to the registered field's reader. A track that fails is marked dead and skipped until
 * restart looks for its target again, unless the target had refused a value. Events take a
 * separate path: collectEvents fills due_ with times and indices, and the header's fireEvents
 * hands those to callEvent in order.
 */
#include "engine/anim/ClipBinding.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/LoadContext.h"
#include "engine/content/Registry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cubby {
namespace {

// A type of its own, so that writeField catches only refusals raised through ApplyContext::fail;
// other exceptions pass through it.
struct ApplyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Field writes from a clip: object references in values are child paths of the animated object.
class ApplyContext : public LoadContext {
  public:
    explicit ApplyContext(GameObject* root) : root_(root) {}
    // Nothing is deferred here: the objects exist already, so the setter runs before this returns.
    // An empty path clears the reference.
    void deferObject(const std::string& path, std::function<void(GameObject*)> set) override {
        set(path.empty() || !root_ ? nullptr : root_->findChild(path));
    }
    [[noreturn]] void fail(const std::string& message) override { throw ApplyError(message); }
    // Only the last message is kept; writeField logs it once the read is over.
    void warn(const std::string& message) override { warning = message; }
    std::string warning;

  private:
    GameObject* root_;
};

// Event markers further apart than this many passes in one frame are not all called: a speed
// that high is a content mistake, and calling thousands of operations would stall the frame.
constexpr long kMaxPassesPerFrame = 1000;

}  // namespace

ClipBinding::ClipBinding(std::shared_ptr<AnimationClip> clip, GameObject* root)
    : clip_(std::move(clip)), root_(root) {
    // Each Bound keeps a raw pointer into the clip's track vector. clip_ keeps the clip alive, but
    // adding or removing tracks while a binding exists would leave these pointers dangling.
    bound_.resize(clip_->tracks.size());
    for (size_t i = 0; i < bound_.size(); ++i) {
        bound_[i].track = &clip_->tracks[i];
        bind(bound_[i], false);
    }
}

std::string ClipBinding::where(const Bound& b) const {
    std::string file = Assets::pathOf(clip_.get());
    std::string s = "the clip \"" + (file.empty() ? clip_->name : file) + "\"";
    // Event messages pass an empty Bound, which leaves the track part out. Otherwise the number
    // comes from the pointer's distance to the first track, counted from 1.
    if (b.track) {
        size_t index = static_cast<size_t>(b.track - clip_->tracks.data()) + 1;
        s += ", track " + std::to_string(index) + " (" + b.track->describe() + ")";
    }
    if (GameObject* r = root_.get()) s += " on \"" + r->path() + "\"";
    return s;
}

// Leaves the Bound either dead or complete: a live field track has both component and field set,
// which writeField relies on. A root that is gone marks the track dead without a log line.
void ClipBinding::bind(Bound& b, bool quiet) {
    GameObject* root = root_.get();
    const AnimationTrack& tr = *b.track;
    GameObject* g = !root ? nullptr : tr.path.empty() ? root : root->findChild(tr.path);
    if (!g) {
        if (root && !quiet)
            Log::line(where(b) + ": there is no child \"" + tr.path + "\"; the track is skipped");
        b.dead = true;
        return;
    }
    b.object = g;
    // Transform and active tracks need only the object.
    if (tr.target != TrackTarget::Field) return;
    Component* c = g->getComponent(tr.component);
    const FieldInfo* f = c && c->typeInfo() ? c->typeInfo()->field(tr.field) : nullptr;
    if (!c || !f) {
        if (!quiet)
            Log::line(where(b) + ": \"" + g->path() + "\" has no " + tr.component +
                      (c ? " field \"" + tr.field + "\"" : std::string(" component")) +
                      "; the track is skipped");
        b.dead = true;
        return;
    }
    b.component = c;
    b.field = f;
}

void ClipBinding::restart() {
    for (Bound& b : bound_) {
        b.lastKey = -1;
        // Live tracks keep their targets. Dead ones include those whose object or component was
        // destroyed during play, so a replacement at the same path is picked up here.
        if (!b.dead || b.refused) continue;
        b.dead = false;
        b.object.reset();
        b.component.reset();
        b.field = nullptr;
        bind(b, true);
    }
}

// Requires at least one key per track, sorted by time, because keys[i] is read without a check.
void ClipBinding::apply(float t) {
    for (Bound& b : bound_) {
        if (b.dead) continue;
        GameObject* g = b.object.get();
        if (!g) {
            b.dead = true;  // the part was destroyed; nothing left to move
            continue;
        }
        const AnimationTrack& tr = *b.track;
        const auto& keys = tr.keys;
        // Finds the last key at or before t. With keys at 0, 1 and 2, t = 1 gives i = 1; a time
        // before the first key gives i = 0, and of two keys at the same time the later one wins.
        auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                     [](float time, const Keyframe& k) { return time < k.t; });
        size_t i = next == keys.begin() ? 0 : static_cast<size_t>(next - keys.begin()) - 1;
        const Keyframe& k0 = keys[i];
        const Keyframe* k1 = i + 1 < keys.size() ? &keys[i + 1] : nullptr;
        // u is the fraction of the way from k0 to k1: keys at 1 s and 3 s with t = 1.5 give 0.25,
        // so 10 to 20 yields 12.5. It stays 0 before the first key, after the last and on constant
        // keys, and blend then never touches k1, which may be null.
        float u = 0;
        if (tr.numeric && k1 && !k0.constant && t > k0.t && k1->t > k0.t)
            u = (t - k0.t) / (k1->t - k0.t);
        auto blend = [&](int a) { return u > 0 ? k0.v[a] + (k1->v[a] - k0.v[a]) * u : k0.v[a]; };

        Vec3* vec = nullptr;
        switch (tr.target) {
            case TrackTarget::Position:
                vec = &g->transform.localPosition;
                break;
            case TrackTarget::Rotation:
                vec = &g->transform.localEulerAngles;
                break;
            case TrackTarget::Scale:
                vec = &g->transform.localScale;
                break;
            case TrackTarget::Active: {
                bool on = k0.v[0] > 0.5f;
                // Called only on a change, so a held pose does not set the same state again every
                // frame.
                if (g->activeSelf() != on) g->setActive(on);
                break;
            }
            case TrackTarget::Field:
                // A stepped value (a picture, a text) is written when its key changes, not every
                // frame: that spares a value conversion and an asset lookup per frame.
                if (!tr.numeric || k0.constant) {
                    if (static_cast<int>(i) == b.lastKey) break;
                    b.lastKey = static_cast<int>(i);
                } else {
                    // Forgets the stepped key once a blended value has overwritten it. If key 0 is
                    // constant and key 1 blends, looping back to key 0 would otherwise look
                    // unchanged and leave the blended value in place.
                    b.lastKey = -1;
                }
                writeField(b, k0, u > 0 ? k1 : nullptr, u);
                break;
        }
        if (vec) {
            // The axes mask has bit 1 for x, 2 for y and 4 for z. A mask of 5 writes x and z and
            // leaves y as it was.
            if (tr.axes & 1u) vec->x = blend(0);
            if (tr.axes & 2u) vec->y = blend(1);
            if (tr.axes & 4u) vec->z = blend(2);
        }
    }
}

void ClipBinding::writeField(Bound& b, const Keyframe& k0, const Keyframe* k1, float u) {
    Component* c = b.component.get();
    if (!c) {
        b.dead = true;
        return;
    }
    const AnimationTrack& tr = *b.track;
    nlohmann::json value;
    if (!tr.numeric) {
        // A key without a value leaves the JSON null, and that null is what the field's reader
        // gets.
        if (k0.value) value = *k0.value;
    } else {
        auto at = [&](int a) { return k1 ? k0.v[a] + (k1->v[a] - k0.v[a]) * u : k0.v[a]; };
        if (tr.plainNumber) {
            // Whole-number fields get the blended value rounded, halves away from zero: 2 to 5 at
            // u = 0.5 is 3.5 and is written as 4.
            value = tr.whole ? nlohmann::json(std::lround(at(0))) : nlohmann::json(at(0));
        } else {
            value = nlohmann::json::array();
            for (int a = 0; a < tr.width; ++a) value.push_back(at(a));
        }
    }
    ApplyContext ctx(root_.get());
    try {
        b.field->read(c, value, ctx);
    } catch (const ApplyError& e) {
        Log::line(where(b) + ": " + e.what() + "; the track is skipped");
        // Setting refused as well keeps restart from binding the track again and logging the same
        // refusal on each play.
        b.dead = b.refused = true;
        return;
    }
    if (!ctx.warning.empty() && !b.warned) {
        b.warned = true;
        Log::line(where(b) + ": " + ctx.warning);
    }
}

void ClipBinding::collectEvents(double from, double to, bool includeFrom, WrapMode mode) {
    due_.clear();
    const auto& events = clip_->events;
    if (events.empty() || to < from) return;  // markers are called only when playing forwards
    const double len = clip_->length;
    const WrapMode m = clip_->effectiveMode(mode);
    auto consider = [&](double tau, size_t i) {
        // The range excludes from and includes to, so a marker at 0.5 s is called once when one
        // frame ends at 0.5 and the next begins there.
        if ((tau > from && tau <= to) || (includeFrom && tau == from)) due_.push_back({tau, i});
    };
    auto passes = [&](double first, double period, size_t i) {
        // k0 may lie one pass too early; consider drops that one. For a 2 s loop with a marker at
        // 0.5, going from 3 to 6.6 gives k0 = 1 and k1 = 3, so 2.5 is dropped while 4.5 and 6.5
        // are called.
        long k0 = std::max(0L, static_cast<long>(std::floor((from - first) / period)));
        long k1 = static_cast<long>(std::floor((to - first) / period));
        k1 = std::min(k1, k0 + kMaxPassesPerFrame);
        for (long k = k0; k <= k1; ++k) consider(first + static_cast<double>(k) * period, i);
    };
    for (size_t i = 0; i < events.size(); ++i) {
        const double et = events[i].time;
        // A clip without length belongs here too, since its period would be a division by zero
        // below.
        if (len <= 0 || m == WrapMode::Once || m == WrapMode::ClampForever) {
            consider(et, i);
        } else if (m == WrapMode::Loop) {
            passes(et, len, i);
        } else {
            passes(et, 2 * len, i);
            // Out and back take twice the length: in a 2 s clip a marker at 0.5 is due at 0.5,
            // 3.5, 4.5 and so on. Markers at either end are left out because both passes meet
            // there and would count them twice.
            if (et > 0 && et < len) passes(2 * len - et, 2 * len, i);  // the backward pass
        }
    }
    // Entries were gathered marker by marker, so they need sorting by time; a stable sort keeps
    // simultaneous markers in clip order.
    std::stable_sort(due_.begin(), due_.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

void ClipBinding::callEvent(const AnimationEvent& e) {
    GameObject* g = root_.get();
    if (!g) return;
    bool received = false;
    // A copy: an operation may add components to the object while we walk it.
    std::vector<Component*> components = g->getComponents<Component>();
    for (Component* c : components) {
        const TypeInfo* type = c->typeInfo();
        const OpInfo* op = type ? type->op(e.function) : nullptr;
        if (!op) continue;
        // Set before the argument is checked, so a missing argument is not also reported as a
        // missing receiver.
        received = true;
        if (op->arity == 1 && e.args.empty()) {
            if (!e.warned)
                Log::line(where({}) + ": the event \"" + e.function + "\" needs an \"arg\" for " +
                          type->name);
            // The flag sits on the event inside the shared clip, so one problem is logged once
            // across all bindings of that clip.
            e.warned = true;
            continue;
        }
        std::vector<std::string> noArgs;
        if (!op->call(c, op->arity == 0 ? noArgs : e.args) && !e.warned) {
            e.warned = true;
            Log::line(where({}) + ": the event \"" + e.function + "\" could not pass \"" +
                      e.args[0] + "\" to " + type->name + "." + e.function);
        }
    }
    if (!received && !e.warned) {
        e.warned = true;
        Log::line(where({}) + ": the event \"" + e.function + "\" at " + formatNumber(e.time) +
                  " s has no receiver (no component on the object has an operation of that name)");
    }
}

}  // namespace cubby
