#include "catalogue/SoundSwitch.h"

#include "engine/store/PlayerPrefs.h"

namespace cubby {

const std::string SoundSwitch::KEY = "Sound";

bool SoundSwitch::isOn() {
    return PlayerPrefs::GetInt(KEY) == 1;
}

}  // namespace cubby
