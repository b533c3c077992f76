#!/usr/bin/env bash
# The way into the game in a real window under Xvfb: the splash, our system-style permission
# dialog (--permissions ask), the house advert after the next button (twice, as its film
# plays), the title scene, the grown-up gate in front of the rate link, and the mini-games hub. Each screenshot is checked
# by pixel colour where its parts stand. Usage: bash startup.sh <cubby> <build-dir>
set -u
cubby=$1
out=${2:-.}/window-shots
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/startup.cubby" <<'SCRIPT'
scene Splash
frames 2
screenshot dialog.png
tap "PermissionDialog(Clone)/Card/Button - Allow"
frames 2
screenshot splash.png
wait 6.1
tap SplashCanvas/NextButton
wait 0.5
screenshot advert.png
wait 1.5
screenshot advert2.png
wait 3.5
tap "HouseAdvert(Clone)/Button - Close"
wait 2.5
screenshot title.png
tap "TitleCanvas/Button - Rate"
frames 2
tap "PanelsCanvas/RateMePanel/Card/Button - Rate"
frames 2
screenshot gate.png
tap "GrownUpGate(Clone)/Card/Button - Close"
frames 2
scene MiniGamesScene
wait 2
screenshot hub.png
expect scene = MiniGamesScene
scene FreeCoinsScene
frames 3
tap "CoinsCanvas/CoinsPanel/FreeCoinsPage/Button - FreeCoinsAd"
wait 2
screenshot advert-fader.png
SCRIPT

# The GL drivers Xvfb loads leave allocations behind at exit that are theirs, not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
(cd "$work" && timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$cubby" --seed 3 --permissions ask --data-dir "$work/data" --script startup.cubby) ||
    { echo "FAIL: the window run failed"; exit 1; }
cp "$work"/*.png "$out"/

. "$(dirname "$0")/lib/checks.sh"

for shot in dialog splash advert advert2 title gate hub; do
    size=$(identify -format '%wx%h' "$work/$shot.png")
    [[ $size == 540x960 ]] || { echo "FAIL: $shot is $size, expected 540x960"; failures=$((failures + 1)); }
    expect "$shot: drawn, not a flat screen" "$(stat $shot.png 540x960+0+0 standard_deviation)" ">" 0.08
done
# The dialog: a near-white card over a darkened splash.
expect "dialog: its white card" "$(stat dialog.png 380x20+80+530 mean)" ">" 0.95
expect "dialog: the splash darkened around it" "$(stat dialog.png 540x80+0+0 mean)" "<" 0.5
# The splash: warm and light, the honey cub in the middle, the name at the top in dark brown.
expect "splash: light and warm" "$(stat splash.png 540x960+0+0 mean)" ">" 0.7
expect "splash: the name in dark brown" "$(stat splash.png 400x100+70+50 minima)" "<" 0.4
expect "splash: the cub's honey fur" \
    "$(convert "$work/splash.png" -crop 120x120+210+380 +repage -fuzz 14% -fill black +opaque '#f5b942' -fill white -opaque '#f5b942' -format '%[fx:mean]' info:)" ">" 0.05
# The advert: the picture's thick outline and the countdown ring at the top right.
expect "advert: the picture's outline" "$(stat advert.png 6x200+45+300 minima)" "<" 0.4
expect "advert: the countdown ring" "$(stat advert.png 80x80+440+20 minima)" "<" 0.4
# It covers the splash whole (no green hill through it: warm rays only) and its film moves.
expect "advert: only its own warm backdrop at the bottom" \
    "$(stat advert2.png 540x120+0+820 'mean.r-mean.g')" ">" 0.03
expect "advert: its picture and Cubby move" "$(diffr advert.png advert2.png)" ">" 0.05
# A video over a scene whose fader was still fading in (held under the advert) is not darkened.
expect "advert: drawn over the scene's fader" \
    "$(awk -v a="$(stat advert-fader.png 540x120+0+820 mean)" -v b="$(stat advert2.png 540x120+0+820 mean)" 'BEGIN { d = a - b; print (d < 0 ? -d : d) }')" "<" 0.03
# The title: a blue sky up top, the green play button, the round buttons along the bottom.
expect "title: sky" "$(stat title.png 60x40+440+200 b)" ">" 0.8
expect "title: play button green" "$(stat title.png 40x40+240+240 g)" ">" 0.6
expect "title: bottom buttons' outlines" "$(stat title.png 540x8+0+900 minima)" "<" 0.4
# The gate: its cream card and the dark digits.
expect "gate: the card" "$(stat gate.png 300x30+120+330 mean)" ">" 0.85
expect "gate: the digit buttons" "$(stat gate.png 340x340+100+380 minima)" "<" 0.4
# The hub: its panel with the four game pictures.
expect "hub: the game pictures" "$(stat hub.png 420x420+60+240 standard_deviation)" ">" 0.15
[[ $failures == 0 ]] || { echo "$failures check(s) failed; the screenshots are in $out"; exit 1; }
echo "all startup window checks passed; screenshots in $out"
