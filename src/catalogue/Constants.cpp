/*
 * Gives the shared key and permission strings their values. They are compared and looked up as
 * text, so the spelling is what counts, not the C++ name.
 */
#include "catalogue/Constants.h"

namespace cubby {

// The instrument table repeats these fourteen strings as its `key` column. A change to one side
// only would make a lookup by the other find nothing, and a changed key would no longer match what
// players have already saved.
const std::string Constants::ANIMATION_DRUMS = "AnimationDrums";
const std::string Constants::ANIMATION_SYNTHESIZER = "AnimationSynthesizer";
const std::string Constants::ANIMATION_VIOLIN = "AnimationViolin";
const std::string Constants::ANIMATION_GUITAR = "AnimationGuitar";
const std::string Constants::ANIMATION_TRUMPET = "AnimationTrumpet";
const std::string Constants::ANIMATION_WHISTLE = "AnimationWhistle";
const std::string Constants::ANIMATION_HARP = "AnimationHarp";
const std::string Constants::ANIMATION_SAXOPHONE = "AnimationSaxophone";
const std::string Constants::ANIMATION_PIANO = "AnimationPiano";
const std::string Constants::ANIMATION_XYLOPHONE = "AnimationXylophone";
const std::string Constants::ANIMATION_MIXER = "AnimationMixer";
const std::string Constants::ANIMATION_BALAPHONE = "AnimationBalaphone";
const std::string Constants::ANIMATION_SING = "AnimationSing";
const std::string Constants::ANIMATION_FLUTE = "AnimationFlute";

const std::string Constants::MY_COINS = "MyCoins";
const std::string Constants::TEXTURE_MATERIAL = "TextureMaterial";
const std::string Constants::TEXTURE_1 = "Texture_1";
const std::string Constants::TEXTURE_2 = "Texture_2";

// These two are Android's own permission names and must match the platform's spelling exactly.
const std::string Constants::PERMISSION_WRITE_EXTERNAL_STORAGE =
    "android.permission.WRITE_EXTERNAL_STORAGE";
const std::string Constants::PERMISSION_RECORD_AUDIO = "android.permission.RECORD_AUDIO";

}  // namespace cubby
