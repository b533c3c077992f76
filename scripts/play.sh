#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/cubby "$@"
