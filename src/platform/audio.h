// The game's view of sound: AudioSource components (clip, loop, volume, pitch, mute, play, stop,
// pause, position in samples, latest output samples, windowed spectrum), the listener's pause and
// master volume, and sound clips as content assets ("sounds/fart.wav").
// A muted source still advances and still reports its output; pitch 1.6 plays 1.6x faster.
#pragma once

#include "engine/sound/AudioSource.h"
#include "engine/sound/AudioSystem.h"
