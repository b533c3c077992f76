#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UBSan) in build/fuzz and runs each
# for SECONDS (default 30) on a copy of its seed corpus in fuzz/corpus, two at a time (FUZZ_JOBS).
# A fault stops that target; its input is kept as build/fuzz/findings/<target>/crash-* and the
# script exits 1. Each target's last line (executions, coverage) is printed.
#   scripts/fuzz.sh            # the short run CI makes
#   scripts/fuzz.sh 3600       # an hour each
#   FUZZ_TARGETS="wav store" scripts/fuzz.sh 600
#   FUZZ_SEED=1 scripts/fuzz.sh   # the same mutations each run (0, the default, picks anew)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
if [ "$seconds" -le 0 ]; then echo "fuzz: skipped (0 seconds)"; exit 0; fi
jobs="${FUZZ_JOBS:-2}"
targets="${FUZZ_TARGETS:-wav picture store content script}"
cxx="${FUZZ_CXX:-clang++-14}"
cc="${FUZZ_CC:-clang-14}"
build=build/fuzz
mkdir -p "$build"
if ! { cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" &&
       cmake --build "$build" -j "$jobs" -- $(printf 'fuzz_%s ' $targets); } >"$build/build.log" 2>&1; then
    echo "fuzz: the fuzz targets do not build (a source they use needs another: see fuzz/CMakeLists.txt):"
    grep -E "error|undefined reference|FAILED" "$build/build.log" | head -20
    exit 1
fi

run_one() {
    local t="$1" work="$build/work/$1" found="$build/findings/$1"
    rm -rf "$work" && mkdir -p "$work/corpus" "$found"
    cp fuzz/corpus/"$t"/* "$work/corpus/"
    local dict=()
    [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
    if "$build/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -seed="${FUZZ_SEED:-0}" "${dict[@]}" -artifact_prefix="$found/" "$work/corpus" \
        >"$work/log.txt" 2>&1; then
        echo "fuzz_$t: $(grep -E '^#[0-9]+' "$work/log.txt" | tail -1 | sed -E 's/ +/ /g') " \
             "$(grep -E 'stat::number_of_executed_units' "$work/log.txt" | sed -E 's/.*: *//') runs"
    else
        echo "fuzz_$t: FOUND A FAULT (input in $found/):"
        grep -E 'ERROR|SUMMARY|runtime error|deadly signal|Test unit written' "$work/log.txt" | head -8
        return 1
    fi
}
export -f run_one
export build seconds
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'run_one {}'
