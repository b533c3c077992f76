#!/bin/bash
# The grown-up gate against random presses: the monkey (random taps, drags, holds and back keys)
# started on every gate of the game in turn, each stretch in a fresh run of the game, until the
# stretches add up to GAME_HOURS of game time. Counts the gates the monkey met (the first one of
# each stretch and every one it opened itself afterwards), the addresses opened and the
# grown-ups' pages opened: both must stay 0.
#
#   scripts/gate-monkey.sh [GAME_HOURS [JOBS [CUBBY]]]
#
# GAME_HOURS defaults to 100, JOBS (runs at once) to 4, CUBBY to build/release/cubby (build it
# with cmake --preset release && cmake --build --preset release --target cubby). A stretch
# that quits the game (the monkey found the exit panel's OK) counts for the game time it ran.
# Logs go to $MONKEY_LOGS (default a new folder under /tmp), which the report names.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
hours=${1:-100}
jobs=${2:-4}
cubby=${3:-$here/build/release/cubby}
logs=${MONKEY_LOGS:-$(mktemp -d /tmp/cubby-gate-monkey.XXXXXX)}
stretch=120
mkdir -p "$logs/runs"
[ -x "$cubby" ] || { echo "gate-monkey.sh: no program at $cubby (build it first)" >&2; exit 2; }

# Each gate: the scene it is in and the presses that bring it up, ";" between lines.
sites=(
    'MainScene;tap "TitleCanvas/Button - Rate";tap "PanelsCanvas/RateMePanel/Card/Button - Rate"'
    'MainScene;tap "TitleCanvas/Button - Rate";tap "PanelsCanvas/RateMePanel/Card/Button - MoreApps"'
    'MainScene;tap "TitleCanvas/Button - Info";tap "PopupCanvasInfo(Clone)/InfoPanel/Button - Music"'
    'MainScene;tap "TitleCanvas/Button - Info";tap "PopupCanvasInfo(Clone)/InfoPanel/Button - Pictures"'
    'MainScene;tap "TitleCanvas/Button - Info";tap "PopupCanvasInfo(Clone)/InfoPanel/Button - Code"'
    'MainScene;tap "TitleCanvas/Button - Info";tap "PopupCanvasInfo(Clone)/InfoPanel/Button - Thanks"'
    'MainScene;tap "TitleCanvas/Button - Info";tap "PopupCanvasInfo(Clone)/InfoPanel/Button - Licence"'
    'MainScene;tap "TitleCanvas/Button - Info";tap "PopupCanvasInfo(Clone)/InfoPanel/Button - Privacy"'
    'MiniGamesScene;tap "HubCanvas/Panel/Button - More";tap "HubCanvas/MoreGamesPanel/Card/Button - Link1"'
    'MiniGamesScene;tap "HubCanvas/Panel/Button - More";tap "HubCanvas/MoreGamesPanel/Card/Button - Link2"'
    'Main;tap "Canvas/MainScreenPanel/Button - Rate"'
    'Main;tap "Canvas/MainScreenPanel/Button - MoreApps"'
    # The grown-ups' page: from the title's information pop-up and from each room's cog.
    'MainScene;tap "TitleCanvas/Button - Info";tap "PopupCanvasInfo(Clone)/InfoPanel/Button - GrownUps"'
    'MainRoom;tap "EpicBasicButtonCanvas(Clone)/OtherButtons/Button - Settings"'
    'BathRoom;tap "EpicBasicButtonCanvas(Clone)/OtherButtons/Button - Settings"'
    'BedRoom;tap "EpicBasicButtonCanvas(Clone)/OtherButtons/Button - Settings"'
)

run() {  # run NUMBER: one stretch on site NUMBER % sites
    local k=$1 site=${sites[$(($1 % ${#sites[@]}))]} dir=$logs/runs/$1
    mkdir -p "$dir"
    {
        echo "store set Sound 1"
        echo "store set MyCoins $((500 + (k * 977) % 4000))"
        IFS=';' read -r -a lines <<<"$site"
        echo "scene ${lines[0]}"
        echo "wait 1"
        for l in "${lines[@]:1}"; do echo "$l"; echo "frames 2"; done
        echo "monkey $stretch $((k + 1))"
    } >"$dir/run.cubby"
    SDL_AUDIODRIVER=dummy "$cubby" --headless --seed $((k + 1)) --data-dir "$dir/data" \
        --script "$dir/run.cubby" >"$dir/out.txt" 2>"$dir/err.txt"
    echo "$? $k" >"$dir/code"
    rm -rf "$dir/data"
}
sites_text=$(printf '%s\n' "${sites[@]}")
export logs cubby stretch sites_text

start=$(date +%s)
target=$((hours * 3600 * 60))  # frames
next=0
frames=0
while [ "$frames" -lt "$target" ]; do
    # A batch of stretches at a time, as many as the game time still missing needs.
    left=$(( (target - frames + stretch * 60 - 1) / (stretch * 60) ))
    batch=$(( left < 200 ? left : 200 ))
    seq "$next" $((next + batch - 1)) | xargs -P "$jobs" -I{} bash -c '
        mapfile -t sites <<<"$sites_text"; '"$(declare -f run)"'; run {}'
    next=$((next + batch))
    frames=$(cat "$logs"/runs/*/out.txt 2>/dev/null | awk '/^monkey /{ f += $6 } END { print f + 0 }')
done
wall=$(($(date +%s) - start))

gates=$(cat "$logs"/runs/*/err.txt | grep -c '^The grown-up gate asks before')
urls=$(cat "$logs"/runs/*/err.txt | grep -c '^Opening ')
pages=$(cat "$logs"/runs/*/err.txt | grep -c '^The grown-up gate opens')
crashes=$(cat "$logs"/runs/*/code | awk '$1 != 0 && $1 != 1' | wc -l)
quits=$(grep -l 'the game quit' "$logs"/runs/*/out.txt 2>/dev/null | wc -l)
echo "gate monkey: $((frames / 60 / 3600)) h $((frames / 60 % 3600 / 60)) min of game time in $next stretches of at most $stretch s on ${#sites[@]} gates ($quits stretches ended with the game quitting), $wall s of wall time"
echo "gates met: $gates"
echo "addresses opened: $urls"
echo "grown-ups' pages opened: $pages"
echo "crashes: $crashes"
echo "logs: $logs"
[ "$urls" = 0 ] && [ "$pages" = 0 ] && [ "$crashes" = 0 ]
