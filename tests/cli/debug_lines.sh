#!/usr/bin/env bash
# The developer's traces ("Total Items are ...", "Increasing Diffuclty now", "smashed", "got
# sound", "Speed=...") stay in the log that "print log" shows, and reach the console only with
# --verbose. Usage: bash debug_lines.sh <cubby> <source-dir>
set -u
cubby=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/jumper.cubby" <<'SCRIPT'
scene Main
frames 2
print log
SCRIPT
failures=0
run() { SDL_AUDIODRIVER=dummy "$cubby" --headless --seed 1 --data-dir "$work/d" "$@" --script "$work/jumper.cubby" 2>&1; }
quiet=$(run)
loud=$(run --verbose)
if echo "$quiet" | grep -q '^log Total Items are'; then echo "ok: print log shows the trace"; else echo "FAIL: print log lacks the trace"; failures=1; fi
if echo "$quiet" | grep -q '^Total Items are'; then echo "FAIL: the trace is on the console"; failures=1; else echo "ok: not on the console"; fi
if echo "$loud" | grep -q '^Total Items are'; then echo "ok: --verbose shows it"; else echo "FAIL: --verbose does not show it"; failures=1; fi
exit $failures
