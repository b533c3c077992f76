#!/bin/bash
# The grown-ups' settings from the outside: a copy of the saved game written with --export-save
# and read back with --import-save (a damaged or foreign copy is refused and changes nothing), a
# setting changed on the page that survives a kill -9, and the page's volumes measured in what
# the mixer played (--audio-out).
# Usage: grown_ups.sh CUBBY SOURCE_DIR
set -u
cubby=$1
source "$(dirname "$0")/lib/common.sh"
pid=
trap 'kill -9 $pid 2>/dev/null; rm -rf "$work"' EXIT

# --- A copy written and read back ------------------------------------------------------------
run "$work/a" 'store set MyCoins 1234
store setstr previousLoadedLevel BedRoom
store set AnimationViolin 1
scene MainScene
frames 2'
"$cubby" --data-dir "$work/a" --export-save "$work/copy.cubbysave" >"$work/out" 2>"$work/err" ||
    fail "--export-save failed: $(cat "$work/err")"
run "$work/b" 'store set MyCoins 7
store set Gym 1'
"$cubby" --data-dir "$work/b" --import-save "$work/copy.cubbysave" >"$work/out" 2>"$work/err" ||
    fail "--import-save failed: $(cat "$work/err")"
run "$work/b" 'print store MyCoins
print store previousLoadedLevel
print store AnimationViolin
print store Gym'
printf 'store MyCoins=1234\nstore previousLoadedLevel=BedRoom\nstore AnimationViolin=1\nstore Gym=<absent>\n' \
    >"$work/want"
diff -u "$work/want" "$work/out" || fail "the copy read back is not the saved game written"

# --- Copies that are not a whole saved game are refused; nothing changes ----------------------
before=$(cd "$work/b" && sha256sum store.sqlite3*)
printf 'not a saved game' >"$work/text.cubbysave"
cp "$work/copy.cubbysave" "$work/damaged.cubbysave"
# One byte of the coin row's value changed: SQLite still reads the file, the checksum does not.
python3 - "$work/damaged.cubbysave" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE prefs SET ival = 999999 WHERE key = 'MyCoins'")
db.commit()
PY
for bad in text damaged missing; do
    "$cubby" --data-dir "$work/b" --import-save "$work/$bad.cubbysave" >"$work/out" 2>"$work/err"
    code=$?
    [ "$code" = 1 ] || fail "--import-save of a $bad copy exited $code (want 1)"
    grep -q "the saved game was not changed" "$work/err" ||
        fail "--import-save of a $bad copy said: $(cat "$work/err")"
done
grep -q "fails its check" <("$cubby" --data-dir "$work/b" --import-save "$work/damaged.cubbysave" 2>&1) ||
    fail "the damaged copy's refusal does not say a value fails its check"
after=$(cd "$work/b" && sha256sum store.sqlite3*)
[ "$before" = "$after" ] || fail "a refused copy changed the saved game"

# --- A setting changed on the page survives a kill -9 --------------------------------------------
printf '%s\n' 'store set Sound 1' 'scene MainScene' 'wait 1' 'tap "TitleCanvas/Button - Info"' \
    'frames 2' 'tap "PopupCanvasInfo(Clone)/InfoPanel/Button - GrownUps"' 'frames 2' \
    'tap "GrownUpsPage(Clone)/Card/Button - Music Down"' \
    'tap "GrownUpsPage(Clone)/Card/Button - Limit Up"' \
    'tap "GrownUpsPage(Clone)/Card/Button - Adverts"' "await $work/never 120" >"$work/kill.cubby"
"$cubby" --headless --grown-up-gate off --data-dir "$work/k" --script "$work/kill.cubby" \
    >"$work/kout" 2>"$work/kerr" &
pid=$!
for _ in $(seq 1 200); do
    grep -q "MusicVolume" "$work/k/store.sqlite3-wal" 2>/dev/null && break
    sleep 0.1
done
sleep 0.3
kill -9 $pid 2>/dev/null
wait $pid 2>/dev/null
run "$work/k" 'print store MusicVolume
print store PlayLimit
print store Adverts'
printf 'store MusicVolume=80\nstore PlayLimit=15\nstore Adverts=0\n' >"$work/want"
diff -u "$work/want" "$work/out" || fail "the page's settings did not survive kill -9"

# --- The volumes are the mixer's: the title music at 100% and at 40% ----------------------------
rms() { sox "$1" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'; }
for v in 100 40; do
    run "$work/v$v" "store set Sound 1
store set MusicVolume $v
scene MainScene
wait 3" --audio-out "$work/music$v.wav"
done
ratio=$(awk -v a="$(rms "$work/music40.wav")" -v b="$(rms "$work/music100.wav")" \
    'BEGIN { printf "%.3f", (b > 0 ? a / b : 0) }')
awk -v r="$ratio" 'BEGIN { exit !(r > 0.38 && r < 0.42) }' ||
    fail "the title music at 40% has $ratio of the loudness at 100% (want 0.40)"
# The music bus leaves the sounds alone: a tap on Cubby's head at music 0 is as loud as at 100
# (measured over the reaction, where the room's quiet music is some 30 dB under it).
for v in 100 0; do
    run "$work/s$v" "store set Sound 1
store set MusicVolume $v
scene MainRoom
wait 1
tap //Head
wait 2" --audio-out "$work/sounds$v.wav"
done
sox "$work/sounds0.wav" "$work/tap0.wav" trim 0.9 0.8
sox "$work/sounds100.wav" "$work/tap100.wav" trim 0.9 0.8
ratio=$(awk -v a="$(rms "$work/tap0.wav")" -v b="$(rms "$work/tap100.wav")" \
    'BEGIN { printf "%.3f", (b > 0 ? a / b : 0) }')
awk -v r="$ratio" 'BEGIN { exit !(r > 0.97 && r < 1.03) }' ||
    fail "the room's sounds changed with the music volume ($ratio of their loudness)"
exit $((failures > 0))
