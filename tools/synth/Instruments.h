// One note of each instrument. Each takes the frequency in Hz, the held length in seconds and a
// velocity from 0 to 1, and returns the note with its own decay after the held length. The
// character comes from the envelope and the spectrum: a bowed violin swells and wavers, a plucked
// guitar starts bright and mellows, a flute breathes, a xylophone bar rings briefly.
#pragma once

#include <cstdint>

#include "Track.h"

namespace synth {

// Strings (Strings.cpp)
Track violin(double hz, double seconds, float velocity);
Track guitar(double hz, double seconds, float velocity);  // Karplus-Strong pluck
Track harp(double hz, double seconds, float velocity);
Track koto(double hz, double seconds, float velocity);  // bright pluck with a bend

// Keys (Keys.cpp)
Track piano(double hz, double seconds, float velocity);
Track synthLead(double hz, double seconds, float velocity);  // detuned saws, filter sweep
Track synthBass(double hz, double seconds, float velocity);
Track synthPad(double hz, double seconds, float velocity);
Track musicBox(double hz, double seconds, float velocity);
Track bell(double hz, double seconds, float velocity);

// Winds (Winds.cpp)
Track flute(double hz, double seconds, float velocity);
Track trumpet(double hz, double seconds, float velocity);
Track saxophone(double hz, double seconds, float velocity);
Track tinWhistle(double hz, double seconds, float velocity);

// Mallets and drums (Percussion.cpp)
Track xylophone(double hz, double seconds, float velocity);
Track balaphone(double hz, double seconds, float velocity);
Track kick(float velocity);
Track snare(float velocity);
Track clap(float velocity);
Track hat(float velocity, bool open = false);
Track tom(double hz, float velocity);
Track crash(float velocity);
Track shaker(float velocity);
Track taiko(float velocity);
Track woodBlock(double hz, float velocity);

// Voices (VoiceSynth.cpp)
/// The cub's sung "la": a child-like voice with an "l" gliding into an "ah".
Track la(double hz, double seconds, float velocity);

}  // namespace synth
