# Shared by the command-line checks: sourced after `cubby=$1`. A work folder removed on exit
# (a script that needs more on exit sets its own trap), no sound device, a count of failures
# with fail(), and run() for a headless script run.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
run() {  # run DATA_DIR SCRIPT_TEXT [OPTIONS...]: a headless run; its output in $work/out
    local dir=$1 text=$2
    shift 2
    printf '%s\n' "$text" >"$work/run.cubby"
    "$cubby" --headless --seed 1 --grown-up-gate off --data-dir "$dir" "$@" \
        --script "$work/run.cubby" >"$work/out" 2>"$work/err"
}
