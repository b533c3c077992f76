#!/bin/bash
# The include rule of the layers: game -> platform -> engine -> drivers.
#   game folders (catalogue startup shop character voice care minigames ads effects) include
#     only platform/*.h and game headers: never engine/..., app/... or SDL;
#   platform/ includes engine headers and other platform headers, never game code or SDL;
#   the engine never includes game code, platform/ or app/; only engine/sdl/ includes SDL.
# Usage: include_rules.sh [SRC_DIR]   (default: the src folder beside tests/)
# Prints every include that breaks the rule, with the fix, and exits 1 if there is one.
set -u
src="${1:-$(cd "$(dirname "$0")/../../src" && pwd)}"
cd "$src" || { echo "include_rules: no source folder $src"; exit 2; }

game='catalogue|startup|shop|character|voice|care|minigames|ads|effects'
bad=0
say() { echo "src/$1: $2"; bad=1; }

# Every quoted or angled include of a source file as "file:line:target".
includes() {
    grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' "$@" \
        --include='*.h' --include='*.cpp' --include='*.inl' 2>/dev/null |
        sed -E 's/#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"]$/\1/; s/:[[:space:]]*/:/2'
}

for dir in catalogue startup shop character voice care minigames ads effects; do
    [ -d "$dir" ] || continue
    while IFS=: read -r file line target; do
        case "$target" in
            SDL*|SDL2/*) say "$file:$line" "game code includes $target; only src/engine/sdl may include SDL" ;;
            engine/*) say "$file:$line" "game code includes the engine internal $target; include the platform header of its kind (platform/scene.h, render.h, ...), adding what it lacks there" ;;
            app/*) say "$file:$line" "game code includes the application's $target" ;;
        esac
    done < <(includes "$dir")
done

if [ -d platform ]; then
    while IFS=: read -r file line target; do
        case "$target" in
            SDL*|SDL2/*) say "$file:$line" "a platform header includes $target; only src/engine/sdl may include SDL" ;;
            app/*) say "$file:$line" "a platform header includes the application's $target" ;;
            *) if [[ "$target" =~ ^($game)/ ]]; then
                   say "$file:$line" "a platform header includes the game's $target; the platform sits below the game"
               fi ;;
        esac
    done < <(includes platform)
fi

if [ -d engine ]; then
    while IFS=: read -r file line target; do
        case "$file" in engine/sdl/*) sdl=1 ;; *) sdl=0 ;; esac
        case "$target" in
            SDL*|SDL2/*) [ $sdl = 1 ] || say "$file:$line" "the engine includes $target outside src/engine/sdl; put it behind the driver interface" ;;
            platform/*) say "$file:$line" "the engine includes $target; the platform headers are the game's view, above the engine" ;;
            app/*) say "$file:$line" "the engine includes the application's $target" ;;
            *) if [[ "$target" =~ ^($game)/ ]]; then
                   say "$file:$line" "the engine includes the game's $target; the engine never knows the game"
               fi ;;
        esac
    done < <(includes engine)
fi

if [ -d app ]; then
    while IFS=: read -r file line target; do
        case "$target" in
            SDL*|SDL2/*) say "$file:$line" "the application includes $target; only src/engine/sdl may include SDL" ;;
        esac
    done < <(includes app)
fi

if [ $bad = 0 ]; then
    echo "include rule holds: game -> platform -> engine -> drivers"
fi
exit $bad
