// Frame-by-frame picture animations on a flat sprite: a list of named animations, each a list
// of pictures shown one after another at its own rate, with a wrap rule for what follows the
// last frame (0 the animator's default, 1 once, 2 loop, 4 ping-pong, 8 clamp for ever; once and
// clamp end on the last frame). Room props play them from clip events. One timed step per frame
// change and nothing per engine frame: a held or stopped animation costs nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

struct SpriteAnimation {
    std::string animName;
    std::vector<std::shared_ptr<Sprite>> sprites;
    int wrapMode = 0;
    int fps = 1;
};

class SpriteAnimator : public Component {
  public:
    int defaultWrapMode = 0;
    bool bPlayOnStart = true;
    int iPlayOnStartIndex = 0;
    std::vector<SpriteAnimation> animList;
    int iFrame = 0;
    bool bPlaying = false;
    bool bChangingFrame = false;
    int iLastAnimation = 0;
    Ref<SpriteRenderer> mainsprite;
    bool pong = false;

    void start() override;

    void Play() { PerformPlay(0); }
    void Play(int animIndex) { PerformPlay(animIndex); }
    void Play(const std::string& anim);
    void PlayByName(const std::string& anim) { Play(anim); }
    void PerformPlay(int animIndex);
    void Pause();
    void Stop();
    std::string Playing() const;
    bool isPlaying() const { return bPlaying; }
    int GetAnimationIndex(const std::string& requestedAnimationName) const;
    std::string GetAnimationName(int requestedAnimationIndex) const;
    void EditorPlay(int animIndex);

  private:
    Routine frameStep(int anim);
    void show(int anim, int frame);
    void halt();
};

/// How the scene writes one animation: { "animName": "Flap", "sprites": ["art/..", ..],
/// "wrapMode": 2, "fps": 6 }; an unknown name stops the load.
template <>
struct FieldTraits<SpriteAnimation> {
    static void read(const nlohmann::json& j, SpriteAnimation& v, LoadContext& ctx);
    static std::string print(const SpriteAnimation& v);
    static void write(const SpriteAnimation& v, nlohmann::json& out);
};

}  // namespace cubby
