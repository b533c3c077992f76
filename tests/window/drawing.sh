#!/usr/bin/env bash
# The window keeps what stays still in a cached layer and draws only what moves over it; the
# picture must not change for it. The same script runs twice in a real window under Xvfb, once
# drawing every command every frame (CUBBY_NO_LAYER_CACHE=1, the reference) and once with the
# layer, and every screenshot must match: each room, the opening fade (the layer under the
# fader), the landscape ninja title (the layer made again at the turned size) and the main room
# after turning back. Cubby's idle animation and the fade must still move with the layer on.
# The screenshots are kept in <build-dir>/drawing/ to be looked at.
# Usage: bash drawing.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/drawing"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/reference" "$work/layer"

cat > "$work/drawing.cubby" <<'SCRIPT'
store clear
store set MyCoins 250
scene MainRoom
frames 20
screenshot FadeIn.png
wait 2
screenshot MainRoom.png
wait 0.4
screenshot MainRoomLater.png
scene BathRoom
wait 2
screenshot BathRoom.png
scene BedRoom
wait 2
screenshot BedRoom.png
tap "RoomSpecificCanvas/Button - LightToggleButton"
wait 2
screenshot BedRoomNight.png
scene Gym
wait 2
screenshot Gym.png
scene PlayGround
wait 2
screenshot PlayGround.png
scene FreeCoinsScene
wait 2
screenshot FreeCoinsScene.png
scene MenuScene
wait 3.5
screenshot Landscape.png
scene MainRoom
wait 2
screenshot MainRoomAgain.png
SCRIPT

export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
run() {  # folder, then environment assignments
    local dir=$1
    shift
    (cd "$work/$dir" && env "$@" timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$cubby" --seed 1 --data-dir "$work/data-$dir" --script ../drawing.cubby) >"$work/$dir.log" 2>&1
}
run reference CUBBY_NO_LAYER_CACHE=1 || { echo "FAIL: the reference run failed"; cat "$work/reference.log"; exit 1; }
run layer CUBBY_NO_LAYER_CACHE= || { echo "FAIL: the run with the layer failed"; cat "$work/layer.log"; exit 1; }
for f in "$work"/layer/*.png; do cp "$f" "$out/"; done
for f in "$work"/reference/*.png; do cp "$f" "$out/reference-$(basename "$f")"; done

. "$(dirname "$0")/lib/checks.sh"
# Pixels more than 3% apart between the two runs (a few may differ where the rasteriser rounds
# an edge differently in a render target).
apart() { compare -metric AE -fuzz 3% "$work/reference/$1" "$work/layer/$1" null: 2>&1 | sed 's/ .*//'; }
shots="FadeIn MainRoom MainRoomLater BathRoom BedRoom BedRoomNight Gym PlayGround FreeCoinsScene Landscape MainRoomAgain"
for s in $shots; do
    if [[ ! -f "$work/layer/$s.png" || ! -f "$work/reference/$s.png" ]]; then
        echo "FAIL: $s.png was not written"
        failures=$((failures + 1))
        continue
    fi
    expect "$s: the same picture with the layer as without" "$(apart "$s.png")" "<" 60
done

# With the layer on, Cubby still moves (his idle animation) and the fade still fades.
work="$work/layer"
expect "the idle animation moves Cubby" "$(diffmean MainRoom.png MainRoomLater.png 200x300+170+360)" ">" 0.01
expect "the opening fade is darker than the room" \
    "$(ratio "$(stat FadeIn.png 540x960+0+0 mean)" "$(stat MainRoom.png 540x960+0+0 mean)")" "<" 0.8
expect "the ninja title is landscape" "$(identify -format '%[fx:w/h]' "$work/Landscape.png")" ">" 1.5

if (( failures > 0 )); then
    echo "$failures check(s) failed; the screenshots are in $out"
    exit 1
fi
echo "all drawing checks passed; the screenshots are in $out"
