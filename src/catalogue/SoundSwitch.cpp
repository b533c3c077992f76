/*
 * Reads the saved switch afresh on each call, caching nothing.
 */
#include "catalogue/SoundSwitch.h"

#include "platform/store.h"

namespace cubby {

const std::string SoundSwitch::KEY = "Sound";

bool SoundSwitch::isOn() {
    return PlayerPrefs::GetInt(KEY) == 1;
}

}  // namespace cubby
