// What the three modes of the ninja garden share: seven holes, a character rising at a free
// hole every 0.2 to 0.5 s and holding it for 1.5 s, the hammer that swings at every tap, the
// blam that marks a hit, the back key's pause and the hand-over to the results scene. The modes
// (GameScene, HostageScene, TimerGameScene) differ in how they count and when they end; each
// keeps its own hammer, blam, texts and sound sources in class-wide parts.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class NinjaMode;

/// The objects and sources one mode class reaches from its class-wide operations.
struct NinjaModeParts {
    Ref<GameObject> textScore;
    /// The second counter: "TextMisses", "TextHostages" or "TextTime".
    Ref<GameObject> textCounter;
    Ref<GameObject> hammer;
    Ref<GameObject> blam;
    Ref<AudioSource> hitSource;
    Ref<AudioSource> musicSource;
    /// The running mode's component, on which the blam's timer runs.
    Ref<NinjaMode> scene;
};

class NinjaMode : public Component {
  public:
    static constexpr int kHoles = 7;
    static constexpr int kSets = 4;

    std::vector<Ref<GameObject>> ninjas1, ninjas2, ninjas3, ninjas4;
    std::array<bool, kHoles> isHoleTaken{};
    std::shared_ptr<AudioClip> hitClip;
    std::shared_ptr<AudioClip> musicClip;
    bool overSceneLoaded = false;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    Routine popNinjas();
    /// Frees the hole 1.5 s after its character rose.
    Routine changeHoleState(int holeNum);
    Routine hideBlam();
    void showHammer(Vec2 pos);

    /// Pauses or resumes the running mode (the back key and the pause buttons).
    static void setPaused(bool paused);
    /// Puts the running mode's blam at the point and plays the hit.
    static void blamAt(NinjaModeParts& parts, Vec2 pos);
    static void setText(const Ref<GameObject>& g, const std::string& text);

  protected:
    virtual NinjaModeParts& parts() const = 0;
    virtual int modeNumber() const = 0;
    /// The name of the second counter's text object.
    virtual const char* counterName() const = 0;
    /// Resets the mode's own counters (before the first frame).
    virtual void resetCounters() = 0;
    /// Runs last in the set-up (the timer starts its clock here).
    virtual void afterSetUp() {}

  private:
    std::vector<Ref<GameObject>>& set(int s);
    BackKey::Screen backRule_;
};

}  // namespace cubby
