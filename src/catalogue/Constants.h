// Saved keys of what the player owns and has, and the Android permission names. The fourteen
// ANIMATION_* keys are at once the ownership keys in the store and the purchase ids the room
// manager compares against. Ownership is the presence of the key, whatever value it holds.
#pragma once

#include <string>

namespace cubby {

class Constants {
  public:
    // These are ordinary globals: read them from functions, not from another file's static
    // initialiser, which may run before they are set.

    static const std::string ANIMATION_DRUMS;
    static const std::string ANIMATION_SYNTHESIZER;
    static const std::string ANIMATION_VIOLIN;
    static const std::string ANIMATION_GUITAR;
    static const std::string ANIMATION_TRUMPET;
    static const std::string ANIMATION_WHISTLE;
    static const std::string ANIMATION_HARP;
    static const std::string ANIMATION_SAXOPHONE;
    static const std::string ANIMATION_PIANO;
    static const std::string ANIMATION_XYLOPHONE;
    static const std::string ANIMATION_MIXER;
    static const std::string ANIMATION_BALAPHONE;
    static const std::string ANIMATION_SING;  ///< singing, bought like an instrument
    static const std::string ANIMATION_FLUTE;

    static const std::string MY_COINS;          ///< the coin balance, an integer
    static const std::string TEXTURE_MATERIAL;  ///< the chosen look: 0 default, 1 the first bought
    static const std::string TEXTURE_1;         ///< ownership of the first bought look
    static const std::string TEXTURE_2;         ///< reserved beside TEXTURE_1; nothing uses it yet

    static const std::string PERMISSION_WRITE_EXTERNAL_STORAGE;
    static const std::string PERMISSION_RECORD_AUDIO;
};

}  // namespace cubby
