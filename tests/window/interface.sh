#!/usr/bin/env bash
# Opens the gallery in a real window under Xvfb and checks its interface part by pixel colour:
# the button's picture and lock badge, the horizontal and radial fills, the raw image, the
# toggle, the text and the immediate-mode debug panel drew; holding the button tints it;
# releasing it runs its bound operation (the text counts, the badge goes, the bar fills more);
# tapping the toggle shows its "on" picture. Usage: bash interface.sh <cubby> <build-dir>
set -u
cubby=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/interface.cubby" <<'SCRIPT'
scene Gallery
wait 1.5
screenshot before.png
press "Interface/Button - Gym"
wait 0.25
screenshot pressed.png
release
tap "Interface/Sound Toggle"
wait 0.3
screenshot after.png
expect text Interface/Taps = taps: 1
expect field Interface UiGalleryDemo.taps = 1
expect field "Interface/Sound Toggle" Toggle.isOn = true
SCRIPT

# The GL drivers Xvfb loads leave allocations behind at exit that are theirs, not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
(cd "$work" && timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$cubby" --data-dir "$work/data" --script interface.cubby) || { echo "FAIL: the window run failed"; exit 1; }

failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
rgb() {  # file x y -> "r,g,b" in 0..255
    convert "$work/$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
distance() {  # "r,g,b" r g b -> the largest channel difference
    IFS=, read -r r g b <<< "$1"
    local d=0 x
    for x in $(( r - $2 )) $(( g - $3 )) $(( b - $4 )); do
        (( x < 0 )) && x=$(( -x ))
        (( x > d )) && d=$x
    done
    echo $d
}
check() {  # what file x y r g b tolerance: the pixel is this colour
    local got; got=$(rgb "$2" "$3" "$4")
    if (( $(distance "$got" "$5" "$6" "$7") > $8 )); then fail "$1 at ($3, $4): expected ($5,$6,$7), got ($got)"
    else echo "ok: $1 ($got)"; fi
}
differs() {  # what file x y r g b min: the pixel is far from this colour
    local got; got=$(rgb "$2" "$3" "$4")
    if (( $(distance "$got" "$5" "$6" "$7") < $8 )); then fail "$1 at ($3, $4): ($got) is too close to ($5,$6,$7)"
    else echo "ok: $1 ($got)"; fi
}
changed() {  # what file-a file-b x y min: the pixel differs between the two screenshots
    local a b; a=$(rgb "$2" "$4" "$5"); b=$(rgb "$3" "$4" "$5")
    IFS=, read -r r g bl <<< "$b"
    if (( $(distance "$a" "$r" "$g" "$bl") < $6 )); then fail "$1 at ($4, $5): ($a) and ($b) are alike"
    else echo "ok: $1 ($a -> $b)"; fi
}
region() {  # what file WxH+X+Y fx-expression op limit
    local v; v=$(convert "$work/$2" -crop "$3" +repage -colorspace Gray -format "%[fx:$4]" info:)
    if awk -v v="$v" -v l="$6" -v op="$5" 'BEGIN { exit !((op == ">" && v > l) || (op == "<" && v < l)) }'; then
        echo "ok: $1 ($4 = $v)"
    else fail "$1: $4 = $v, expected $5 $6"; fi
}

for f in before.png pressed.png after.png; do
    size=$(identify -format '%wx%h' "$work/$f")
    [[ $size == 540x960 ]] || fail "$f is $size, expected 540x960"
done

bg="253 241 220"  # the gallery's background
# The canvas is laid out in the 540 x 960 reference pixels, origin at the lower left:
# draw-list y = 960 - canvas y.
region  "button picture drew"                 before.png 100x100+22+682 standard_deviation ">" 0.15
check   "button picture: orange face"         before.png 45 720 255 229 191 4
differs "lock badge over the button's corner" before.png 110 776 $bg 40
region  "text \"taps: 0\" drew"                before.png 110x30+20+800 minima "<" 0.4
check   "energy bar filled to 0.3"            before.png 260 707 96 203 76 6
differs "energy bar empty at 0.6"             before.png 320 707 96 203 76 40
check   "radial fill: upper-left quarter empty" before.png 452 712 $bg 3
differs "radial fill: upper-right quarter shown" before.png 500 712 $bg 60
# 0.625 from the top, clockwise, round the centre (475, 735): the right half and the lower-left
# quarter's wedge from straight down to 45 degrees past it.
differs "radial fill: inside the last wedge"  before.png 465 763 $bg 60
check   "radial fill: past the wedge's cut"   before.png 447 745 $bg 3
differs "raw image: the coin"                 before.png 188 787 $bg 60
check   "toggle off: its grey picture"        before.png 318 760 218 219 221 6
differs "debug panel box drew"                before.png 240 870 $bg 100
check   "debug panel button drew"             before.png 60 900 67 146 241 24
check   "the free spot stays background"      before.png 270 800 $bg 2

check   "held button is tinted 0.78"          pressed.png 45 720 199 179 149 4
changed "release clicked: the badge is gone"  before.png after.png 110 776 40
check   "  ...showing the background"         after.png 110 776 $bg 3
check   "release clicked: the bar fills to 0.75" after.png 320 707 96 203 76 6
region  "text \"taps: 1\" drew"                 after.png 110x30+20+800 minima "<" 0.4
a=$(convert "$work/before.png" -crop 110x30+20+800 +repage "$work/t0.png"; convert "$work/after.png" -crop 110x30+20+800 +repage "$work/t1.png"; compare -metric AE "$work/t0.png" "$work/t1.png" null: 2>&1)
if (( ${a%.*} > 20 )); then echo "ok: the text changed ($a pixels)"; else fail "the text did not change ($a pixels)"; fi
changed "toggle on: its blue picture shows"   before.png after.png 318 760 40
check   "button back to its own colours"      after.png 45 720 255 229 191 4

if (( failures > 0 )); then
    echo "$failures check(s) failed"
    for f in before pressed after; do cp "$work/$f.png" "${2:-.}/interface-$f.png" 2>/dev/null; done
    echo "screenshots kept in ${2:-.}/interface-*.png"
    exit 1
fi
echo "all interface checks passed"
