#!/usr/bin/env bash
# The jumping game in a real window under Xvfb, played by the e2e climb (tests/e2e/jumper-climb.cubby,
# tilts alone on --seed 1, which plays the same in the window): the menu over a softened world,
# play with every kind of tile in view (each drawn in its own colour where the game has that kind),
# each power-up at work on Cubby (the rocket's red fins, the spring boots, the shield bubble, the
# balloons), the game-over card, then the way back to the jumper's menu and out to the hub.
# The screenshots are kept in <build-dir>/jumper/ to be looked at. Usage: bash jumper.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/jumper"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
climb="$(dirname "$0")/../e2e/jumper-climb.cubby"

# The climb with screenshots (which take no frames) and the positions the checks need; then back.
awk '
    function where() { print "print transform \"Main Camera\""; print "print transform Player" }
    /^tap "Canvas\/MainScreenPanel\/Button - Play"/ { print "screenshot JumperMenu.png" }
    { print }
    /^# Every kind of tile is in view/ {
        print "screenshot JumperTiles.png"; where()
        for (i = 0; i < 40; i++) { print "print transform Tile" i; print "print field Tile" i " Tile.tileType" }
    }
    /^expect active Player\/(Rocket|SpringBoots|ShieldBubble|Balloons) = true/ {
        split($3, p, "/"); if (!(p[2] in seen)) { seen[p[2]] = 1; print "screenshot Jumper" p[2] ".png"; print "print text Canvas/IngameScreenPanel/Score"; where() }
    }
' "$climb" > "$work/jumper.cubby"
cat >> "$work/jumper.cubby" <<'SCRIPT'
screenshot JumperOver.png
tap "Canvas/EndScreenPanel/Button - Menu"
frames 2
expect active Canvas/MainScreenPanel = true
tap "Canvas/MainScreenPanel/Button - Exit"
frames 2
expect scene = MiniGamesScene
wait 1
screenshot JumperHub.png
SCRIPT

# A first play on a fresh store: the tilt hint over the game until Cubby is steered, then none
# in the next game; and the picture rows of "How to play".
cat > "$work/hint.cubby" <<'SCRIPT'
store set MyCoins 5
scene Main
frames 2
tap "Canvas/MainScreenPanel/Button - Instructions"
frames 2
screenshot JumperHowTo.png
tap "Canvas/InstructionsPanel/Button - Close"
tap "Canvas/MainScreenPanel/Button - Play"
wait 0.8
screenshot JumperHint.png
tilt 0.5
wait 0.5
screenshot JumperHintGone.png
tilt 0
tap "Canvas/IngameScreenPanel/Button - Pause"
tap "Canvas/PauseScreenPanel/Button - Quit"
frames 2
tap "Canvas/MainScreenPanel/Button - Play"
wait 0.8
screenshot JumperNoHint.png
SCRIPT

export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
(cd "$work" && timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$cubby" --seed 1 --data-dir "$work/hintdata" --script hint.cubby > hint.txt 2>&1) ||
    { echo "FAIL: the hint run failed"; tail -5 "$work/hint.txt"; exit 1; }
(cd "$work" && timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$cubby" --seed 1 --data-dir "$work/data" --script jumper.cubby > run.txt 2>&1) ||
    { echo "FAIL: the window run failed"; cp "$work/run.txt" "$out"/; grep -v 'type is\|Diffuclty' "$work/run.txt" | tail -5; exit 1; }
cp "$work"/*.png "$work/jumper.cubby" "$work/run.txt" "$out"/

. "$(dirname "$0")/lib/checks.sh"
px() { awk -v x="$1" 'BEGIN { printf "%d", 270 + x * 96 }'; }  # 96 pixels a unit, x = 0 mid-window
py() { awk -v y="$1" -v c="$2" 'BEGIN { printf "%d", 480 - (y - c) * 96 }'; }
# The n-th (from 1) world position printed for an object: "x y".
position() {
    grep "^transform $1=" "$work/run.txt" | sed -n "${2}p" | sed 's/.*position (\([^,]*\), \([^,]*\),.*/\1 \2/'
}
# Which of the printed positions belongs to a screenshot: they are printed after it, in order.
shotIndex() {
    awk -v shot="screenshot $1" '$0 == shot { found = 1 } /^print transform Player$/ { n++; if (found) { print n; exit } }' \
        "$work/jumper.cubby"
}
hsl() { convert "$work/$1" -format "%[fx:p{$2,$3}.hue] %[fx:p{$2,$3}.saturation] %[fx:p{$2,$3}.lightness]" info:; }

# The menu: the world behind it is softened (pale), the title has its dark shadow, Play is green.
expect "the world behind the menu is softened" "$(stat JumperMenu.png 40x160+0+380 mean)" ">" 0.8
expect "the menu title's shadow" "$(share JumperMenu.png 440x80+50+290 '#4a2f1e')" ">" 0.015
expect "the play button is green" "$(share JumperMenu.png 100x100+220+500 '#76d161')" ">" 0.3

# Every kind of tile in view, and each one drawn as its kind: the colour a little left of its
# centre (clear of the arrows, dots and the spring's coil) by hue, saturation and lightness.
kindOf() {  # hue sat light -> the kind those colours draw, or ?
    awk -v h="$1" -v s="$2" -v l="$3" 'BEGIN {
        if (l > 0.8 && s < 0.6 && !(h > 0.05 && h < 0.13)) k = 2
        else if (h > 0.22 && h < 0.36 && s > 0.35) k = 0
        else if (h > 0.05 && h < 0.13 && s > 0.8 && l > 0.7) k = 3
        else if (h > 0.05 && h < 0.13 && s > 0.25 && l < 0.7) k = 1
        else if (h > 0.54 && h < 0.63 && s > 0.55) k = 4
        else if (h > 0.67 && h < 0.8 && s > 0.45) k = 5
        else k = "?"
        print k }'
}
read -r _ camY <<<"$(position '"Main Camera"' "$(shotIndex JumperTiles.png)")"
seen=""
wrong=0
for i in $(seq 0 39); do
    read -r x y <<<"$(position "Tile$i" 1)"
    kind=$(grep "^field Tile$i Tile.tileType=" "$work/run.txt" | sed 's/.*=//')
    X=$(px "$x")
    Y=$(py "$y" "$camY")
    # Only tiles wholly in view and clear of the score plate at the top.
    if [ "$Y" -lt 125 ] || [ "$Y" -gt 930 ] || [ "$X" -lt 70 ] || [ "$X" -gt 470 ]; then continue; fi
    drawn=$(kindOf $(hsl JumperTiles.png $((X - 20)) "$Y"))
    if [ "$drawn" = "$kind" ]; then
        seen="$seen $kind"
    else
        echo "tile $i of kind $kind at ($X, $Y) looks like kind $drawn"
        wrong=$((wrong + 1))
    fi
done
expect "tiles drawn as another kind" "$wrong" "<" 1
for k in 0 1 2 3 4 5; do
    expect "a tile of kind $k drawn as its kind" "$(grep -o "\b$k\b" <<<"$seen" | wc -l)" ">" 0
done

# Each power-up at work on Cubby, around where the game has him.
around() {  # screenshot n-th position -> "WxH+X+Y" of a 150 x 190 box round Cubby
    read -r cx cy <<<"$(position Player "$2")"
    read -r _ c <<<"$(position '"Main Camera"' "$2")"
    local x=$(($(px "$cx") - 75)) y=$(($(py "$cy" "$c") - 95))
    echo "150x190+$((x < 0 ? 0 : x))+$((y < 0 ? 0 : y))"
}
shots=$(grep -o '^screenshot Jumper[A-Za-z]*\.png' "$work/jumper.cubby" | sed 's/screenshot //')
for s in $shots; do
    case $s in
        JumperRocket.png) colour='#e8453c' least=0.002 what="the rocket's red fins" ;;
        JumperSpringBoots.png) colour='#f06a8a' least=0.01 what="the spring boots" ;;
        JumperShieldBubble.png) colour='#3db8f0' least=0.02 what="the shield bubble" ;;
        JumperBalloons.png) colour='#f2577f' least=0.002 what="the balloons" ;;
        *) continue ;;
    esac
    box=$(around $s "$(shotIndex $s)")
    expect "$what by Cubby" "$(share $s "$box" "$colour")" ">" "$least"
    # and not in the same place before the game started
    expect "no $what by Cubby on the menu" "$(share JumperMenu.png "$box" "$colour")" "<" "$least"
done

# Game over: the cream card with the score in dark brown, and then the hub.
expect "the game-over card" "$(share JumperOver.png 380x300+80+280 '#fff4dc')" ">" 0.5
expect "the scores on the card" "$(share JumperOver.png 360x70+90+390 '#5a3a22')" ">" 0.08
expect "the hub differs from the game over" "$(diffr JumperOver.png JumperHub.png)" ">" 0.05
# It says in pictures what the game came to: an enemy ended it, and the coins it paid.
expect "game over: the enemy picture" "$(share JumperOver.png 90x90+105+465 '#ffc21f')" ">" 0.1
expect "game over: the coin beside the coins won" "$(share JumperOver.png 50x50+285+485 '#ffd02e')" ">" 0.2

# The first play's tilt hint (the phone in two hands), gone once Cubby is steered and in the
# next game; "How to play" has a picture beside each line.
expect "hint: the phone over the game" "$(share JumperHint.png 100x120+220+530 '#4b5563')" ">" 0.05
expect "hint: gone after a tilt" "$(share JumperHintGone.png 100x120+220+530 '#4b5563')" "<" 0.03
expect "hint: none in the next game" "$(share JumperNoHint.png 100x120+220+530 '#4b5563')" "<" 0.03
expect "how to play: the phone picture" "$(share JumperHowTo.png 80x80+65+202 '#4b5563')" ">" 0.05
expect "how to play: the coin picture" "$(share JumperHowTo.png 70x70+70+635 '#ffd02e')" ">" 0.2

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed; screenshots in $out"; exit 1; }
echo "all checks passed; screenshots in $out"
