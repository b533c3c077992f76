// The room manager's ways out of a room: to another room through the screen fader (the gym and
// the playground only once bought, else their purchase question), back to the title scene (the
// back button and the device back key), and to the free-coins scene or the mini-games hub,
// remembering the room to come back to. Room changes and the back key stand aside while a
// pop-up or the coins panel is open; the coins and mini-games buttons do not.
#pragma once

#include <string>

namespace cubby {

class RoomUIManager;

class RoomNavigation {
  public:
    static void openRoom(RoomUIManager& room, const std::string& scene);
    /// Opens the gym or the playground if owned, else asks whether to buy it ("Do you want to
    /// buy the " + item + " for " + price + " coins?").
    static void openPaidRoom(RoomUIManager& room, const std::string& scene, int price,
                             const char* item);
    static void back();
    /// Makes back() the room's way back for the back key (a pop-up open over the room takes
    /// the key first).
    static void backKey(RoomUIManager& room);
    static void showMiniGames();
    static void showCoinsPanel();
};

}  // namespace cubby
