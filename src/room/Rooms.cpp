/*
 * Keeps the room table as constant data and answers three questions from it: the whole list, the
 * row of an enum value, and the row of a scene name. Callers get views, references or pointers
 * into the table itself, so nothing is copied and a row can be held for as long as the program
 * runs.
 */
#include "room/Rooms.h"

#include <array>

#include "catalogue/Scenes.h"

namespace cubby {
namespace {

// clang-format off
const std::array<RoomRow, kRoomCount> kRooms = {{
    {Room::MainRoom, &Scenes::MAIN_ROOM, "Button - Main", "btnMainroom", "spriteMainroomAlt",
     "loadMainRoom", nullptr, 0, nullptr, nullptr, false, false,
     {"myPosInMainRoom", "myRotInMainRoom", "myScaleInMainRoom",
      "starParticlesPositionInMainRoom"}},
    {Room::BathRoom, &Scenes::BATH_ROOM, "Button - Bathroom", "btnBathroom", "spriteBathroomAlt",
     "loadBathRoom", nullptr, 0, nullptr, nullptr, false, false,
     {"myPosInBathRoom", "myRotInBathRoom", nullptr, "starParticlesPositionInBathRoom"}},
    {Room::BedRoom, &Scenes::BED_ROOM, "Button - Bedroom", "btnBedroom", "spriteBedroomAlt",
     "loadBedRoom", nullptr, 0, nullptr, nullptr, true, true,
     {"myPosAwakeInBed", "myRotAwakeInBed", "myScaleInBed", nullptr}},
    {Room::Gym, &Scenes::GYM_ROOM, "Button - Gym", "btnGym", "spriteGymAlt",
     "loadGym", "Gym", 1000, "gymCost", "gymLock", false, false,
     {"myPosInGym", "myRotInGym", "myScaleInGym", "starParticlesPositionInGym"}},
    {Room::PlayGround, &Scenes::PLAYGROUND_ROOM, "Button - Playground", "btnPlayroom",
     "spritePlayroomAlt", "loadPlayRoom", "Playground room", 1000, "playgroundCost",
     "playGroundLock", false, false,
     {"myPosInPlayground", "myRotInPlayground", nullptr, "starParticlesPositionInPlayground"}},
}};
// clang-format on

}  // namespace

std::span<const RoomRow> Rooms::all() {
    return kRooms;
}

const RoomRow& Rooms::of(Room id) {
    // The enum value is the array index, so rows must stand in enum order: Gym is 3 and picks the
    // fourth row. Room::Other is 5, one past the last row, and must not be passed.
    return kRooms[static_cast<std::size_t>(id)];
}

const RoomRow* Rooms::byScene(std::string_view scene) {
    // Compares the text behind each stored pointer, not the pointers.
    for (const RoomRow& r : kRooms)
        if (*r.scene == scene) return &r;
    return nullptr;
}

}  // namespace cubby
