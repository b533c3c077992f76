#!/usr/bin/env bash
# Plays the ninja garden in a real window under Xvfb: the title, the mode chooser, a game with
# a risen character hit by the hammer, the paused game and the results. Checks that the window
# turned to landscape (960 x 540) and back, and by pixel that the characters, the hammer, the
# blam, the pause veil and the results board were drawn. The screenshots are kept in
# <build-dir>/ninja/ to be looked at. Usage: bash ninja.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/ninja"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cat > "$work/ninja.cubby" <<'SCRIPT'
store set MyCoins 5
scene MenuScene
wait 3.5
screenshot Title.png
tap btn-play
wait 0.5
screenshot Modes.png
tap btn-modes-normal
wait 2.3
screenshot Play.png
call //Hole5/n25 Ninja.pop
frames 12
press //Hole5/n25
frames 4
screenshot Hit.png
release
back
frames 2
screenshot Paused.png
tap btn-home
wait 1
print scene
scene GameOverScene
wait 0.5
screenshot Unveiling.png
wait 1.2
screenshot Results.png
tap btn-replay
wait 0.5
tap btn-modes-hostage
wait 2.3
screenshot Again.png
scene MainRoom
wait 1
screenshot Upright.png
SCRIPT

# The GL drivers Xvfb loads leave allocations behind at exit that are theirs, not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
(cd "$work" && timeout 240 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$cubby" --seed 4 --data-dir "$work/data" --script ninja.cubby) || { echo "FAIL: the window run failed"; exit 1; }
cp "$work"/*.png "$out"/

SHARE_FUZZ=14%
. "$(dirname "$0")/lib/checks.sh"

for shot in Title Modes Play Hit Paused Results Again; do
    size=$(identify -format '%wx%h' "$work/$shot.png")
    [[ $size == 960x540 ]] || { echo "FAIL: $shot is $size, expected landscape 960x540"; failures=$((failures + 1)); }
    expect "$shot: the garden is drawn" "$(stat $shot.png 960x540+0+0 standard_deviation)" ">" 0.1
done
size=$(identify -format '%wx%h' "$work/Upright.png")
[[ $size == 540x960 ]] || { echo "FAIL: back in the house the window is $size, expected 540x960"; failures=$((failures + 1)); }
# The red ninja risen at the front middle hole (world (0, -1.9): screen x 480, y ~372).
expect "hit: the red ninja stands at its hole" "$(share Hit.png 120x120+420+300 '#d63a32')" ">" 0.04
expect "hit: the blam's orange burst" "$(share Hit.png 160x160+400+300 '#ff6b3d')" ">" 0.02
expect "hit: the mallet's wood" "$(share Hit.png 200x200+400+280 '#c47a3a')" ">" 0.01
lit=$(stat Play.png 960x540+0+0 mean)
veiled=$(stat Paused.png 960x540+0+0 mean)
expect "paused: the veil darkens the garden" "$(awk -v a="$veiled" -v b="$lit" 'BEGIN { print a / b }')" "<" 0.75
expect "results: they come out from under a veil" "$(stat Unveiling.png 960x540+0+0 mean)" "<" "$(stat Results.png 960x540+0+0 mean)"
expect "results: the board is drawn" "$(share Results.png 300x120+330+140 '#f4d09c')" ">" 0.2
expect "results: the score is written on it" "$(stat Results.png 300x60+330+160 minima)" "<" 0.35
# The first game shows a finger tapping the front middle hole; the tap on a ninja ends it, and
# the next game (another mode) shows none.
expect "play: the first game's finger hint" "$(share Play.png 80x120+440+270 '#ffd4b0')" ">" 0.1
expect "play: the finger's blue cuff" "$(share Play.png 60x30+450+300 '#7fc3f0')" ">" 0.08
expect "hit: the tap ended the hint" "$(share Hit.png 60x30+450+300 '#7fc3f0')" "<" 0.02
expect "again: no hint in the next game" "$(share Again.png 60x30+450+300 '#7fc3f0')" "<" 0.02
# The results say in pictures why the game ended (too many got away) and what it paid.
expect "results: the coin beside the coins won" "$(share Results.png 40x40+484+304 '#ffd02e')" ">" 0.2
expect "results: the picture of the ninja that got away" "$(share Results.png 60x60+369+294 '#3f51b5')" ">" 0.05

if (( failures > 0 )); then
    echo "$failures check(s) failed; the screenshots are in $out"
    exit 1
fi
echo "all ninja checks passed; the screenshots are in $out"
