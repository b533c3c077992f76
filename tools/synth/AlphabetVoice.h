// The cub's voice singing the names of the letters: each letter is a short syllable made of the
// formant voice (the vowels and the voiced consonants) and shaped noise (the hisses and the
// bursts of "s", "f", "t", "k", "ch").
#pragma once

#include <cstdint>

#include "Track.h"

namespace synth {

/// The letter's name ('A' to 'Z') sung at `hz` for about `seconds`.
Track sungLetter(char letter, double hz, double seconds, uint64_t seed);

}  // namespace synth
