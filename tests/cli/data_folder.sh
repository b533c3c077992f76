#!/bin/bash
# The data folder from the command line: a folder that cannot be used gives its real reason (not
# the advice for a second copy of the game), listing the backups creates nothing, and a restore
# says what it restored and lists the saved game it replaced.
# Usage: data_folder.sh CUBBY SOURCE_DIR
set -u
cubby=$1
source "$(dirname "$0")/lib/common.sh"  # its run() is replaced below
# run CODE ARGS...: the run exits CODE; its output is in $work/out and $work/err.
run() {
    local want=$1
    shift
    "$cubby" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" = "$want" ] || { fail "cubby $* exited $got (want $want):"; cat "$work/out" "$work/err"; }
}
has() { grep -qF -- "$2" "$work/$1" || { fail "$1 lacks \"$2\":"; cat "$work/$1"; }; }
lacks() { ! grep -qF -- "$2" "$work/$1" || { fail "$1 holds \"$2\":"; cat "$work/$1"; }; }

printf 'store set MyCoins 1\n' >"$work/one.cubby"
printf 'store set MyCoins 2\n' >"$work/two.cubby"

# A plain file, and a place no folder can be made, as the data folder.
echo x >"$work/afile"
for dir in "$work/afile" /proc/cubby-no-such-folder; do
    run 2 --headless --data-dir "$dir" --script "$work/one.cubby"
    has err "$dir"
    lacks err "Only one copy"
done
has err "cannot make the data folder"
run 2 --headless --data-dir "$work/afile" --script "$work/one.cubby"
has err "is a file, not a folder"

# A folder another copy holds: that advice, and only then.
mkdir "$work/held"
flock "$work/held/cubby.lock" sleep 3 >/dev/null 2>&1 &
sleep 0.3
run 2 --headless --data-dir "$work/held" --script "$work/one.cubby"
has err "Only one copy of the game can use a saved game at a time"

# Listing only looks: no folder and no lock are made.
run 1 --restore-backup --data-dir "$work/none"
has out "does not exist"
[ ! -e "$work/none" ] || fail "--restore-backup created the folder it only lists"
mkdir "$work/empty"
run 1 --restore-backup --data-dir "$work/empty"
[ ! -e "$work/empty/cubby.lock" ] || fail "--restore-backup made a lock in a folder it only lists"

# A restore names what it restored and what it replaced; the listing shows that one too.
run 0 --headless --data-dir "$work/d" --script "$work/one.cubby"
run 0 --headless --data-dir "$work/d" --script "$work/two.cubby"  # backup 1 holds 1 coin
run 0 --restore-backup 1 --data-dir "$work/d"
has out "MyCoins = 1 (was 2)"
has out "store.sqlite3.replaced-"
run 0 --restore-backup --data-dir "$work/d"
has out "Saved games a restore replaced"
has out "  4  "
has out "2 coins"
exit $((failures > 0))
