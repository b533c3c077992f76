/*
 * Steps a SpriteRenderer through lists of pictures on a timed routine. Play turns a name into an
 * index for PerformPlay, which replaces the running routine with a new frameStep; that shows a
 * picture, waits and moves iFrame on. The routine, halt() and EditorPlay share iFrame,
 * iLastAnimation, bPlaying and bChangingFrame, so the old routine is stopped before another
 * starts. The functions at the end carry an animation to and from JSON.
 */
#include "character/SpriteAnimator.h"

#include <nlohmann/json.hpp>

namespace cubby {

CUBBY_COMPONENT(SpriteAnimator) {
    b.field("defaultWrapMode", &SpriteAnimator::defaultWrapMode);
    b.field("bPlayOnStart", &SpriteAnimator::bPlayOnStart);
    b.field("iPlayOnStartIndex", &SpriteAnimator::iPlayOnStartIndex);
    b.field("animList", &SpriteAnimator::animList);
    b.field("iFrame", &SpriteAnimator::iFrame);
    b.field("bPlaying", &SpriteAnimator::bPlaying);
    b.field("bChangingFrame", &SpriteAnimator::bChangingFrame);
    b.field("iLastAnimation", &SpriteAnimator::iLastAnimation);
    b.field("mainsprite", &SpriteAnimator::mainsprite);
    b.field("pong", &SpriteAnimator::pong);
    b.op("PerformPlay", &SpriteAnimator::PerformPlay);
    b.op("PlayByName", &SpriteAnimator::PlayByName);
    b.op("Pause", &SpriteAnimator::Pause);
    b.op("Stop", &SpriteAnimator::Stop);
    b.op("EditorPlay", &SpriteAnimator::EditorPlay);
}

namespace {
// The single name for the stepping routine, so PerformPlay and halt() stop the same one.
constexpr const char* kStep = "SpriteAnimatorStep";
}

void SpriteAnimator::start() {
    if (!mainsprite) mainsprite = gameObject()->getComponentInChildren<SpriteRenderer>(true);
    if (bPlayOnStart) PerformPlay(iPlayOnStartIndex);
}

void SpriteAnimator::Play(const std::string& anim) {
    // The first match wins when two animations share a name; an unknown name leaves the current
    // animation as it is, without a log line.
    for (size_t i = 0; i < animList.size(); ++i)
        if (animList[i].animName == anim) {
            PerformPlay(static_cast<int>(i));
            return;
        }
}

void SpriteAnimator::PerformPlay(int animIndex) {
    if (animIndex < 0 || animIndex >= static_cast<int>(animList.size())) {
        Log::line("SpriteAnimator on \"" + gameObject()->path() + "\": there is no animation " +
                  std::to_string(animIndex) + "; nothing plays.");
        return;
    }
    // Asking again for the animation marked as playing doesn't restart it. After Pause the same
    // index passes, and play resumes with the picture it stopped on.
    if (animIndex != iLastAnimation || !bPlaying) {
        stopRoutine(kStep);
        startRoutine(frameStep(animIndex), kStep);
    }
}

void SpriteAnimator::halt() {
    stopRoutine(kStep);
    // The routine may be cut off during its wait with this flag still up; left so, the next
    // frameStep for the same animation would end at once.
    bChangingFrame = false;
    bPlaying = false;
    pong = false;
}

void SpriteAnimator::Pause() {
    halt();
}

void SpriteAnimator::Stop() {
    halt();
    iFrame = 0;
}

std::string SpriteAnimator::Playing() const {
    // The index outlives Pause and Stop, so this names the animation chosen last even when nothing
    // moves.
    if (iLastAnimation < 0 || iLastAnimation >= static_cast<int>(animList.size())) return "";
    return animList[static_cast<size_t>(iLastAnimation)].animName;
}

int SpriteAnimator::GetAnimationIndex(const std::string& requestedAnimationName) const {
    for (size_t i = 0; i < animList.size(); ++i)
        if (animList[i].animName == requestedAnimationName) return static_cast<int>(i);
    Log::line("No animation \"" + requestedAnimationName + "\" found.");
    return -1;
}

std::string SpriteAnimator::GetAnimationName(int requestedAnimationIndex) const {
    // The size becomes an int before 1 is taken off: an empty list gives -1, and no index passes.
    if (requestedAnimationIndex >= 0 &&
        requestedAnimationIndex <= static_cast<int>(animList.size()) - 1)
        return animList[static_cast<size_t>(requestedAnimationIndex)].animName;
    Log::line("Requested index is out of range");
    return "";
}

// `anim` must be a valid index, which the callers check. A frame outside the list leaves the old
// picture in place.
void SpriteAnimator::show(int anim, int frame) {
    SpriteRenderer* r = mainsprite.get();
    const auto& sprites = animList[static_cast<size_t>(anim)].sprites;
    if (r && frame >= 0 && frame < static_cast<int>(sprites.size()))
        r->sprite = sprites[static_cast<size_t>(frame)];
}

Routine SpriteAnimator::frameStep(int anim) {
    for (;;) {
        // Taken anew on each pass, so a changed speed or picture list counts from the next picture
        // on.
        const SpriteAnimation& a = animList[static_cast<size_t>(anim)];
        // A wrapMode of 0 defers to defaultWrapMode. Below, 2 starts over at picture 0, 4 runs
        // back and forth, and other values hold the last picture and end the routine.
        int wrap = a.wrapMode != 0 ? a.wrapMode : defaultWrapMode;
        bool playNext = true;
        if (anim != iLastAnimation) {
            bChangingFrame = false;
            iLastAnimation = anim;
            iFrame = 0;
        } else if (bChangingFrame) {
            co_return;
        }
        bPlaying = true;
        bChangingFrame = true;
        const int n = static_cast<int>(a.sprites.size());
        if (n == 0) {
            Log::line("SpriteAnimator on \"" + gameObject()->path() + "\": the animation \"" +
                      a.animName + "\" has no pictures.");
            bChangingFrame = false;
            co_return;
        }
        bool outOfRange = pong ? iFrame < 0 : iFrame >= n;
        if (outOfRange) {
            if (wrap == 2) {
                iFrame = 0;
            } else if (wrap == 4) {
                // The turn skips the end picture just shown. With four pictures, iFrame 4 turns
                // back to 2, and -1 later turns forward to 1, giving 0 1 2 3 2 1 0 1. A single
                // picture stays at 0.
                if (pong) {
                    pong = false;
                    iFrame = n > 1 ? 1 : 0;
                } else {
                    pong = true;
                    iFrame = n > 1 ? n - 2 : 0;
                }
            } else {
                // With four pictures iFrame goes from 4 back to 3, so the last picture stays for
                // one more interval before the routine ends.
                iFrame = n - 1;
                playNext = false;
            }
        }
        show(anim, iFrame);
        // 10 fps waits 0.1 s; a value below 1 counts as 1, which keeps the division away from
        // zero.
        co_await seconds(1.0f / static_cast<float>(a.fps > 0 ? a.fps : 1));
        // Must be lowered before the next pass, whose check at the top would otherwise end the
        // routine.
        bChangingFrame = false;
        iFrame += pong ? -1 : 1;
        if (!playNext) co_return;
    }
}

// Shows one picture per call with no routine or wait, so the caller sets the pace. After a change
// to an animation of three pictures, four calls show 0, 1, 2, 0; wrapMode and fps play no part.
void SpriteAnimator::EditorPlay(int animIndex) {
    if (animIndex < 0 || animIndex >= static_cast<int>(animList.size())) return;
    if (animIndex != iLastAnimation) {
        bChangingFrame = false;
        iLastAnimation = animIndex;
        iFrame = 0;
    } else if (bChangingFrame) {
        return;
    }
    bPlaying = true;
    bChangingFrame = true;
    if (iFrame >= static_cast<int>(animList[static_cast<size_t>(animIndex)].sprites.size()))
        iFrame = 0;
    show(animIndex, iFrame);
    bChangingFrame = false;
    iFrame += 1;
}

// A key that is absent leaves the value `v` came with; an unknown key is reported as a failure.
void FieldTraits<SpriteAnimation>::read(const nlohmann::json& j, SpriteAnimation& v,
                                        LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("a sprite animation must be an object, got " + describeJson(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (k == "animName")
            FieldTraits<std::string>::read(it.value(), v.animName, ctx);
        else if (k == "sprites")
            FieldTraits<std::vector<std::shared_ptr<Sprite>>>::read(it.value(), v.sprites, ctx);
        else if (k == "wrapMode")
            FieldTraits<int>::read(it.value(), v.wrapMode, ctx);
        else if (k == "fps")
            FieldTraits<int>::read(it.value(), v.fps, ctx);
        else
            ctx.fail("a sprite animation has no value \"" + k +
                     "\" (animName, sprites, wrapMode, fps)");
    }
    // Checked after the loop, so it covers an fps that the object didn't mention too.
    if (v.fps < 1) ctx.fail("a sprite animation's fps must be 1 or more");
}

// The keys must stay among those read() accepts, since it fails on others.
void FieldTraits<SpriteAnimation>::write(const SpriteAnimation& v, nlohmann::json& o) {
    o = nlohmann::json::object();
    o["animName"] = v.animName;
    FieldTraits<std::vector<std::shared_ptr<Sprite>>>::write(v.sprites, o["sprites"]);
    o["wrapMode"] = v.wrapMode;
    o["fps"] = v.fps;
}

std::string FieldTraits<SpriteAnimation>::print(const SpriteAnimation& v) {
    nlohmann::json o;
    write(v, o);
    return o.dump();
}

}  // namespace cubby
