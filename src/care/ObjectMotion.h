// The bathroom's draggable tools: the toothbrush, the toilet door, the shower head and the scrub
// (the sponge). One component on each, told apart by its kind flag. The toothbrush and the door
// slide sideways on their rest line between minX and maxX; the shower head and the scrub follow
// the finger freely at their own depth and glide back to where they started (15 units a second)
// when let go. Sliding the door past minX opens it and starts the controller's toilet visit;
// rubbing the shower over the soaped pet rinses the soap spots one after another, and a shower
// let go with no spot left shows the stars after a wash and clears the controller's
// isSoapOnBody.
//
// While a tool is held, `bathroomObjectsDragged` keeps the pet's touches and its voice loop out
// of the way. A hold ends with the release of the finger, with a cancelled press (the pointer
// left the window, the window lost focus) and with the tool itself going away (hidden, or the
// room changing), so the flag never outlives the hand that raised it.
#pragma once

#include <string>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "room/RoomHolds.h"

namespace cubby {

class AnimationHandler;

class ObjectMotion : public Component {
  public:
    /// A bathroom tool is held by the finger.
    /// The room's dragged-tool hold.
    static inline bool& bathroomObjectsDragged = RoomHolds::toolDragged;

    // Which tool this is (one of them).
    bool isBrush = false;
    bool isDoor = false;
    bool isShower = false;
    bool isScrub = false;

    /// Rest position (world), taken before the first frame; the toothbrush placement may
    /// overwrite it.
    Vec3 myOriginalPos;
    /// Sideways limits (world x) of the toothbrush and the door; minX is the door's open place.
    float minX = 0;
    float maxX = 0;
    /// Set at each accepted press: this tool may be dragged now.
    bool canMove = false;
    /// Hint glow on the shower head, hidden at the first press.
    Ref<GameObject> showerGlow;
    bool onceShowerGlow = false;
    /// Toothpaste foam while brushing.
    Ref<ParticleSystem> toothpasteParticles;
    bool startedBrushing = false;
    /// The shower's water (a particle effect on it or below it).
    Ref<GameObject> waterDroplets;
    /// The template made when the pet is clean ("WashStars"), gone 3 s later.
    std::string starsAfterWash;
    /// Rinse counter of the shower: a spot goes on every third nearby visible spot met.
    int noOfTimesCleaned = 0;
    /// Toothbrush rest positions by the washbasin and under the shower.
    Vec3 brushPositionInBathRoom;
    Vec3 brushPositionInShower;

    // How the shower reaches the soap (world units of the bathroom): it rinses only while its x
    // lies strictly inside (rinseMinX, rinseMaxX), over the bath, and only spots whose x is
    // less than rinseReach from its own.
    float rinseMinX = 0;
    float rinseMaxX = 50;
    float rinseReach = 50;

    /// Glide-back speed, world units a second.
    static constexpr float kReturnSpeed = 15;

    void start() override;
    void onDisable() override;

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    /// Keeps the tool on its rest line and within its limits; opens the door past minX.
    void BrushingConstraints();
    /// Glides back to myOriginalPos.
    Routine MoveToPosition();

    /// This component holds the finger now (a press it accepted, not yet let go).
    bool held() const { return held_; }

  private:
    /// The finger's screen point, floored for the shower (0.7 of the screen height while held,
    /// `releaseFloor` at release).
    void placeAtFinger(float showerFloor);
    void rinse();
    void finishWash();
    void playOwnSound();
    void stopOwnSound();
    void setStateMachine(bool on);
    void setWater(bool on);
    bool blocked() const;
    void endHold();

    bool held_ = false;
};

}  // namespace cubby
