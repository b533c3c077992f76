/*
 * Gives the class's string constants their single definitions, so the other sources link to one
 * copy of each name instead of repeating the literal.
 */
#include "catalogue/Scenes.h"

namespace cubby {

const std::string Scenes::MINI_GAMES_SCENE = "MiniGamesScene";
// The value can differ widely from the constant's name: this one reads "Main", while MAIN_SCENE
// below reads "MainScene".
const std::string Scenes::MINI_GAME_1 = "Main";
const std::string Scenes::MINI_GAME_2 = "MiniGame2";
const std::string Scenes::MINI_GAME_3 = "MenuScene";
const std::string Scenes::MINI_GAME_4 = "FairyGame";
const std::string Scenes::PREVIOUS_LOADED_LEVEL = "previousLoadedLevel";
const std::string Scenes::MAIN_SCENE = "MainScene";
const std::string Scenes::MAIN_ROOM = "MainRoom";
const std::string Scenes::GYM_ROOM = "Gym";
const std::string Scenes::BATH_ROOM = "BathRoom";
const std::string Scenes::BED_ROOM = "BedRoom";
const std::string Scenes::PLAYGROUND_ROOM = "PlayGround";
const std::string Scenes::FREE_COINS_SCENE = "FreeCoinsScene";
const std::string Scenes::TEXTURE_SCENE = "Texture";

}  // namespace cubby
