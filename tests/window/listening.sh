#!/usr/bin/env bash
# The listening sign (an ear by Cubby) in a real window under Xvfb: shown while the microphone
# records (SDL's disk driver plays a silent file as the microphone), gone under a pop-up, back
# after it, and never there when the microphone is refused (the room then says once that Cubby
# cannot hear, with a crossed-out ear and a line for the grown-ups). The screenshots
# are kept in <build-dir>/listening/ to be looked at. Usage: bash listening.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/listening"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cat > "$work/listening.cubby" <<'SCRIPT'
store clear
store set Sound 1
store set MyCoins 100
scene MainRoom
wait 2
screenshot Listening.png
tap "EpicBasicButtonCanvas(Clone)/RoomButtons/Button - Gym"
wait 0.5
screenshot Popup.png
tap "PopupCanvas(Clone)/PopupPanel/OkCancelGroup/Button - Cancel"
wait 2
screenshot Again.png
SCRIPT
sed -e '/Button - Gym/,$d' -e 's/Listening.png/Deaf.png/' "$work/listening.cubby" > "$work/deaf.cubby"

# A second of silence as the microphone: the disk driver reads it in real time.
head -c 176400 /dev/zero > "$work/in.raw"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
(cd "$work" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN="$work/in.raw" \
    SDL_DISKAUDIOFILE="$work/out.raw" timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$cubby" --data-dir "$work/data" --script listening.cubby) || { echo "FAIL: the window run failed"; exit 1; }
(cd "$work" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN="$work/in.raw" \
    SDL_DISKAUDIOFILE="$work/out2.raw" timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$cubby" --data-dir "$work/data2" --permissions refuse --script deaf.cubby) || { echo "FAIL: the window run with the microphone refused failed"; exit 1; }
cp "$work"/*.png "$out"/

. "$(dirname "$0")/lib/checks.sh"

# The sign's disc right of Cubby's head, around (375, 330): mint and its dark ring where the
# refused run shows the bare wall.
sign=40x40+355+310
expect "the sign shows while the microphone records" "$(diffmean Listening.png Deaf.png $sign)" ">" 0.12
expect "the sign is green-blue, the wall warm" "$(stat Listening.png $sign 'mean.g-mean.r')" ">" 0
expect "no sign with the microphone refused" "$(stat Deaf.png $sign 'mean.g-mean.r')" "<" 0
expect "no sign under the pop-up" "$(stat Popup.png $sign 'mean.g-mean.r')" "<" 0
expect "the sign is back after the pop-up" "$(diffmean Listening.png Again.png $sign)" "<" 0.03
# Only the sign changed there: the room elsewhere is the same picture in both runs.
expect "the room is the same away from the sign" "$(diffmean Listening.png Deaf.png 120x120+40+420)" "<" 0.02
# The refused run says so once, at the top, on the cannot-hear card.
expect "the cannot-hear card is up" "$(diffmean Listening.png Deaf.png 100x100+40+160)" ">" 0.05

[[ $failures -eq 0 ]] || exit 1
echo "listening: all checks passed"
