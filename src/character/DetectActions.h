// The pet's touch component, on the root of the "Character" template. Each frame it turns the
// finger into reactions: a tap on the head, tummy or feet, a stroke across a cheek (a slap) and,
// in the bedroom, a tap on the head that wakes the sleeping pet. It answers taps on three room
// props (the playground football, the toilet flush, the bedroom clock), puts the pet to sleep,
// shows the head stars, and holds the pet's placement for every room. It also finds, shows and
// hides the instrument props of the room's performances.
//
// Every reaction goes through the controller (AnimationHandler::_instance), whose flags decide
// when touches are ignored. Touch zones and props are found by the name of the collider that a
// ray from the main camera hits (layer 8 only, at most 100 units).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/Instruments.h"
#include "platform/animation.h"
#include "platform/assert.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "room/RoomContext.h"

namespace cubby {

class AnimationHandler;
class DetectActions;

/// Where the pet stands in one room, filled through the names its row of the room table gives.
struct PetPlace {
    Vec3 position;             ///< world position
    Vec3 rotation;             ///< local Euler angles, degrees
    Vec3 scale = Vec3::one();  ///< local scale on entering, when the row names a scale field
    Vec3 stars;                ///< where the head stars show, when the row names a stars field
};

class DetectActions : public Component {
  public:
    /// The pet's touch component of the room opened last.
    static inline Ref<DetectActions> instance;
    /// The room's touch component: the pet's, else the one that woke last.
    static DetectActions* of(const RoomContext& room);

    /// Layer 8 only: the pet's touch zones and the touchable props.
    int layerMask = 256;
    /// Pointer at the press and now, logical screen pixels.
    Vec2 initialPos;
    Vec2 finalPos;
    /// The pointer is held since a press this component saw.
    bool isDragging = false;
    /// The head stars, made from the "Headstars" template on first use and reused.
    Ref<ParticleSystem> starParticles;
    /// The room manager of the pet's room (by its registered name; the pet asks the room
    /// context, not the manager, for what it needs).
    Ref<Component> uiManager;
    /// The flush hint has been taken away in this room.
    bool onceFlushGlow = false;

    // Reaction clips: a reaction plays the state named like the clip, for the clip's length.
    std::shared_ptr<AnimationClip> hitAnim;
    std::shared_ptr<AnimationClip> hitFall;
    std::shared_ptr<AnimationClip> tickleAnim;
    std::shared_ptr<AnimationClip> feetJumpAnim;
    std::shared_ptr<AnimationClip> slapAnimLeft;
    std::shared_ptr<AnimationClip> slapAnimRight;
    // Clips whose lengths the controller reads; playViolin names the violin's playing state.
    std::shared_ptr<AnimationClip> lookAroundAnim;
    std::shared_ptr<AnimationClip> fartAnim;
    std::shared_ptr<AnimationClip> playViolin;

    /// The towel the pet can wear (optional).
    Ref<GameObject> myTowel;

    /// The pet's place in each room, by the room table's order; content fills each through the
    /// field names of the room's row ("myPosInGym", "myRotInGym", "myScaleInGym",
    /// "starParticlesPositionInGym"; in the bedroom "myPosAwakeInBed" ...).
    std::array<PetPlace, kRoomCount> places;
    PetPlace& place(Room r) {
        CUBBY_ASSERT(r != Room::Other, "a place is asked for a room of the table");
        return places[static_cast<std::size_t>(r)];
    }
    const PetPlace& place(Room r) const { return const_cast<DetectActions*>(this)->place(r); }

    // The bathroom's other places: on the toilet and under the shower (world positions, scale).
    Vec3 myPoitionInLoo, myScaleInLoo = Vec3::one();
    Vec3 myPosInShower;
    Vec3 starParticlesPositionInShower;
    /// The pet's scale on the trampoline.
    Vec3 myScaleInPlayroom = Vec3::one();

    /// Length of the dance, seconds (the length of its music).
    float musicDanceLenght = 0;

    /// A performance's props and sticks, found by name when the pet is created and only for
    /// the performances the room offers; the others stay unset.
    struct InstrumentProps {
        float length = 0;                      ///< seconds, the length of its music
        std::array<Ref<GameObject>, 2> props;  ///< the main prop, and the violin's bow or the
                                               ///< guitar's amplifier
        std::vector<Ref<GameObject>> sticks;   ///< two slots where the room shows sticks
    };
    /// By instrument; the fields content sees ("musicViolinLenght", "violin", "drumSticks" ...)
    /// are made from the instrument table.
    std::array<InstrumentProps, kInstrumentCount> instruments;
    InstrumentProps& instrument(InstrumentId id) { return instruments[static_cast<size_t>(id)]; }
    const InstrumentProps& instrument(InstrumentId id) const {
        return instruments[static_cast<size_t>(id)];
    }

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void StopStar();
    void ShowStars();
    void MakeItSleep();
    void CallMakeItSleep();
    void CancelSleepInvoke();
    /// A sleeping pet wakes into "Idle" at its place in bed; its sleep effect and what he was
    /// playing stop. He falls asleep again `sleepAgainAfter` seconds later (0: he stays awake).
    /// False, and nothing done, while he is awake.
    bool wakeInBed(AnimationHandler& ah, float sleepAgainAfter);

    /// Shows the performance's props (unless they are out already), schedules its hide
    /// operation after its length and shows its sticks where the room has them.
    void Spawn(const Instrument& in);
    /// Puts the props and sticks away when they are out.
    void Hide(const Instrument& in);

  private:
    void findInstrumentProps();
    void placeForRoom();
    void bodyTap(const std::string& zone, AnimationHandler& ah);
    void propPress(GameObject* prop, AnimationHandler& ah);
    void clockPress(GameObject* clock);
    void slapStep(AnimationHandler& ah);
    /// Plays a reaction clip through the controller; false when the clip is missing.
    bool react(const std::shared_ptr<AnimationClip>& clip, AnimationHandler& ah);
    /// The object of the nearest collider in `layerMask` that a ray from the main camera
    /// through the screen point meets within 100 units, or nullptr.
    GameObject* rayHit(Vec2 screen) const;
    Vec3 starPosition() const;
    /// The object of the pet's head zone (MyColliders::head), or nullptr.
    GameObject* headZone() const;
    bool propsOut(const Instrument& in) const;

    bool reportedMissingClip_ = false;
    bool reportedClock_ = false;
};

}  // namespace cubby
