/*
 * Reduces each draw command to a 64-bit signature, then decides each frame which commands can come
 * from a cached picture. plan() turns signatures into ages by matching them with the previous
 * frame's, picks the layer's commands from ages and overlaps, and hashes the chosen ones into a
 * key. Comparing that key with the one recorded by made() gives the answer, so plan() must run
 * once per frame, before inLayer() or made().
 */
#include "engine/sdl/SdlStillLayer.h"

#include <algorithm>
#include <cstring>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlPictureCache.h"

namespace cubby::sdl {

namespace {

// A running hash that depends on order: the same values added in another sequence give another
// result.
struct Mix {
    uint64_t h = 0x243f6a8885a308d3ull;
    void add(uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 29;
    }
    // Hashes the bit pattern, so the slightest change counts as a change, and 0.0 and -0.0 differ.
    void add(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        add(static_cast<uint64_t>(bits));
    }
    void add(const std::string& s) { add(SdlPictureCache::hash(s.data(), s.size())); }
    void add(Rect r) {
        add(r.x);
        add(r.y);
        add(r.w);
        add(r.h);
    }
};

}  // namespace

uint64_t SdlStillLayer::signature(const DrawCommand& c) {
    Mix m;
    m.add(static_cast<uint64_t>(c.kind));
    m.add(static_cast<uint64_t>(c.points.size()));
    for (Vec2 p : c.points) {
        m.add(p.x);
        m.add(p.y);
    }
    m.add(c.uv);
    // The picture by identity and by what it shows (a run-time texture may load new bytes).
    m.add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(c.sprite)));
    if (c.sprite) {
        m.add(c.sprite->path);
        m.add(c.sprite->width);
        m.add(c.sprite->height);
        m.add(static_cast<uint64_t>(c.sprite->placeholder));
    }
    m.add(c.rasterSize.x);
    m.add(c.rasterSize.y);
    m.add(c.color.r);
    m.add(c.color.g);
    m.add(c.color.b);
    m.add(c.color.a);
    // Text fields count only for texts, and the clip below only when set, so leftover values
    // elsewhere cannot make a still command look changed.
    if (c.kind == DrawCommand::Kind::Text) {
        m.add(c.text);
        m.add(c.fontSize);
        m.add(static_cast<uint64_t>(c.align));
        m.add(static_cast<uint64_t>(c.justify));
        m.add(c.box);
        m.add(c.font);
    }
    m.add(static_cast<uint64_t>(c.clipped));
    if (c.clipped) m.add(c.clip);
    // Never 0: 0 means "no layer made" in the keys.
    return m.h | 1;
}

// Strict comparisons: rectangles that merely touch, such as x 0..10 and 10..20, do not overlap.
bool SdlStillLayer::overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SdlStillLayer::Use SdlStillLayer::plan(const std::vector<DrawCommand>& commands,
                                       const std::vector<Rect>& bounds,
                                       const std::vector<char>& visible, uint64_t outputKey) {
    const size_t n = commands.size();
    signatures_.resize(n);
    ages_.assign(n, 0);
    current_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        signatures_[i] = signature(commands[i]);
        // The index breaks ties, so identical commands stay in draw order and each gets its own
        // age.
        current_[i] = {signatures_[i], i};
    }
    // How long each command has been the same: match this frame's signatures with last
    // frame's, both sorted, each of last frame's used once.
    std::sort(current_.begin(), current_.end());
    for (size_t i = 0, j = 0; i < n; ++i) {
        while (j < previous_.size() && previous_[j].first < current_[i].first) ++j;
        if (j < previous_.size() && previous_[j].first == current_[i].first) {
            // A new command has age 0, so it reaches 10 on its eleventh frame in a row; the cap
            // stops the count there.
            ages_[current_[i].second] = std::min(previous_[j].second + 1, kStillFrames);
            ++j;
        }
    }
    previous_.resize(n);
    for (size_t i = 0; i < n; ++i) previous_[i] = {current_[i].first, ages_[current_[i].second]};

    // Still ones join the layer unless they overlap something live drawn before them.
    inLayer_.assign(n, 0);
    live_.clear();
    layerCount_ = 0;
    Mix key;
    key.add(outputKey);
    for (size_t i = 0; i < n; ++i) {
        if (!visible[i]) continue;
        bool still = ages_[i] >= kStillFrames;
        for (size_t k = 0; still && k < live_.size(); ++k)
            if (overlap(bounds[i], bounds[live_[k]])) still = false;
        if (still) {
            inLayer_[i] = 1;
            ++layerCount_;
            key.add(signatures_[i]);
        } else {
            // A still command forced live lands here too, and so keeps later ones that overlap it
            // out of the layer.
            live_.push_back(i);
        }
    }
    key_ = key.h | 1;
    if (layerCount_ == 0) return Use::None;
    if (key_ == madeKey_) return Use::Reuse;
    if (key_ != pendingKey_) {
        pendingKey_ = key_;
        pendingFrames_ = 0;
    }
    // Remake comes on the third frame with this key, and again each frame until made() is called.
    return ++pendingFrames_ >= kSettleFrames ? Use::Remake : Use::None;
}

}  // namespace cubby::sdl
