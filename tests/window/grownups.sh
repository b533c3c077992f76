#!/usr/bin/env bash
# The grown-ups' page and Cubby's bedtime in a real window under Xvfb: the page opened from a
# room's cog (the gate off), and the main room at the play limit: Cubby says goodnight, then
# sleeps in the dark bedroom. Each screenshot is checked by colour where its parts stand.
# Usage: bash grownups.sh <cubby> <build-dir>
set -u
cubby=$1
out=${2:-.}/window-shots
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/grownups.cubby" <<'SCRIPT'
store set Sound 1
store set MyCoins 100
store set PlayLimit 15
store set PlayedSeconds 868
store setstr ClockNow "2027-01-04 17:40"
store setstr PlayedDay 2027-01-04
scene MainRoom
wait 2.5
screenshot room.png
tap "EpicBasicButtonCanvas(Clone)/OtherButtons/Button - Settings"
frames 3
screenshot page.png
tap "GrownUpsPage(Clone)/Card/Button - Close"
wait 30
expect scene = MainRoom
wait 2
screenshot goodnight.png
wait 5
expect scene = BedRoom
screenshot bed.png
SCRIPT

export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
(cd "$work" && timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$cubby" --seed 3 --grown-up-gate off --data-dir "$work/data" --script grownups.cubby) ||
    { echo "FAIL: the window run failed"; exit 1; }
cp "$work"/*.png "$out"/

. "$(dirname "$0")/lib/checks.sh"
# The page: a cream card over the dimmed room, dark words on it, the green switches.
expect "page: the cream card" "$(stat page.png 440x20+50+590 mean)" ">" 0.8
expect "page: its words in dark ink" "$(stat page.png 160x30+88+150 minima)" "<" 0.3
expect "page: the microphone switch is green" "$(share page.png 60x20+380+346 '#5cc94a')" ">" 0.3
expect "page: the room dimmed at its sides" "$(stat page.png 10x400+2+300 mean)" "<" 0.5
# The goodnight in the main room: the room still there, dimmed by the night overlay.
expect "goodnight: the room, dimmed for the night" \
    "$(ratio "$(stat goodnight.png 540x960+0+0 mean)" "$(stat room.png 540x960+0+0 mean)")" "<" 0.95
expect "goodnight: still the main room" "$(diffr goodnight.png room.png)" "<" 0.3
# The bedroom at night: dark all over, the cog still bright enough to find.
expect "bed: the room is dark" "$(stat bed.png 540x600+0+180 mean)" "<" 0.45
expect "bed: the cog stands out" "$(stat bed.png 50x50+395+117 maxima)" ">" 0.8
[[ $failures == 0 ]] || { echo "$failures check(s) failed; the screenshots are in $out"; exit 1; }
echo "all grown-ups window checks passed; screenshots in $out"
