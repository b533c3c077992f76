#!/usr/bin/env bash
# Opens the development gallery in a real window under Xvfb, takes two screenshots (just after
# the opening fade began, and 2 s later) and checks by pixel colour that every kind of world
# drawing showed up where the gallery puts it. Usage: bash gallery.sh <cubby> <build-dir>
set -u
cubby=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/gallery.cubby" <<'SCRIPT'
scene Gallery
frames 1
screenshot early.png
wait 2
screenshot shot.png
SCRIPT

# The GL drivers Xvfb loads leave allocations behind at exit that are theirs, not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
(cd "$work" && timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$cubby" --data-dir "$work/data" --script gallery.cubby) || { echo "FAIL: the window run failed"; exit 1; }

failures=0
rgb() {  # file x y -> "r,g,b" in 0..255
    convert "$work/$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
check() {  # what file x y r g b tolerance
    local got; got=$(rgb "$2" "$3" "$4")
    IFS=, read -r r g b <<< "$got"
    local d=0 diff
    for diff in $(( r - $5 )) $(( g - $6 )) $(( b - $7 )); do
        (( diff < 0 )) && diff=$(( -diff ))
        (( diff > d )) && d=$diff
    done
    if (( d > $8 )); then
        echo "FAIL: $1 at ($3, $4): expected ($5,$6,$7), got ($got)"
        failures=$((failures + 1))
    else
        echo "ok: $1 ($got)"
    fi
}
differs() {  # what file x y r g b min-difference: the pixel is far from this colour
    local got; got=$(rgb "$2" "$3" "$4")
    IFS=, read -r r g b <<< "$got"
    local d=$(( (r > $5 ? r - $5 : $5 - r) + (g > $6 ? g - $6 : $6 - g) + (b > $7 ? b - $7 : $7 - b) ))
    if (( d < $8 )); then
        echo "FAIL: $1 at ($3, $4): ($got) is too close to ($5,$6,$7)"
        failures=$((failures + 1))
    else
        echo "ok: $1 ($got)"
    fi
}
region() {  # what file WxH+X+Y fx-expression op limit: a statistic of a region
    local v; v=$(convert "$work/$2" -crop "$3" +repage $4 -format "%[fx:$5]" info:)
    if awk -v v="$v" -v l="$7" -v op="$6" 'BEGIN { exit !((op == ">" && v > l) || (op == "<" && v < l)) }'; then
        echo "ok: $1 ($5 = $v)"
    else
        echo "FAIL: $1: $5 = $v, expected $6 $7"
        failures=$((failures + 1))
    fi
}

size=$(identify -format '%wx%h' "$work/shot.png")
[[ $size == 540x960 ]] || { echo "FAIL: the screenshot is $size, expected 540x960"; failures=$((failures + 1)); }

# The world at 60 px a unit, camera at the origin: pixel (270 + 60x, 480 - 60y).
check "background, free lower third"         shot.png 270 800 253 241 220 2
check "flat rectangle"                       shot.png 69 168 232 93 93 2
check "rectangle's outline"                  shot.png 27 168 90 58 34 6
check "rounded rectangle"                    shot.png 169 168 245 166 35 2
check "circle"                               shot.png 270 168 74 144 217 2
check "ellipse"                              shot.png 371 168 126 211 33 2
check "polygon"                              shot.png 471 168 155 89 182 2
region "3D text of the title is drawn"       shot.png 200x50+170+20 "-colorspace Gray" minima "<" 0.4
differs "the cub's picture"                  shot.png 63 360 216 236 255 60
check "card: teal on the left"               shot.png 150 333 43 181 160 3
check "card: yellow on the right"            shot.png 198 333 255 210 63 3
check "flipped card: teal on the right"      shot.png 297 333 43 181 160 3
check "flipped card: yellow on the left"     shot.png 249 333 255 210 63 3
check "turned card: mirrored, teal right"    shot.png 381 333 43 181 160 3
check "turned card: mirrored, yellow left"   shot.png 357 333 255 210 63 3
check "turned card: squeezed by cos 120"     shot.png 399 333 216 236 255 2
check "white under light 0.1 is dimmed"      shot.png 193 549 82 82 82 2
check "wall under light 0.1 is dimmed"       shot.png 136 615 82 79 72 2
region "star particles are flying"           shot.png 110x120+290+500 "" standard_deviation ">" 0.05
region "the panel behind them is plain"      shot.png 40x25+405+600 "" standard_deviation "<" 0.01
check "sprite cross-faded to alpha 0.475"    shot.png 475 525 231 174 160 4
check "higher sorting order covers"          shot.png 466 588 74 144 217 2
check "screen overlay, black at the start"   early.png 270 800 4 4 4 4
check "overlay covers the sprites too"       early.png 150 333 1 3 3 4

if (( failures > 0 )); then
    echo "$failures check(s) failed"
    cp "$work/shot.png" "${2:-.}/gallery-failed.png" 2>/dev/null && echo "screenshot kept in ${2:-.}/gallery-failed.png"
    exit 1
fi
echo "all gallery checks passed"
