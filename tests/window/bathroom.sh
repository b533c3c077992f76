#!/usr/bin/env bash
# Bathroom care in a real window under Xvfb, done with the mouse as a child does it with a finger:
# the shower on, the sponge rubbed all over Cubby (the foam patches show), the shower head held
# over him (the water falls into the tub) and rubbed until he is clean (the patches gone, the
# stars spin over him), the toilet door slid open (Cubby on the toilet), and a tool let go when
# the pointer leaves the window. The screenshots are kept in <build-dir>/bathroom/ to be looked
# at. Usage: bash bathroom.sh <cubby> <build-dir>
set -u
here=$(cd "$(dirname "$0")" && pwd)
cubby=$1
out="${2:-.}/bathroom"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# The moves a hand makes: the sponge rubbed row by row over Cubby, the shower head swept
# to and fro over his head.
sweep() {  # y from to step -> a move line for each x
    local y=$1 from=$2 to=$3 step=$4 x
    for ((x = from; step > 0 ? x <= to : x >= to; x += step)); do echo "move $x $y"; done
}
. "$here/lib/moves.sh"
rub_rows() {  # the sponge over him: rows 370..640, left to right, then back
    local y dir=1
    for ((y = 370; y <= 640; y += 30)); do
        if ((dir > 0)); then sweep $y 110 270 40; else sweep $y 270 110 -40; fi
        dir=$((-dir))
    done
}
{
    cat <<'SCRIPT'
store clear
scene BathRoom
wait 2
screenshot Room.png
tap "RoomSpecificButtons/Button - Shower"
wait 0.5
screenshot Clean.png
press ShowerCanvas/Sponge
SCRIPT
    rub_rows
    cat <<'SCRIPT'
screenshot Soaping.png
release
wait 1
screenshot Soaped.png
press ShowerCanvas/Shower
move 189 300
wait 0.4
screenshot UnderShower.png
SCRIPT
    sweep 300 110 280 10
    echo "screenshot Rinsing.png"
    for i in 1 2 3; do
        sweep 300 280 110 -10
        if ((i < 3)); then sweep 300 110 280 10; fi
    done
    cat <<'SCRIPT'
release
frames 12
screenshot Stars.png
wait 3.2
screenshot Rinsed.png
tap "RoomSpecificButtons/Button - Shower"
wait 0.5
SCRIPT
    open_toilet_door
    cat <<'SCRIPT'
wait 2
screenshot Loo.png
wait 10
press 470 400
move 400 400
leave
expect static ObjectMotion.bathroomObjectsDragged = false
wait 0.5
screenshot LetGo.png
SCRIPT
} > "$work/bathroom.cubby"

. "$(dirname "$0")/lib/checks.sh"
window_run bathroom.cubby 1280x1024x24 180

# The real mouse (X test events, the same a hand makes): the sponge dragged over Cubby soaps
# him; dragged again and out of the window with the button still held, it is let go at once and
# glides home, though the button is only lifted seconds later; held once more inside the window
# while the keyboard focus goes elsewhere, it is let go as well.
cat > "$work/mouse.cubby" <<'SCRIPT'
store clear
scene BathRoom
wait 1.5
tap "RoomSpecificButtons/Button - Shower"
wait 0.5
screenshot ready.png
await outside.mark 60
wait 0.5
expect field @AnimationHandler AnimationHandler.isSoapOnBody = true
expect static ObjectMotion.bathroomObjectsDragged = false
expect field ShowerCanvas/Sponge PaintBrush.isMoving = false
print transform ShowerCanvas/Sponge
screenshot MouseSoaped.png
await lifted.mark 60
screenshot ready2.png
await blurred.mark 60
wait 0.5
expect static ObjectMotion.bathroomObjectsDragged = false
expect field ShowerCanvas/Sponge PaintBrush.isMoving = false
print transform ShowerCanvas/Sponge
screenshot MouseFocusLost.png
await done.mark 60
SCRIPT
steps="move 297 585 sleep 0.2 down sleep 0.2"
for y in 380 420 460 500 540 580 620; do for x in 120 160 200 240; do steps="$steps move $x $y"; done; done
steps="$steps up sleep 0.5 move 297 585 sleep 0.5 down sleep 0.2 move 250 500 move 100 500"
steps="$steps move -40 500 move -80 520 mark $work/outside.mark sleep 3 up mark $work/lifted.mark"
# Then held inside the window while the focus goes to another window: let go too.
blur="move 297 585 sleep 0.2 down sleep 0.2 move 250 500 move 200 450 sleep 0.3 blur"
blur="$blur mark $work/blurred.mark sleep 3 up mark $work/done.mark"
for tool in xwininfo python3; do
    command -v $tool > /dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
(cd "$work" && timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
    "\"$cubby\" --data-dir \"$work/mouse-data\" --script mouse.cubby & game=\$!
     python3 \"$here/lib/pointer.py\" \"Cubby's House\" \"$work/ready.png\" $steps
     python3 \"$here/lib/pointer.py\" \"Cubby's House\" \"$work/ready2.png\" $blur
     wait \$game") || { echo "FAIL: the mouse run failed"; exit 1; }
cp "$work"/MouseSoaped.png "$work"/MouseFocusLost.png "$out"/

. "$here/lib/checks.sh"
# Let go both times, the sponge is back on the tub's rim (297, 585).
for f in MouseSoaped MouseFocusLost; do
    expect "mouse: $f: the sponge is home on the rim" "$(share $f.png 40x30+277+570 '#f2c531')" ">" 0.3
done
expect "mouse: foam patches on his head" \
    "$(ratio "$(share MouseSoaped.png 140x100+120+360 '#ffffff')" "$(share Clean.png 140x100+120+360 '#ffffff')")" ">" 2

# Cubby stands in the tub at x 189; his head is about 130..250 x 360..470, his tummy below.
head=140x100+120+360
body=140x150+120+480
expect "soaped: foam patches on his head" \
    "$(ratio "$(share Soaped.png $head '#ffffff')" "$(share Clean.png $head '#ffffff')")" ">" 3
expect "soaped: foam patches on his body" \
    "$(ratio "$(share Soaped.png $body '#ffffff')" "$(share Clean.png $body '#ffffff')")" ">" 3
expect "soaped: bubbles rise from the soap" "$(diffmean Soaped.png Soaping.png 200x300+90+300)" ">" 0.005
# Under the shower the spray falls from the head (above him, at 300) down into the tub.
SHARE_FUZZ=18%
expect "shower: water falls over Cubby" \
    "$(share UnderShower.png 60x200+160+330 '#9fd8f5')" ">" "$(share Soaped.png 60x200+160+330 '#9fd8f5')"
expect "shower: the water reaches the tub" "$(diffmean UnderShower.png Soaped.png 80x60+150+560)" ">" 0.01
SHARE_FUZZ=12%
expect "rinsed: the foam is gone from his head" \
    "$(ratio "$(share Rinsed.png $head '#ffffff')" "$(share Clean.png $head '#ffffff' | awk '{print $1 + 0.001}')")" "<" 1.5
expect "rinsed: the stars spin over him" "$(diffmean Stars.png Rinsed.png 180x160+100+230)" ">" 0.01
# The door slid open: the toilet shows at the right, Cubby sits on it.
expect "loo: the door is open, the toilet shows" "$(diffmean Loo.png Room.png 100x200+430+300)" ">" 0.05
# Let go by the window: the door is back shut, nothing held.
expect "let go: the door glides back shut" "$(diffmean LetGo.png Room.png 100x200+430+300)" "<" 0.05

if (( failures > 0 )); then
    echo "$failures check(s) failed; the screenshots are in $out"
    exit 1
fi
echo "all bathroom checks passed; the screenshots are in $out"
