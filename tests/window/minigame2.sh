#!/usr/bin/env bash
# Bubble Pop in a real window under Xvfb: the opening squares mid-way, the game in play, a bubble
# popping and the duck wiggling; then the ninja chooser sliding in and the fairy game's iris.
# Checks by pixel that the transitions cover the screen mid-way and are gone after. The
# screenshots are kept in <build-dir>/minigame2/. Usage: bash minigame2.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/minigame2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cat > "$work/m2.cubby" <<'SCRIPT'
scene MiniGame2
frames 20
screenshot Opening.png
wait 3
screenshot Play.png
wait 0.5
tap //Bubble2
frames 5
screenshot Pop.png
scene MiniGame2
wait 3.5
screenshot Again.png
scene ModesScene
frames 10
screenshot Slide.png
wait 1.5
screenshot Modes.png
scene FairyGame
frames 20
screenshot Iris.png
wait 3
screenshot IrisGone.png
SCRIPT

export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
(cd "$work" && timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$cubby" --seed 2 --data-dir "$work/data" --script m2.cubby) || { echo "FAIL: the window run failed"; exit 1; }
cp "$work"/*.png "$out"/

. "$(dirname "$0")/lib/checks.sh"
expect "the opening squares change the screen mid-way" "$(diffr Opening.png Play.png)" ">" 0.08
# The opening's bubbles cover the top of the screen too (its lines go up, its bubbles across).
expect "the opening covers the top of the screen" "$(diffmean Opening.png Play.png 540x220+0+130)" ">" 0.04
# The big star is a whole star (tilted edge-on it was a thin sliver).
expect "the big star is drawn whole" "$(share Play.png 120x120+210+240 '#f9cf4d')" ">" 0.03
# The bubbles' dark rims stand out against the sky and the grass.
expect "the bubbles stand out" "$(SHARE_FUZZ=10% share Play.png 540x960+0+0 '#2f7fc4')" ">" 0.003
# The first play's hint, a finger tapping a bubble, goes at the child's first tap and does not
# come back when the game is started again.
expect "the first play's finger hint" "$(SHARE_FUZZ=7% share Play.png 70x100+313+480 '#ffd4b0')" ">" 0.1
expect "the tap ended the hint" "$(SHARE_FUZZ=7% share Pop.png 70x100+313+480 '#ffd4b0')" "<" 0.02
expect "no hint the next time" "$(SHARE_FUZZ=7% share Again.png 70x100+313+480 '#ffd4b0')" "<" 0.02
expect "bubble pop: the game is drawn" "$(stat Play.png 540x960+0+0 standard_deviation)" ">" 0.1
expect "bubble pop: a tap changes the picture" "$(diffr Play.png Pop.png)" ">" 0.005
expect "the chooser is mid-slide" "$(diffr Slide.png Modes.png)" ">" 0.05
expect "the iris covers the sky mid-way" "$(diffr Iris.png IrisGone.png)" ">" 0.05
size=$(identify -format '%wx%h' "$work/Modes.png")
[[ $size == 960x540 ]] || { echo "FAIL: the chooser is $size, expected 960x540"; failures=$((failures + 1)); }

if (( failures > 0 )); then
    echo "$failures check(s) failed; the screenshots are in $out"
    exit 1
fi
echo "all checks passed; the screenshots are in $out"
