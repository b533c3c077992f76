#!/bin/bash
# The command line and the script files it is given: every mistake is exit 2 with a message,
# scripts saved with CRLF ends run, and the README's command list is what --script-help prints.
# Usage: command_line.sh CUBBY SOURCE_DIR
set -u
cubby=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
failures=0

# expect_exit CODE TEXT ARGS... : the run exits CODE and its stderr holds TEXT.
expect_exit() {
    local want=$1 text=$2
    shift 2
    "$cubby" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    if [ "$got" != "$want" ] || { [ -n "$text" ] && ! grep -qF -- "$text" "$work/err"; }; then
        echo "FAIL: cubby $* exited $got (want $want) with:"
        cat "$work/err"
        failures=$((failures + 1))
    fi
}

printf 'store set A 1\r\n\r\nexpect store A = 1\r\n' >"$work/crlf.cubby"
mkfifo "$work/fifo"
expect_exit 2 "is not a regular file" --headless --data-dir "$work/d" --script "$work"
expect_exit 2 "is not a regular file" --headless --data-dir "$work/d" --script "$work/fifo"
expect_exit 2 "does not exist" --headless --data-dir "$work/d" --script "$work/none.cubby"
expect_exit 2 "not expected: --bogus" --bogus
expect_exit 2 "--seed" --headless --seed lots --script "$work/crlf.cubby"
expect_exit 2 "--permissions" --headless --permissions maybe --script "$work/crlf.cubby"
expect_exit 2 "--script" --headless --script
expect_exit 0 "" --headless --data-dir "$work/d" --script "$work/crlf.cubby"
printf 'scene MainRoom\nwait 2\n' >"$work/room.cubby"
expect_exit 2 "could not be written in full" --headless --data-dir "$work/d" --audio-out /dev/full --script "$work/room.cubby"
expect_exit 0 "" --headless --data-dir "$work/d" --audio-out "$work/room.wav" --script "$work/room.cubby"
expect_exit 0 "" --help
expect_exit 0 "" --script-help

# The README shows the list --script-help prints, line for line.
"$cubby" --script-help | sed 's/^/    /; s/^ *$//' >"$work/help"
awk '/^    scene NAME /{on=1} on&&/^$/{exit} on' "$src/README.md" >"$work/readme"
if ! diff -u "$work/readme" "$work/help"; then
    echo "FAIL: README.md's script commands differ from cubby --script-help (paste its output)"
    failures=$((failures + 1))
fi
exit $((failures > 0))
