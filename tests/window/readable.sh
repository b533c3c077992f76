#!/usr/bin/env bash
# Every text reads, in a real window under Xvfb: each screen of the game (the splash and its
# permission dialog, the title and its panels, the grown-up gate and the grown-ups' page, the
# rooms, their question card, the cannot-hear card, the day's present, the hub, the free coins,
# the wardrobe, the adverts, the four mini-games' menus, help, play and results, the jumper's
# loader, the voice check) is screenshot, every text shown on it is found by its colour inside
# its box, and its contrast with what is right behind its letters must be at least 4.5:1
# (lib/readable.py says how it is measured). No close cross may lie over a text, and a
# question's buttons stand on its card.
# The screenshots and the measures are kept in <build-dir>/readable/.
# Usage: bash readable.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/readable"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
lib="$(dirname "$0")/lib"

# shot NAME [TOP...] [-- BOX...]: a screenshot, then the texts on it (the objects on top: only
# theirs are read) and the boxes of its crosses, and of cards with their buttons.
shot() {
    local name=$1 top=()
    shift
    while (($#)) && [[ $1 != -- ]]; do top+=("$1"); shift; done
    (($#)) && shift
    printf 'screenshot %s.png\nstore setstr Shot %s.png %s\nprint store Shot\nprint textboxes\n' \
        "$name" "$name" "${top[*]}"
    for box in "$@"; do printf 'print rect "%s"\n' "$box"; done
}

{
    echo 'scene Splash'
    echo 'wait 0.5'
    shot splash-dialog "PermissionDialog(Clone)"
    echo 'tap "PermissionDialog(Clone)/Card/Button - Deny"'
    echo 'wait 1'
    shot splash-permissions SplashCanvas/PanelPermissions -- SplashCanvas/PanelPermissions \
        "SplashCanvas/PanelPermissions/Button - OK"
    echo 'tap "SplashCanvas/PanelPermissions/Button - OK"'
    echo 'wait 1'
    echo 'tap "PermissionDialog(Clone)/Card/Button - Allow"'
    echo 'wait 7'
    shot splash
    echo 'tap SplashCanvas/NextButton'
    echo 'wait 1'
    shot advert "HouseAdvert(Clone)"
    echo 'wait 5'
    shot advert-cross "HouseAdvert(Clone)" -- "HouseAdvert(Clone)/Button - Close"
    echo 'tap "HouseAdvert(Clone)/Button - Close"'
    echo 'wait 2.5'  # the title comes when the advert has closed, the overlay fades after it
    shot title
    echo 'tap "TitleCanvas/Button - Exit"'
    echo 'wait 1'
    shot exit PanelsCanvas/ExitPanel -- PanelsCanvas/ExitPanel/Card \
        "PanelsCanvas/ExitPanel/Card/Button - OK" "PanelsCanvas/ExitPanel/Card/Button - Cancel"
    echo 'back'
    echo 'frames 3'
    echo 'tap "TitleCanvas/Button - Info"'
    echo 'wait 1'
    shot info "PopupCanvasInfo(Clone)" -- "PopupCanvasInfo(Clone)/InfoPanel/Button - Close"
    echo 'tap "PopupCanvasInfo(Clone)/InfoPanel/Button - GrownUps"'
    echo 'wait 1'
    shot gate "GrownUpGate(Clone)" -- "GrownUpGate(Clone)/Card/Button - Close"
    echo 'back'
    echo 'frames 3'
    echo 'back'
    echo 'frames 3'
    echo 'tap "TitleCanvas/Button - Rate"'
    echo 'wait 1'
    shot rate PanelsCanvas/RateMePanel -- "PanelsCanvas/RateMePanel/Card/Button - Close"
    echo 'back'
    echo 'frames 3'
    echo 'tap "TitleCanvas/Button - Play"'
    echo 'wait 4'
    shot present "DailyPresent(Clone)"
    echo 'tap "DailyPresent(Clone)/Card/Box"'
    echo 'wait 2'
    shot present-open "DailyPresent(Clone)"
} > "$work/title.cubby"

# The rooms and what opens from them, the wardrobe, the hub, the free coins, the jumper, the fairy
# game and Bubble Pop (the microphone refused: the cannot-hear card shows in the first room).
{
    echo 'store set Sound 1'
    echo 'store set MyCoins 100'
    for h in HintJumper HintFairy HintBubblePop; do echo "store set $h 1"; done
    echo 'scene MainRoom'
    echo 'wait 1.5'
    shot cannot-hear CannotHearNotice\(Clone\)
    echo 'tap "CannotHearNotice(Clone)/Card"'
    echo 'wait 1'
    shot main-room
    echo 'tap "EpicBasicButtonCanvas(Clone)/RoomButtons/Button - Gym"'
    echo 'wait 1'
    shot question "PopupCanvas(Clone)/PopupPanel"
    echo 'tap "PopupCanvas(Clone)/PopupPanel/OkCancelGroup/Button - OK"'
    echo 'wait 1'
    shot refusal "PopupCanvas(Clone)/PopupPanel"
    echo 'back'
    echo 'frames 3'
    echo 'tap "EpicBasicButtonCanvas(Clone)/OtherButtons/Button - Settings"'
    echo 'wait 1'
    shot grown-ups "GrownUpsPage(Clone)" -- "GrownUpsPage(Clone)/Card/Button - Close"
    echo 'back'
    echo 'frames 3'
    for room in Bathroom Bedroom; do
        echo "tap \"EpicBasicButtonCanvas(Clone)/RoomButtons/Button - $room\""
        echo 'wait 2'
        shot "$room"
    done
    echo 'store set Gym 1'
    echo 'store set PlayGround 1'
    for room in Gym PlayGround; do
        echo "scene $room"
        echo 'wait 2'
        shot "$room"
    done
    echo 'tap "EpicBasicButtonCanvas(Clone)/OtherButtons/Button - Coins"'
    echo 'wait 2'
    shot free-coins
    echo 'scene Texture'
    echo 'wait 1.5'
    shot wardrobe
    echo 'tap "CanvasChoose/Button - RightArrow"'
    echo 'wait 1'
    echo 'tap "CanvasChoose/Button - Play"'
    echo 'wait 1'
    shot wardrobe-question "PopupCanvas(Clone)/PopupPanel"
    echo 'scene MiniGamesScene'
    echo 'wait 1.5'
    shot hub
    echo 'tap "HubCanvas/Panel/Button - More"'
    echo 'wait 1'
    shot more-games HubCanvas/MoreGamesPanel -- "HubCanvas/MoreGamesPanel/Card/Button - Close"
    echo 'scene Main'
    echo 'frames 3'
    shot jumper-menu
    echo 'tap "Canvas/MainScreenPanel/Button - Instructions"'
    echo 'frames 3'
    shot jumper-howto Canvas/InstructionsPanel -- "Canvas/InstructionsPanel/Button - Close"
    echo 'tap "Canvas/InstructionsPanel/Button - Close"'
    echo 'tap "Canvas/MainScreenPanel/Button - HighScore"'
    echo 'frames 3'
    shot jumper-best Canvas/HighScorePanel -- "Canvas/HighScorePanel/Button - Close"
    echo 'tap "Canvas/HighScorePanel/Button - Close"'
    echo 'tap "Canvas/MainScreenPanel/Button - Play"'
    echo 'wait 1'
    shot jumper-play
    echo 'tap "Canvas/IngameScreenPanel/Button - Pause"'
    echo 'frames 3'
    shot jumper-pause Canvas/PauseScreenPanel
    echo 'tap "Canvas/PauseScreenPanel/Button - Resume"'
    echo 'call @GameManager GameManager.endGame'
    echo 'wait 3'
    shot jumper-over Canvas/EndScreenPanel
    echo 'scene FairyGame'
    echo 'wait 1'
    shot fairy-menu
    echo 'tap "UICanvas/MainPanel/Button - Instructions"'
    echo 'wait 1'
    shot fairy-howto UICanvas/InstructionPanel
    echo 'back'
    echo 'wait 1'
    echo 'tap "UICanvas/MainPanel/Button - HighScore"'
    echo 'wait 1'
    shot fairy-best UICanvas/HighScorePanel
    echo 'back'
    echo 'wait 1'
    echo 'tap "UICanvas/MainPanel/Button - Exit"'
    echo 'wait 1'
    shot fairy-exit UICanvas/ExitConfirm
    echo 'back'
    echo 'scene FairyGame'
    echo 'wait 1'
    echo 'tap "UICanvas/MainPanel/Button - Play"'
    echo 'wait 2'
    shot fairy-play
    echo 'back'
    echo 'wait 1'
    shot fairy-pause UICanvas/GamePause
    echo 'back'
    echo 'call @FairyGameManager FairyGameManager.GameComplete'
    echo 'wait 3'
    shot fairy-over UICanvas/GameEndPanel
    echo 'scene MiniGame2'
    echo 'wait 2'
    shot bubbles
} > "$work/rooms.cubby"

# The ninja garden, turned to landscape: its title, the modes, the three games and the results;
# the jumper's loader and the voice check.
{
    echo 'store set Sound 1'
    echo 'store set HintNinja 1'
    for sc in MenuScene ModesScene GameScene HostageScene TimerGameScene GameOverScene JumperLoader \
        VoiceCheck; do
        echo "scene $sc"
        echo 'wait 1.5'
        shot "$sc"
    done
} > "$work/ninja.cubby"

export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
run() {  # name options...: the script name.cubby in a window, its output in name.txt
    local name=$1
    shift
    (cd "$work" && timeout 200 xvfb-run -a -s "-screen 0 1280x1024x24" "$cubby" --seed 2 --language "${READABLE_LANGUAGE:-en}" \
        --data-dir "$work/data-$name" "$@" --script "$name.cubby" > "$name.txt" 2> "$name.err") ||
        { echo "FAIL: the $name run failed"; cp "$work"/*.png "$work/$name.txt" "$work/$name.err" "$out"/
          tail -5 "$work/$name.err"; exit 1; }
}
run title --permissions ask
run rooms --permissions refuse --grown-up-gate off
run ninja
cp "$work"/*.png "$work"/*.txt "$out"/

. "$lib/checks.sh"
python3 "$lib/readable.py" "$work" <(cat "$work"/*.txt) > "$out/readable.txt"
grep -v "^ok\|^behind" "$out/readable.txt"
expect "texts measured" "$(grep -c '^ok: .*contrast' "$out/readable.txt")" ">" 100
expect "readability checks failed" "$(grep -c '^FAIL' "$out/readable.txt")" "<" 1
[[ $failures == 0 ]] || { echo "$failures check(s) failed; the screenshots and measures are in $out"; exit 1; }
echo "every text reads; screenshots in $out"
