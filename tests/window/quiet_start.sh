#!/usr/bin/env bash
# What a newcomer reads when the game starts where it cannot show itself or play sound: the
# game's own one-line message, not the sound and display libraries' chatter (ALSA's lines, the
# display probe's XDG_RUNTIME_DIR complaint); --verbose lets that detail through.
# Usage: bash quiet_start.sh <cubby> <build-dir>
set -u
cubby=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
ok() { echo "ok: $1"; }

# No display at all (and no runtime folder, which the display probe complains about).
(unset DISPLAY WAYLAND_DISPLAY; XDG_RUNTIME_DIR= timeout 30 "$cubby" --data-dir "$work/d1" \
    >"$work/nodisplay.txt" 2>&1)
code=$?
lines=$(wc -l <"$work/nodisplay.txt")
[[ $code == 2 ]] && ok "no display: exit 2" || fail "no display: exit $code, expected 2"
[[ $lines == 1 ]] && ok "no display: one line" || { fail "no display: $lines lines"; cat "$work/nodisplay.txt"; }
grep -q "^cubby: cannot open the game's window" "$work/nodisplay.txt" \
    && ok "no display: the game's own message" || fail "no display: the game's message is missing"
grep -q "XDG_RUNTIME_DIR" "$work/nodisplay.txt" && fail "no display: the library's complaint shows"

# A display but no sound driver that works: the audio libraries keep quiet, the game says it
# runs silent in its own words.
cat > "$work/room.cubby" <<'SCRIPT'
scene MainRoom
wait 0.5
SCRIPT
(cd "$work" && SDL_AUDIODRIVER=alsa AUDIODEV=cubby-no-such-card timeout 60 xvfb-run -a \
    -s "-screen 0 1280x1024x24" "$cubby" --data-dir "$work/d2" --script room.cubby \
    >"$work/nosound.txt" 2>&1)
code=$?
[[ $code == 0 ]] && ok "no sound device: the game runs" || { fail "no sound device: exit $code"; cat "$work/nosound.txt"; }
if grep -q "ALSA lib" "$work/nosound.txt"; then
    fail "no sound device: the sound library's lines show"
    cat "$work/nosound.txt"
else
    ok "no sound device: no library lines"
fi
if grep -q "No sound" "$work/nosound.txt"; then
    grep "No sound" "$work/nosound.txt" | grep -q "SDL" && fail "no sound device: library detail in the message"
    ok "no sound device: $(grep "No sound" "$work/nosound.txt")"
fi

# --verbose lets the detail through.
(cd "$work" && SDL_AUDIODRIVER=alsa AUDIODEV=cubby-no-such-card timeout 60 xvfb-run -a \
    -s "-screen 0 1280x1024x24" "$cubby" --verbose --data-dir "$work/d3" --script room.cubby \
    >"$work/verbose.txt" 2>&1)
grep -q "ALSA lib" "$work/verbose.txt" && ok "--verbose: the sound library's own lines" \
    || echo "note: this machine's sound library printed nothing to let through"
if grep -q "No sound" "$work/nosound.txt"; then
    grep "No sound" "$work/verbose.txt" | grep -q "SDL" && ok "--verbose: the library's detail" \
        || fail "--verbose: no library detail"
fi

if (( failures > 0 )); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all start-up message checks passed"
