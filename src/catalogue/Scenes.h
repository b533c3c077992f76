// The names of the game's scenes, as the scene list and the content know them, and the one saved
// key that holds a scene name. Every name here is part of the scene contract and of the saved
// data: changing one breaks saved games and scene files.
#pragma once

#include <string>

namespace cubby {

class Scenes {
  public:
    // These are ordinary globals: read them from functions, not from another file's static
    // initialiser, which may run before they are set.

    static const std::string MINI_GAMES_SCENE;  ///< the mini-games hub
    static const std::string MINI_GAME_1;       ///< the jumping mini-game
    /// The fourth mini-game, made entirely of scene content; only the advert manager watches it.
    static const std::string MINI_GAME_2;
    static const std::string MINI_GAME_3;  ///< the ninja mini-game's menu
    static const std::string MINI_GAME_4;  ///< the fairy mini-game
    /// Not a scene: the saved string key naming the scene the hub returns to.
    static const std::string PREVIOUS_LOADED_LEVEL;
    static const std::string MAIN_SCENE;  ///< the title scene
    static const std::string MAIN_ROOM;
    static const std::string GYM_ROOM;  ///< also the gym's ownership key
    static const std::string BATH_ROOM;
    static const std::string BED_ROOM;
    static const std::string PLAYGROUND_ROOM;  ///< also the playground's ownership key
    static const std::string FREE_COINS_SCENE;
    static const std::string TEXTURE_SCENE;  ///< the wardrobe
};

}  // namespace cubby
