#!/usr/bin/env bash
# The window on a display just the size of the game (540 x 960): it opens fitted to it, and when
# the ninja garden turns the screen to landscape the window turns, fits and stays centred
# instead of hanging off the side; screenshots are the logical size in both orientations (a
# screenshot after the turn used to crash). Usage: bash small_screen.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/small_screen"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cat > "$work/small.cubby" <<'SCRIPT'
scene MenuScene
wait 3
screenshot Landscape.png
scene MainRoom
wait 1
screenshot Portrait.png
SCRIPT

export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
(cd "$work" && timeout 120 xvfb-run -a -s "-screen 0 540x960x24" \
    "$cubby" --seed 1 --data-dir "$work/data" --script small.cubby) > "$work/run.log" 2>&1 ||
    { echo "FAIL: the window run failed"; cat "$work/run.log"; exit 1; }
cp "$work"/*.png "$out"/

failures=0
size() { identify -format '%wx%h' "$work/$1"; }
check() {  # what got want
    if [ "$2" = "$3" ]; then echo "ok: $1 ($2)"; else echo "FAIL: $1: $2, expected $3"; failures=$((failures + 1)); fi
}
check "the landscape screenshot" "$(size Landscape.png)" 960x540
check "the portrait screenshot" "$(size Portrait.png)" 540x960
# Every turn fits the display it is centred on.
turns=$(grep -o 'The window turned to [0-9]* x [0-9]*, centred on a display of [0-9]* x [0-9]*' "$work/run.log")
check "the window turned twice" "$(echo "$turns" | grep -c turned)" 2
while read -r w h dw dh; do
    [ -n "$w" ] || continue
    fits=$([ "$w" -le "$dw" ] && [ "$h" -le "$dh" ] && echo yes || echo no)
    check "a $w x $h window on a $dw x $dh display" "$fits" yes
done < <(echo "$turns" | sed -E 's/[^0-9]+/ /g')
[ "$failures" -eq 0 ] || exit 1
