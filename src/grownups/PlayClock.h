// The daily play limit and the bedtime, kept while the game runs: counts the play time while
// the game is in front (a paused game runs no frames), and when the limit or the bedtime comes
// there is no lock screen: in a room Cubby yawns and says goodnight, then goes to the bedroom,
// where the light goes off and he sleeps; in any other scene the bedroom opens at once. The
// game stays there until the next day or until a grown-up lifts it on the grown-ups' page:
// a tap anywhere gets a sleepy mumble, the back key and the room's buttons stand aside, and
// only the cog (the grown-ups' page, behind the gate) answers.
//
// One clock lives on an object kept across scenes ("GrownUpsClock"); install() makes sure there
// is one in every scene loaded from then on.
#pragma once

#include "platform/input.h"
#include "platform/scene.h"

namespace cubby {

class PlayClock : public Component {
  public:
    enum class State { Awake, GoingToBed, InBed };

    static inline Ref<PlayClock> instance;
    /// Seconds Cubby yawns and says goodnight before he goes to the bedroom.
    static constexpr float kGoodnightSeconds = 3.6f;

    /// A clock joins every scene loaded from now on (the game session calls it once).
    static void install();
    /// The limit or the bedtime holds the game in the bedroom now.
    static bool asleep();

    State state = State::Awake;
    /// Seconds left of the goodnight before the bedroom opens.
    float goodnightLeft = 0;
    /// The clock switched the bedroom light off (and switches it on when Cubby may wake).
    bool turnedLightOff = false;

    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    void goToBed();
    void settleInBed();
    void wake();
    void holdRoom(bool on);
    GameObject* overlay();
    Ref<GameObject> overlay_;
    bool bedroomOpening_ = false;
    bool settled_ = false;
    bool heldPopupFlag_ = false;
    /// While he sleeps the back key is the night's: it does nothing.
    BackKey::Layer backLayer_;
};

/// The bedtime overlay's full-screen button: a tap gets a sleepy mumble.
class SleepyTaps : public Component {
  public:
    void Mumble();
};

}  // namespace cubby
