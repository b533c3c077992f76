#!/usr/bin/env bash
# A graphics driver may lose the render targets' pixels (Direct3D, some Android drivers) or its
# whole device; the window must make its pictures again rather than show what is left. The
# runner's render-reset paints every render target magenta (the still layer, the atlas pages)
# and sends the driver's reset event. The same script runs once without the resets (the
# reference), and the screenshots after each reset must match it, with no magenta anywhere.
# Usage: bash render_reset.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/render_reset"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/reference" "$work/reset"

cat >"$work/reset.cubby" <<'SCRIPT'
store clear
store set MyCoins 250
scene MainRoom
wait 2
print log
render-reset targets
frames 3
expect log contains The graphics driver reset its render targets
screenshot MainRoomTargets.png
wait 1
render-reset device
frames 3
expect log contains The graphics driver reset its device
screenshot MainRoomDevice.png
scene BedRoom
wait 2
render-reset targets
frames 3
screenshot BedRoomTargets.png
SCRIPT
# The reference: the same frames without the resets.
sed '/^render-reset/d; /^expect log/d' "$work/reset.cubby" >"$work/reference.cubby"

export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
run() {  # folder
    (cd "$work/$1" && timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$cubby" --seed 1 --data-dir "$work/data-$1" --script "../$1.cubby") >"$work/$1.log" 2>&1
}
run reference || { echo "FAIL: the reference run failed"; cat "$work/reference.log"; exit 1; }
run reset || { echo "FAIL: the run with the resets failed"; cat "$work/reset.log"; exit 1; }
for f in "$work"/reset/*.png; do cp "$f" "$out/"; done

. "$(dirname "$0")/lib/checks.sh"
apart() { compare -metric AE -fuzz 3% "$work/reference/$1" "$work/reset/$1" null: 2>&1 | sed 's/ .*//'; }
magenta() { SHARE_FUZZ=4% share "reset/$1" 540x960+0+0 "#ff00ff"; }
for s in MainRoomTargets MainRoomDevice BedRoomTargets; do
    if [[ ! -f "$work/reset/$s.png" || ! -f "$work/reference/$s.png" ]]; then
        echo "FAIL: $s.png was not written"
        failures=$((failures + 1))
        continue
    fi
    expect "$s: the same picture after the reset as without one" "$(apart "$s.png")" "<" 60
    expect "$s: nothing left of the lost targets" "$(magenta "$s.png")" "<" 0.0001
done

if (( failures > 0 )); then
    echo "$failures check(s) failed; the screenshots are in $out"
    exit 1
fi
echo "all render-reset checks passed; the screenshots are in $out"
