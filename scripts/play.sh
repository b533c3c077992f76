#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
# Only the game and its content: the tests and benchmarks are not needed to play.
cmake --build --preset release --target cubby
exec ./build/release/cubby "$@"
