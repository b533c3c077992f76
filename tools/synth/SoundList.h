// The list of every sound the generator makes: its file name (without ".wav"), what it is, and
// whether the game loops it.
#pragma once

#include <functional>
#include <vector>

#include "Track.h"

namespace synth {

struct SoundEntry {
    const char* name;
    std::function<Track()> make;
    bool loops;
    const char* what;
};

const std::vector<SoundEntry>& soundList();

}  // namespace synth
