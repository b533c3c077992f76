// What holds a room still, in one place: a pop-up or the coins panel up, the alphabet TV on, the
// toilet flush sounding, a bathroom tool being dragged, and the pet busy with a reaction,
// performance or slap. Every part of a room reads these here; the class-wide names content,
// scripts and `expect static` use (PopupPanel::isPopupPanelActive, CoinsPanel::isCoinsPanelActive,
// TvAlphabets::tvOn, ExtraInteractions::stopSoundRecordingDueToFlush,
// ObjectMotion::bathroomObjectsDragged) are references to the flags below.
//
// `whyNotListen()` is the one answer to "may Cubby listen now, and if not why": the voice loop
// asks it before it listens, replies or starts again. It gives the first hold that applies, in
// the order of the list below, or ListenHold::None.
//
// Adding a reason is one line in CUBBY_LISTEN_HOLDS: `X(Name, condition)`. The enum value, its
// printable name ("Name") and the check all come from that line. A condition may read any flag
// of this class (declare a new one beside the others, and clear it in reset()), or call a
// function below the room folder. A part above the room (adverts, the grown-ups' settings) keeps
// its flag here and sets it, so the voice loop never has to know it.
#pragma once

#include "catalogue/GrownUpSettings.h"
#include "platform/scene.h"

namespace cubby {

/// What the pet's controller holds while it owns the pet: its registered fields
/// "suspendActions" (a reaction or performance runs) and "isPlayingSlapAnim". The controller
/// is one of these; the room reads the one of the controller that woke last.
struct PetHolds {
    bool suspendActions = false;
    bool isPlayingSlapAnim = false;
};

// The reasons Cubby may not listen, first match wins: X(Name, when it holds). Where the pet only
// sleeps and wakes (the bedroom, by its row of the room table) the controller stands suspended
// for good, so there it is his sleep that holds him, not the suspension.
#define CUBBY_LISTEN_HOLDS(X)                                                  \
    X(MicrophoneOff, !GrownUpSettings::microphoneOn())                         \
    X(Advert, RoomHolds::advertUp())                                           \
    X(Asleep, RoomHolds::petAsleep())                                          \
    X(PetBusy, RoomHolds::pet().suspendActions && !RoomHolds::petSleepsHere()) \
    X(Slap, RoomHolds::pet().isPlayingSlapAnim)                                \
    X(Popup, RoomHolds::popupPanelActive)                                      \
    X(CoinsPanel, RoomHolds::coinsPanelActive)                                 \
    X(Tv, RoomHolds::tvOn)                                                     \
    X(Flush, RoomHolds::flush)                                                 \
    X(ToolDragged, RoomHolds::toolDragged)

#define CUBBY_LISTEN_HOLD_ENUM(name, when) name,
enum class ListenHold { None, CUBBY_LISTEN_HOLDS(CUBBY_LISTEN_HOLD_ENUM) };
#undef CUBBY_LISTEN_HOLD_ENUM

/// "None", "PetBusy", "Tv" ...: the reason's name as the list writes it.
const char* nameOf(ListenHold hold);

class RoomHolds {
  public:
    /// A pop-up is on screen (PopupPanel::isPopupPanelActive).
    static inline bool popupPanelActive = false;
    /// The coins panel is up (CoinsPanel::isCoinsPanelActive, AnimationHandler.coinsPanelActive).
    static inline bool coinsPanelActive = false;
    /// The alphabet TV runs (TvAlphabets::tvOn).
    static inline bool tvOn = false;
    /// The toilet flush sounds, 2 s a press (ExtraInteractions::stopSoundRecordingDueToFlush).
    static inline bool flush = false;
    /// A bathroom tool is held (ObjectMotion::bathroomObjectsDragged).
    static inline bool toolDragged = false;
    /// The microphone records for Cubby or he is answering: the room's music ducks under it
    /// (the voice loop sets it every frame; not a reason to hold anything).
    static inline bool cubbyListens = false;

    /// A pop-up or the coins panel is open: room buttons, the back key, touches on the pet, the
    /// TV and the voice loop stand aside.
    static bool panelOpen() { return popupPanelActive || coinsPanelActive; }

    /// The holds of the controller that woke last (none held without one).
    static const PetHolds& pet();
    /// The controller calls this when it wakes.
    static void setPet(Ref<PetHolds> holds) { pet_ = std::move(holds); }

    /// A full-screen advert is up: the game stands still under it (HouseAds::showing).
    static bool advertUp();
    /// The pet sleeps (its "Sleep" clip plays).
    static bool petAsleep();
    /// The current room's row says the pet only sleeps and wakes here (RoomContext::petSleepsHere).
    static bool petSleepsHere();

    /// Why Cubby may not listen now, or ListenHold::None.
    static ListenHold whyNotListen();
    static bool mayListen() { return whyNotListen() == ListenHold::None; }
    /// Holds under which the microphone is closed, not only left unheard: the listening sign
    /// goes and the recording is dropped; when the hold ends, listening starts afresh.
    static bool closesTheMicrophone(ListenHold hold);

    /// Every flag down and no controller (RoomContext::reset clears these with the rest).
    static void reset();

  private:
    static inline Ref<PetHolds> pet_;
};

}  // namespace cubby
