// The one place that decides what the pet is doing. Every room scene holds one controller (the
// "PetController" template), reachable through `_instance`. It plays the pet's one-off
// reactions and performances through PlayAnim, brings the pet back to rest with RevertToIdle,
// makes the pet look around when nobody plays with it, runs the bathroom sequences (toilet,
// tooth brushing, shower), the bedroom hooks and the fourteen instrument performances, and
// holds the pet's own holds (PetHolds), which the room's holds read, so the voice loop, the
// touches, the bathroom tools and the TV keep out of each other's way.
//
// The room manager creates the pet before the first frame and fills in myCharacter,
// myCharacterDetectActions and rock. Every sound goes through the sound player (the AudioSource
// beside this component unless the room sets another) and plays only while the sound switch is
// on. Returns to rest and the other timed steps are scheduled calls by operation name, so other
// components can cancel and ask for them by name.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "catalogue/Instruments.h"
#include "character/InGameSoundManager.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "room/RoomHolds.h"

namespace cubby {

class DetectActions;
class RoomContext;

/// Its PetHolds (suspendActions, isPlayingSlapAnim) are what the room reads of it.
class AnimationHandler : public Component, public PetHolds {
  public:
    /// The controller of the room opened last.
    static inline Ref<AnimationHandler> _instance;
    /// The room's controller: the one the set-up handed the pet to, else the AnimationHandler
    /// on the object of that name, else the controller that woke last.
    static AnimationHandler* of(const RoomContext& room);

    Ref<GameObject> myCharacter;
    Ref<DetectActions> myCharacterDetectActions;
    /// A room prop hidden during some performances (absent in some rooms).
    Ref<GameObject> rock;
    Ref<GameObject> screenFader;
    /// The sound player every performance and reaction sound goes through.
    Ref<AudioSource> audioPlayingSource;

    // suspendActions (PetHolds): a performance owns the pet: the idle timer stands still, most
    // touches and the voice loop stand aside. isPlayingSlapAnim: a slap reaction is playing.
    /// The coins panel is up: the room's flag under the controller's own field name.
    static inline bool& coinsPanelActive = RoomHolds::coinsPanelActive;
    /// Seconds since the player last did something.
    float sinceLastInteraction = 0;
    /// Idle seconds after which the pet looks around (or, every other time, yawns or stretches).
    float actionTimeout = 14;
    /// Head taps in a row.
    int consecutiveHitCount = 0;
    bool isInLoo = false;
    bool isBrushOn = false;
    bool isShowerOn = false;
    /// Soap is on the pet: brushing, the shower and touches wait.
    bool isSoapOnBody = false;

    // Bathroom objects, found before the first frame.
    Ref<GameObject> toothBrush, toiletDoor, flushWater, showerCanvas;
    Ref<GameObject> brushButton, showerButton;
    std::shared_ptr<Sprite> brushOnSprite, brushOffSprite, showerOnSprite, showerOffSprite;

    // The room's performance buttons ("Charachter Animations" of the room interface); those of
    // instruments the room does not offer stay unset.
    Ref<GameObject> danceButton;
    /// By instrument; content sees them as "violinButton", "drumsbutton" ... (the instrument
    /// table names them).
    std::array<Ref<GameObject>, kInstrumentCount> instrumentButtons;
    /// Each button's "Playing Indicator" child: shown on the button of the performance that
    /// plays, so a child sees which press will stop it.
    std::array<Ref<GameObject>, kInstrumentCount> playingMarks;

    // Per-room objects set by the room scene on its instance.
    Ref<GameObject> blinkingStars;
    Ref<ParticleSystem> sleepParticles;
    Ref<GameObject> clock, football;

    // The gym (its walk and run buttons with their pictures, the treadmill, the running speed)
    // and the playground (the jump button, the trampoline, the jump series).
    Ref<GameObject> walkButton, runButton;
    /// The *off* picture marks the exercise in progress.
    std::shared_ptr<Sprite> walkOn, walkOff, runOn, runOff;
    /// At (0, -0.5, 0) while in use, at x = 7 when put away.
    Ref<GameObject> treadmill;
    /// 1.0, 1.3, 1.6 or 1.9.
    float runSpeed = 1;
    /// The pending start of a walk or run.
    RoutineHandle gymRoutine;
    /// At x = 0.2 while in use, at x = 8 when put away; plays "TrampolineFarm" on each bounce.
    Ref<GameObject> trampoline;
    Ref<GameObject> jumpButton;
    std::shared_ptr<Sprite> TrampPressed, TrampNormal;
    /// Falls counted in the current jump series.
    int countOfJump = 0;
    /// The pet is rising after a launch or a bounce.
    bool isJumping = false;
    /// A jump series runs.
    bool trampolineActive = false;
    /// The pet's ground position in the playground (set by the touch component).
    Vec3 characterPosInPlayground;
    /// The pending launch.
    RoutineHandle playgroundRoutine;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Entry points -----------------------------------------------------------------------
    void PlayAnim(const std::string& anim, float animLength, float animSpeed);
    void RevertToIdle();
    void StopRecording();
    void TvStopit();
    void RemoveSlap();
    void setSlapFlagFalse();

    void Dance();
    void FeetJump();
    void Fart();
    void FartParticles();

    // Bathroom ----------------------------------------------------------------------------
    void Loo();
    void NowLoo();
    void GeneralPosFromLoo();
    void helpFadeOutFunction();
    void helpFadeInFunction();
    void toggleBrushButton();
    void Brush();
    void toggleShowerButton();
    void hideRegularObjectsBathroom();
    void showRegularObjectsBathroom();

    // Gym and playground (AnimationHandlerGym.cpp) ---------------------------------------
    void Walk();
    void Run();
    void GymAnim(const std::string& anim, float animLength, float animSpeed);
    void RemoveTreadmill();
    void Trampoline();
    void playJumpAnim();
    void RemoveTrampoline();
    void BringBackCharacterToNormalAfterJump();
    /// The per-frame check of a jump series: each apex is a fall, the fifth takes the
    /// trampoline away, and the pet is put back once it has dropped to the ground.
    void TrampolineFallWatch();
    /// Launches the pet upward (or off a bounce) with the series' fixed velocity and push.
    void launchPet();

    // Button bar --------------------------------------------------------------------------
    void findRefForAnimationButtonsInBathroom();
    void HideUnnecessaryButtons();
    void ShowUnnecessaryButtons();
    bool AreAnyInstrumentPlaying() const;

    // Bedroom -----------------------------------------------------------------------------
    void turnOnBlinkingStars();
    void turnOffBlinkingStars();
    void BedroomPosition();

    // Performances ------------------------------------------------------------------------
    /// A performance button's press (the operations "PlayViolin" ... "Sing"): offers an
    /// unbought performance for sale, ends a playing one, else starts it.
    void perform(const Instrument& in);
    void perform(InstrumentId id) { perform(Instruments::of(id)); }
    /// Shows the playing mark on this performance's button only (none: every mark hidden).
    void markPlaying(const Instrument* in);

    /// The pet's clip player (on its rig), or nullptr.
    Animation* clipPlayer() const;
    /// Whether the pet's clip player plays this state.
    bool isPlaying(const std::string& state) const;
    /// Plays a registry clip through the sound player if the sound switch is on. `loop` sets
    /// the player's loop flag first; without it the flag is left as it is.
    void playSound(InGameSoundManager::Slot slot, int loop = -1);
    /// Loop off and stop.
    void stopSound();

    /// The idle actions the timer takes turns with, in order.
    static constexpr const char* kIdleActions[] = {"LookAround", "Yawn", "LookAround", "Stretch"};
    /// One of them plays (the pet's own, with nobody playing).
    bool playingIdleAction() const;

  private:
    void playIdleAction();
    /// The pet's playing state of the performance; the violin's is named by the touch
    /// component's `playViolin` clip.
    std::string stateOf(const Instrument& in) const;
    void placeForRoom();
    void setPetScale(Vec3 s);
    void callVoiceLoop(const char* op);
    void startFade(const char* routine);
    void showButtons(bool shown, bool lavatoryOrder);
    void setButtonPicture(GameObject* button, const std::shared_ptr<Sprite>& picture);
    bool toothBrushShown() const;

    Routine gymStart(std::string anim, float wait, float animLength, float animSpeed, bool fresh);
    Routine playgroundLaunch();
    Rigidbody* petBody() const;
    void setBodyCollider(bool on);
    void setButtonFill(GameObject* button, float amount);
    void rollBelt(float fps);
    void stopGymRoutine();
    void stopPlaygroundRoutine();

    bool reportedNoVoiceLoop_ = false;
    /// Idle actions played in this room.
    unsigned idleActions_ = 0;
    // Asked every frame: found again only when the tree changes.
    KeptSearch<Animation> clipPlayer_;
    KeptSearch<Rigidbody> petBody_;
    /// When the pending gym start is due (game time), while a cheer runs before it.
    double gymStartAt_ = 0;
    /// The world gravity before this room's first jump series, put back when the room closes.
    bool gravityChanged_ = false;
    Vec3 gravityBefore_;
};

}  // namespace cubby
