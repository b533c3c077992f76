// The pieces of a room the shop works with but does not own: the pet's controller and touch
// component, the room camera's ambient sound, the bedroom's sleep-energy bar, and the pet's
// wake-up in bed. Each helper does nothing when its piece is
// missing, so a room with part of its cast still runs.
#pragma once

namespace cubby {

class AnimationHandler;
class AudioSource;
class DetectActions;
class GameObject;

class RoomParts {
  public:
    /// The room's character controller: the AnimationHandler on the object of that name, or
    /// the first one in the room.
    static AnimationHandler* controller();
    /// The pet's touch component (DetectActions on the pet, or the first one in the room).
    static DetectActions* touch(GameObject* pet);
    /// The sound switch is on ("Sound" reads 1).
    static bool soundOn();
    /// The AudioSource on the main camera (the bedroom's ambient loop).
    static AudioSource* cameraAudio();
    static void activateCharger();
    static void deactivateCharger();
    /// A sleeping pet wakes into "Idle" at its place in bed, its sleep effect and snoring stop.
    /// Returns whether it was asleep.
    static bool wakeInBed(GameObject* pet, AnimationHandler* controller, DetectActions* touch);
};

}  // namespace cubby
