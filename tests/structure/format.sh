#!/usr/bin/env bash
# Every C++ file of the repository is formatted with its .clang-format; on failure the files
# are listed with the command that fixes them. Usage: bash format.sh <cubby> <source-dir>
set -u
src=${2:-.}
cd "$src" || exit 2
if ! command -v clang-format >/dev/null; then
    echo "FAIL: clang-format is not installed (scripts/install-deps.sh installs it)"
    exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find src tests bench tools -name '*.cpp' -o -name '*.h')
fi
bad=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -ne 0 ]; then
    echo "FAIL: ${#bad[@]} of ${#files[@]} C++ files are not formatted:"
    printf '  %s\n' "${bad[@]}"
    echo "Fix them with: git ls-files '*.cpp' '*.h' | xargs clang-format -i"
    exit 1
fi
echo "ok: all ${#files[@]} C++ files are formatted"
