// The five rooms of the house, one row each. The room manager's bar buttons, their highlight
// pictures and open operations, the prices and locks of the rooms for sale and the bedroom's
// light rule are all made from these rows, so a field or operation name content binds is
// spelled here once. A new room is a row here plus its content: its scene (in content/build.json,
// with a RoomUIManager on "RoomBossObject"), its button on the room bar of the interface
// template, and the values of its placement fields in the "Character" template.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace cubby {

/// Rows of the table, in the order of the table (and of the room bar).
enum class Room { MainRoom, BathRoom, BedRoom, Gym, PlayGround, Other };
inline constexpr std::size_t kRoomCount = 5;

/// Where the pet stands in a room: the names of the touch component's (DetectActions) fields
/// that hold it, which the "Character" template fills.
struct PetPlaceFields {
    const char* position;  ///< world position, "myPosInGym"
    const char* rotation;  ///< local Euler angles in degrees, "myRotInGym"
    const char* scale;     ///< local scale on entering; nullptr keeps the template's scale
    const char* stars;     ///< where the head stars show; nullptr: the default place
};

struct RoomRow {
    Room id;
    /// Its scene name; for a room for sale also its ownership key and purchase id.
    const std::string* scene;
    const char* button;          ///< its button on the room bar, "Button - Gym"
    const char* buttonField;     ///< the room manager's field for that button, "btnGym"
    const char* highlightField;  ///< the picture the button wears in its own room, "spriteGymAlt"
    const char* openOp;          ///< the room manager's operation that opens it, "loadGym"
    /// For sale: the item in the purchase question ("Gym"), the default price, the room
    /// manager's price and lock fields. nullptr: the room is always open.
    const char* word;
    int price;
    const char* priceField;
    const char* lockField;
    /// The bedroom's rule: no performances, the light switch puts the pet to sleep.
    bool lightSwitch;
    /// The pet only sleeps and wakes here: the controller starts suspended, the voice loop does
    /// not listen on arrival, only the head answers a tap (a tap wakes him), and the return to
    /// rest leaves him where he lies.
    bool petSleeps;
    PetPlaceFields place;

    constexpr std::size_t index() const { return static_cast<std::size_t>(id); }
    constexpr bool forSale() const { return word != nullptr; }
};

class Rooms {
  public:
    static std::span<const RoomRow> all();
    static const RoomRow& of(Room id);
    /// The row whose scene (or purchase id) this is, or nullptr.
    static const RoomRow* byScene(std::string_view scene);
};

}  // namespace cubby
