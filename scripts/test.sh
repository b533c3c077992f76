#!/usr/bin/env bash
# Installs what the build needs, builds with the sanitizers and runs every test
# (engine, game, end-to-end scripts and the window tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --preset dev "$@"
