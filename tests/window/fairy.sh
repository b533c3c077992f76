#!/usr/bin/env bash
# Plays the fairy game in a real window under Xvfb: the menu, a game with the bird on its nest,
# in the air and landed, a transition's cover mid-fade, and the end panel. Checks by pixel that
# the bird, the nests and the panels were drawn. The screenshots are kept in <build-dir>/fairy/
# to be looked at. Usage: bash fairy.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/fairy"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cat > "$work/fairy.cubby" <<'SCRIPT'
store set MyCoins 5
scene FairyGame
wait 1
screenshot Menu.png
tap "UICanvas/MainPanel/Button - Play"
frames 8
screenshot Fading.png
wait 1.5
screenshot Start.png
tap UICanvas/GamePlayUI/TapArea
wait 0.35
screenshot Air.png
wait 1.6
screenshot Landed.png
call @FairyGameManager FairyGameManager.GameComplete
wait 0.5
screenshot End.png
tap "UICanvas/GameEndPanel/Button - Replay"
wait 1.5
screenshot Again.png
SCRIPT

export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
(cd "$work" && timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$cubby" --seed 2 --data-dir "$work/data" --script fairy.cubby) || { echo "FAIL: the window run failed"; exit 1; }
cp "$work"/*.png "$out"/

. "$(dirname "$0")/lib/checks.sh"
for shot in Menu Start Air Landed End; do
    expect "$shot: the sky is drawn" "$(stat $shot.png 540x960+0+0 standard_deviation)" ">" 0.08
done
# The bird (its yellow star) sits on the first nest near the bottom middle; nests are woven brown.
expect "start: the bird on its nest" "$(share Start.png 60x60+240+740 '#ecce48')" ">" 0.002
expect "start: the first nest" "$(share Start.png 160x80+190+780 '#8a5a3c')" ">" 0.03
expect "air: the bird has left its nest" "$(share Air.png 60x60+240+740 '#ecce48')" "<" 0.01
expect "fading: the cover hides the menu" "$(stat Fading.png 540x960+0+0 mean)" ">" "$(stat Menu.png 540x960+0+0 mean)"
expect "end: the end panel's card" "$(share End.png 300x200+120+300 '#fff6e0')" ">" 0.3
# The first game shows a finger tapping beside the bird; a tap ends it, and the next game has none.
expect "start: the first game's finger hint" "$(share Start.png 90x150+337+545 '#ffd4b0')" ">" 0.1
expect "air: the tap ended the hint" "$(share Air.png 90x150+337+545 '#ffd4b0')" "<" 0.02
expect "again: no hint in the second game" "$(share Again.png 90x150+337+545 '#ffd4b0')" "<" 0.02
# The time and the height stand beside a clock and a height mark, on plates.
expect "start: the clock beside the time" "$(share Start.png 60x60+26+28 '#f56f9c')" ">" 0.01
expect "start: the height mark's arrow" "$(share Start.png 60x60+205+28 '#7cc653')" ">" 0.02
# The end panel: why it ended (a fall), the height and the coins beside a coin.
expect "end: the coin beside the coins won" "$(share End.png 50x50+340+485 '#ffd02e')" ">" 0.2
expect "end: the fall picture" "$(share End.png 80x80+80+470 '#cfe9ff')" ">" 0.05

if (( failures > 0 )); then
    echo "$failures check(s) failed; the screenshots are in $out"
    exit 1
fi
echo "all fairy checks passed; the screenshots are in $out"
