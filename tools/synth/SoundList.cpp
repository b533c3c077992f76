/*
 * Builds the table that ties a sound's file name to the function that makes it, with a loop flag
 * and a short description. Building the table renders nothing: it stores the makers as callables,
 * and a sound is computed only when a caller invokes an entry's make. A caller gets the table from
 * soundList, walks it and uses the name for the file and the flag for playback. The names are
 * separate from the makers' names, as with "gym" and gymLoop, so a function can be renamed without
 * changing the file a sound goes to.
 */
#include "SoundList.h"

#include "Pieces.h"

namespace synth {

// Returns a reference to one shared table, so callers can hold on to it or to its entries for the
// rest of normal program execution without copying. The table is const, yet make can still be
// called through it, because calling a std::function is a const operation. Each call to make runs
// the maker again and returns a new Track that belongs to the caller; no finished sound is kept
// here, so a caller that needs the samples twice should hold on to the Track.
const std::vector<SoundEntry>& soundList() {
    // Filled on the first call and kept from then on; the language guarantees that this happens
    // once even if several threads arrive together. The fields follow the order of SoundEntry:
    // name, make, loops, what. The name must stay unique, since two entries with the same name
    // would claim the same file. The loops flag changes nothing in the maker, so the two must
    // agree: danceLoop ends in finishLoop and is marked true, while alphabetSong ends with a fade
    // and is marked false. The strings are literals, so the stored pointers stay valid.
    static const std::vector<SoundEntry> list = {
        // The room's sound clip registry, slot by slot.
        {"snoring", snoring, true, "the cub asleep: a gentle snore in, a soft whistle out"},
        {"fart", fart, false, "a comic wobbly trump with a squeak at the end"},
        {"yippee", yippee, false, "the cub cheers \"yip-pee!\" before exercising"},
        {"brush", brush, false, "toothbrush bristles scrubbing"},
        {"tickling", tickling, false, "a run of giggles when the tummy is tickled"},
        {"feetJump", feetJump, false, "a springy hop and a pat on landing"},
        {"loo", loo, false, "a contented hum on the toilet and two plops"},
        {"jump", jump, false, "the trampoline's rising twang"},
        {"flush", flush, false, "the toilet flushing, swirling and gurgling away"},
        {"gym", gymLoop, true, "a bouncy workout beat for the treadmill"},
        {"slap", slap, false, "a playful smack on the cheek"},
        {"punch", punch, false, "a hollow cartoon bonk on the head"},
        {"dance", danceLoop, true, "dance music: four-on-the-floor beat, bass and xylophone hook"},
        {"headhit", headhit, false, "stars circling the head: a falling twinkle and two tweets"},
        {"wakeUp", wakeUp, false, "a big yawn and a good-morning chime"},
        {"goodnight", goodnight, false, "bedtime: a long yawn and a sung \"night-night\""},
        {"sleepyMumble", sleepyMumble, false, "a sleepy \"mm-mmh\" when he is touched asleep"},
        {"towel", towel, false, "three soft rubs of a towel"},
        {"ball", ball, false, "a rubber ball bouncing to rest"},
        {"violin", violinPiece, true, "bowed violin melody with vibrato over a low violin line"},
        {"drums", drumsPiece, true, "drum-kit groove with a tom fill"},
        {"synthesizer", synthesizerPiece, true,
         "analogue-style synth: arpeggio, bass, pad and lead"},
        {"guitar", guitarPiece, true, "strummed and picked acoustic guitar (plucked strings)"},
        {"trumpet", trumpetPiece, true, "bright trumpet fanfare with oom-pah bass and snare"},
        {"whistle", whistlePiece, false, "a tin-whistle jig, played once"},
        {"harp", harpPiece, false, "harp glissandi, melody and a ringing final chord, played once"},
        {"piano", pianoPiece, true, "piano melody over broken chords"},
        {"saxophone", saxophonePiece, true,
         "swinging alto saxophone with walking bass and brushes"},
        {"xylophone", xylophonePiece, true, "struck xylophone tune with wood-block taps"},
        {"mixer", mixerPiece, true, "DJ beat: kick, claps, bass, chord stabs, scratches, riser"},
        {"balaphone", balaphonePiece, true, "two interlocking balaphones with buzzing gourds"},
        {"sing", singPiece, true, "the cub sings a \"la-la\" melody"},
        {"flute", flutePiece, true, "breathy flute melody over harp arpeggios"},
        // Scenes.
        {"titleMusic", titleMusic, true, "the title scene's cheerful theme"},
        {"bedroomAmbient", bedroomAmbient, true, "night in the bedroom: crickets, wind, a lullaby"},
        {"alphabetSong", alphabetSong, false,
         "the alphabet TV's tune: one note per letter, 0.8 s apart"},
        // Props and interface.
        {"tvSwitch", tvSwitch, false, "the TV's switch click and hiss"},
        {"clockRing", clockRing, false, "an alarm clock ringing"},
        {"toySqueak", toySqueak, false, "a rubber toy squeezed"},
        {"toyBounce", toyBounce, false, "a toy hopping on its spring"},
        {"birdTweet", birdTweet, false, "the playground bird: three chirps and a trill"},
        {"eggCrack", eggCrack, false, "the bird's egg cracking and going splat"},
        {"splash", splash, false, "a splash of water"},
        {"waterLoop", waterLoop, true, "running bath water with bubbles"},
        {"showerLoop", showerLoop, true, "the shower's spray"},
        {"soapFoam", soapFoam, false, "soap foam squishing under the sponge"},
        {"doorSlide", doorSlide, false, "the toilet's sliding door rolling open"},
        {"coinPickup", coinPickup, false, "a coin collected: ding-ding"},
        // The rooms' toys and extras.
        {"toyCar", toyCar, false, "the toy car: a wind-up motor revving away and beep-beep"},
        {"blocksTumble", blocksTumble, false, "toy blocks toppling and stacked again"},
        {"leafRustle", leafRustle, false, "the plant's leaves rustling and a rising chime"},
        {"kiteWhoosh", kiteWhoosh, false, "a gust of wind under the kite, its tail fluttering"},
        {"flushLever", flushLever, false, "the toilet's flush lever: a clunk and a gulp"},
        {"starChime", starChime, false, "the wishing star: a shimmering climb of bells"},
        {"buttonClick", buttonClick, false, "a soft pop for interface buttons"},
        {"bubblePop", bubblePop, false, "Bubble Pop: a soap bubble bursting with a plop"},
        // Mini-games.
        {"jumperSfx0", jumperJump, false, "jumper: a hop off a platform"},
        {"jumperSfx1", jumperSpring, false, "jumper: a spring's boing"},
        {"jumperSfx2", jumperPropeller, false, "jumper: the propeller's flight"},
        {"jumperSfx3", jumperShield, false, "jumper: the shield's shimmer"},
        {"jumperSfx4", jumperFall, false, "jumper: falling away (game over)"},
        {"ninjaHit", ninjaHit, false, "ninja game: a whoosh and a whack"},
        {"jumperBreak", jumperBreak, false, "jumper: a broken tile giving way"},
        {"jumperPickup", jumperPickup, false, "jumper: a power-up collected"},
        {"jumperBuzz", jumperBuzz, true, "jumper: an enemy's grumbling buzz"},
        {"jumperMusic", jumperMusic, true, "jumper: a bouncy xylophone tune"},
        {"ninjaMusic", ninjaMusic, true, "ninja game: koto and taiko drums"},
        {"fairyMusic", fairyMusic, true, "fairy game: bells, harp and a soft pad"},
        {"fairyFlight", fairyFlight, false, "fairy game: the bird's wings"},
        {"fairyWin", fairyWin, false, "fairy game: a happy fanfare"},
        {"fairyClick", fairyClick, false, "fairy game: a soft pluck for buttons"},
    };
    // Handing out a reference is sound because the list is static and outlives this call.
    return list;
}

}  // namespace synth
