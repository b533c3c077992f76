#!/usr/bin/env bash
# Installs what the build needs, builds with the sanitizers and runs every test
# (engine, game, end-to-end scripts and the window tests under Xvfb), after a short fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The readers of outside bytes, fuzzed for a short while each (CUBBY_FUZZ_SECONDS, 0 skips;
# scripts/fuzz.sh 3600 runs them an hour each).
FUZZ_SEED="${FUZZ_SEED:-1}" bash scripts/fuzz.sh "${CUBBY_FUZZ_SECONDS:-30}"
ctest --preset dev "$@"
