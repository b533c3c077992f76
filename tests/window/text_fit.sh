#!/usr/bin/env bash
# Every text fits its box, in a real window under Xvfb, in the pseudo-language (English with an
# accent on every letter and 40 % longer: what a long translation does to a box) and in Arabic
# (another font, written right to left): the game goes through every screen a player or a
# parent can reach (the splash and its permission panel, the advert, the title and its panels,
# the gate, the rooms with their question cards and the grown-ups' page, the free coins, the
# wardrobe, the hub, the four mini-games' menus, help, play and results, the ninja's modes), and
# the window says of each text whose measured size is larger than its box, or that its mask
# cuts, one "Text does not fit" line, which fails the test.
# Usage: bash text_fit.sh <cubby> <build-dir> [LANGUAGE...]   (default: xx ar)
set -u
cubby=$1
shift 2 || true
languages=("$@")
((${#languages[@]})) || languages=(xx ar)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    echo 'scene Splash'
    echo 'wait 1'
    echo 'print log'
    echo 'tap "SplashCanvas/PanelPermissions/Button - OK"'
    echo 'wait 7'
    echo 'tap SplashCanvas/NextButton'
    echo 'wait 1.5'
    echo 'print log'
    echo 'wait 5'
    echo 'tap "HouseAdvert(Clone)/Button - Close"'
    echo 'wait 2.5'
    for panel in Exit Info Rate; do
        echo "tap \"TitleCanvas/Button - $panel\""
        echo 'wait 1'
        echo 'print log'
        [[ $panel == Info ]] && echo 'tap "PopupCanvasInfo(Clone)/InfoPanel/Button - GrownUps"' &&
            echo 'wait 1' && echo 'print log' && echo 'back' && echo 'frames 3'
        echo 'back'
        echo 'frames 3'
    done
    echo 'store set Sound 1'
    echo 'store set MyCoins 100'
    echo 'store setstr ClockNow "2027-01-04 10:00"'
    echo 'store setstr PresentDay 2027-01-04'
    for h in HintJumper HintFairy HintBubblePop HintNinja; do echo "store set $h 1"; done
    echo 'scene MainRoom'
    echo 'wait 1.5'
    echo 'print log'
    echo 'tap "CannotHearNotice(Clone)/Card"'
    echo 'tap "EpicBasicButtonCanvas(Clone)/RoomButtons/Button - Gym"'
    echo 'frames 3'
    echo 'tap "PopupCanvas(Clone)/PopupPanel/OkCancelGroup/Button - OK"'
    echo 'frames 3'
    echo 'print log'
    echo 'back'
    echo 'frames 3'
    echo 'tap "EpicBasicButtonCanvas(Clone)/OtherButtons/Button - Settings"'
    echo 'frames 3'
    echo 'store set PlayLimit 15'
    echo 'store set Bedtime 1230'
    echo 'frames 70'
    echo 'print log'
    echo 'back'
    echo 'frames 3'
    echo 'store set PlayLimit 0'
    echo 'store set Bedtime -1'
    echo 'store set Gym 1'
    echo 'store set PlayGround 1'
    for room in BathRoom BedRoom Gym PlayGround FreeCoinsScene; do
        echo "scene $room"
        echo 'wait 1'
        echo 'print log'
    done
    echo 'scene Texture'
    echo 'wait 1'
    echo 'tap "CanvasChoose/Button - RightArrow"'
    echo 'wait 1'
    echo 'tap "CanvasChoose/Button - Play"'
    echo 'frames 3'
    echo 'print log'
    echo 'scene MiniGamesScene'
    echo 'wait 1'
    echo 'tap "HubCanvas/Panel/Button - More"'
    echo 'frames 3'
    echo 'print log'
    echo 'scene Main'
    echo 'frames 3'
    for p in Instructions HighScore; do
        echo "tap \"Canvas/MainScreenPanel/Button - $p\""
        echo 'frames 3'
        echo 'print log'
        echo "tap \"Canvas/${p/HighScore/HighScore}Panel/Button - Close\""
    done
    echo 'tap "Canvas/MainScreenPanel/Button - Play"'
    echo 'wait 1'
    echo 'tap "Canvas/IngameScreenPanel/Button - Pause"'
    echo 'frames 3'
    echo 'print log'
    echo 'tap "Canvas/PauseScreenPanel/Button - Resume"'
    echo 'call @GameManager GameManager.endGame'
    echo 'wait 3'
    echo 'print log'
    echo 'scene FairyGame'
    echo 'wait 1'
    for p in Instructions HighScore Exit; do
        echo "tap \"UICanvas/MainPanel/Button - $p\""
        echo 'wait 1'
        echo 'print log'
        echo 'back'
        echo 'wait 1'
    done
    echo 'scene FairyGame'
    echo 'wait 1'
    echo 'tap "UICanvas/MainPanel/Button - Play"'
    echo 'wait 2'
    echo 'back'
    echo 'wait 1'
    echo 'print log'
    echo 'back'
    echo 'call @FairyGameManager FairyGameManager.GameComplete'
    echo 'wait 3'
    echo 'print log'
    for sc in MiniGame2 MenuScene ModesScene GameScene HostageScene TimerGameScene GameOverScene; do
        echo "scene $sc"
        echo 'wait 1.5'
        echo 'print log'
    done
} > "$work/tour.cubby"

export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
failures=0
for lang in "${languages[@]}"; do
    (cd "$work" && timeout 240 xvfb-run -a -s "-screen 0 1280x1024x24" "$cubby" --seed 2 \
        --language "$lang" --permissions refuse --grown-up-gate off --data-dir "$work/data-$lang" \
        --script tour.cubby > "$lang.txt" 2> "$lang.err") ||
        { echo "FAIL: the $lang run failed:"; tail -5 "$work/$lang.err"; failures=$((failures + 1))
          continue; }
    if grep -q '^log Text does not fit' "$work/$lang.txt"; then
        echo "FAIL: in $lang, texts do not fit their boxes:"
        grep '^log Text does not fit' "$work/$lang.txt" | sed 's/^log /  /'
        failures=$((failures + 1))
    fi
done
[[ $failures == 0 ]] || exit 1
echo "every text fits its box in: ${languages[*]}"
