#!/bin/bash
# A long talk with Cubby: spoken sentences (espeak-ng and sox make them) said into the headless
# game's microphone at seeded intervals of 20 to 40 s, across all five rooms in turn with a room
# change every few minutes, for GAME_MINUTES of game time in one run. Counts the sentences said
# and those Cubby answered (his talking clip within 8 s of the sentence's end) and prints
#
#   voice soak 60 min seed 1: said 120, answered 120
#
# exiting 1 when a sentence went unanswered. In the bedroom he listens only once the room has
# been open 51 s, so there the first sentence comes after a minute.
#
#   scripts/voice-soak.sh [GAME_MINUTES [SEED [CUBBY]]]
#
# GAME_MINUTES defaults to 60, SEED to 1, CUBBY to build/release/cubby if it is there, else
# build/dev/cubby. The files and the run's output stay in $SOAK_DIR (default a new folder under
# /tmp), which the report names.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-60}
seed=${2:-1}
cubby=${3:-}
if [ -z "$cubby" ]; then
    cubby=$here/build/release/cubby
    [ -x "$cubby" ] || cubby=$here/build/dev/cubby
fi
[ -x "$cubby" ] || { echo "voice-soak.sh: no program at $cubby (build it first)" >&2; exit 2; }
dir=${SOAK_DIR:-$(mktemp -d /tmp/cubby-voice-soak.XXXXXX)}
mkdir -p "$dir"

sentences=("Cubby, can you sing a song with me?" "Hello Cubby, I love you very much."
           "Look at the big red ball." "Do you want to play with me today?"
           "Good morning little bear." "What a funny noise you make, Cubby!")
for i in "${!sentences[@]}"; do
    espeak-ng -s 150 -w "$dir/say$i.wav" "${sentences[$i]}" &&
        sox "$dir/say$i.wav" -r 44100 -c 1 -b 16 "$dir/mic$i.wav" norm -1 pad 0.2 0.2 ||
        { echo "voice-soak.sh: espeak-ng and sox make the sentences" >&2; exit 2; }
done

# The script: a room at a time, two to four minutes each; in each, a sentence every 20 to 40 s
# (seeded), then 8 s of watching Cubby's rig ten times a second. "print store Said" marks where
# each sentence begins in the output.
awk -v minutes="$minutes" -v seed="$seed" -v dir="$dir" -v n="${#sentences[@]}" 'BEGIN {
    srand(seed)
    split("MainRoom BathRoom BedRoom Gym PlayGround", rooms, " ")
    print "store set Sound 1"
    print "store set MyCoins 100"
    left = minutes * 60
    r = 0
    said = 0
    while (left > 0) {
        room = rooms[r % 5 + 1]
        r++
        stay = 120 + int(rand() * 121)
        if (stay > left) stay = left
        printf "scene %s\n", room
        spent = 0
        if (room == "BedRoom") { print "wait 55"; spent = 55 }
        while (1) {
            gap = 20 + rand() * 20
            if (spent + gap + 10 > stay) break
            printf "wait %.2f\n", gap - 8
            printf "print store Said\n"
            printf "mic %s/mic%d.wav\n", dir, int(rand() * n)
            for (k = 0; k < 48; k++) { print "frames 10"; print "print anim //Rig" }
            spent += gap
            said++
        }
        if (stay > spent) printf "wait %.2f\n", stay - spent
        left -= stay
    }
}' > "$dir/soak.cubby"

SDL_AUDIODRIVER=dummy "$cubby" --headless --seed "$seed" --data-dir "$dir/data" \
    --script "$dir/soak.cubby" > "$dir/out.txt" 2> "$dir/err.txt"
rc=$?
[ $rc -eq 0 ] || { echo "voice-soak.sh: the run failed (exit $rc), see $dir/err.txt" >&2; exit 1; }
read -r said answered < <(awk '
    /^store Said=/ { if (open) { answered += talked } said++; open = 1; talked = 0; next }
    /^anim .*=Talk/ { talked = 1 }
    END { if (open) answered += talked; print said + 0, answered + 0 }' "$dir/out.txt")
echo "voice soak $minutes min seed $seed: said $said, answered $answered ($dir)"
[ "$said" -gt 0 ] && [ "$said" -eq "$answered" ]
