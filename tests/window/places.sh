#!/usr/bin/env bash
# Cubby and the props in their places, in a real window under Xvfb: on the toilet he is whole
# (not cut by the right edge); knocked over he sits on the floor over his shadow with the stars
# round his head; in the wardrobe he stands on the stand and the title is clear of the window;
# the playground's bird sits on its egg in a nest on a branch; and the left column's buttons
# keep their slots under the shower, on the toilet and on the trampoline.
# The screenshots are kept in <build-dir>/places/ to be looked at. Usage: bash places.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/places"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

. "$(dirname "$0")/lib/moves.sh"
{
    cat <<'SCRIPT'
store clear
store set PlayGround 1
scene MainRoom
wait 2
screenshot MainRoom.png
SCRIPT
    knock_over
    cat <<'SCRIPT'
wait 1.0
screenshot Knocked.png
scene BathRoom
wait 2
screenshot BathRoom.png
tap "RoomSpecificButtons/Button - Shower"
wait 1
screenshot Shower.png
tap "RoomSpecificButtons/Button - Shower"
wait 0.5
SCRIPT
    open_toilet_door
    cat <<'SCRIPT'
wait 2
screenshot Loo.png
scene PlayGround
wait 2
screenshot PlayGround.png
tap "RoomSpecificButtons/Button - Jump"
wait 0.6
screenshot Jump.png
scene Texture
wait 2
screenshot Wardrobe.png
SCRIPT
} > "$work/places.cubby"

. "$(dirname "$0")/lib/checks.sh"
window_run places.cubby 540x960x24 180

honey='#f5b942'

# On the toilet: Cubby sits on it, whole, with the screen's right edge clear of him.
expect "loo: Cubby sits in the toilet's corner" "$(share Loo.png 100x200+420+380 "$honey")" ">" 0.15
expect "loo: nothing of him at the right edge" "$(share Loo.png 12x300+528+330 "$honey")" "<" 0.01

# Knocked over: the shadow lies just under his bottom, not a hand's width below him on the rug,
# and the star ring circles his head rather than the air above it.
expect "knocked over: the shadow is under him" \
    "$(ratio "$(stat Knocked.png 60x8+240+690 mean)" "$(stat Knocked.png 60x8+240+735 mean)")" "<" 0.94
expect "knocked over: no shadow below him on the rug" \
    "$(diffmean Knocked.png MainRoom.png 80x14+230+716)" "<" 0.02
expect "knocked over: the stars are round his head" \
    "$(diffmean Knocked.png MainRoom.png 160x60+190+350)" ">" 0.02
expect "knocked over: no stars in the air above his head" \
    "$(diffmean Knocked.png MainRoom.png 160x40+190+285)" "<" 0.01

# The wardrobe: his feet on the stand's top, its lilac side and gold rim under them on the
# floor, and the window's frame below the title's row (beside the word, only the plain wall).
expect "wardrobe: Cubby's feet on the stand" "$(share Wardrobe.png 80x14+230+672 "$honey")" ">" 0.2
expect "wardrobe: the stand's side under them" "$(share Wardrobe.png 200x20+170+702 '#b48dd5')" ">" 0.6
expect "wardrobe: the stand's gold rim" "$(SHARE_FUZZ=15% share Wardrobe.png 200x16+170+720 '#ffd166')" ">" 0.1
expect "wardrobe: the window's frame is below the title" \
    "$(stat Wardrobe.png 80x45+432+140 standard_deviation)" "<" 0.03

# The bird sits on its egg in a nest, on a branch that comes in from the right edge.
expect "playground: the nest's straw under the bird" \
    "$(SHARE_FUZZ=14% share PlayGround.png 100x30+430+440 '#d9a95a')" ">" 0.15
expect "playground: the branch reaches the right edge" \
    "$(SHARE_FUZZ=14% share PlayGround.png 10x30+530+430 '#a8703e')" ">" 0.2

# The left column: a button that hides leaves its slot empty and the others stay where they
# were (mini-games on top, fart in the third slot). Slot centres: x 58, y 162 + 98 per slot.
slot() { echo "60x60+28+$((132 + 98 * $1))"; }
for shot in Shower Loo; do
    expect "$shot: the mini-games button keeps its slot" "$(diffmean BathRoom.png $shot.png "$(slot 0)")" "<" 0.02
    expect "$shot: the fart button keeps its slot" "$(diffmean BathRoom.png $shot.png "$(slot 2)")" "<" 0.02
    expect "$shot: the dance button's slot is empty" "$(diffmean BathRoom.png $shot.png "$(slot 1)")" ">" 0.1
done
expect "toilet: the brush's slot is empty" "$(diffmean BathRoom.png Loo.png "$(slot 3)")" ">" 0.1
expect "shower: the brush keeps its slot" "$(diffmean BathRoom.png Shower.png "$(slot 3)")" "<" 0.02
expect "trampoline: the mini-games button keeps its slot" "$(diffmean PlayGround.png Jump.png "$(slot 0)")" "<" 0.02
expect "trampoline: the jump button keeps its slot" "$(stat Jump.png "$(slot 3)" standard_deviation)" ">" 0.1
expect "trampoline: the dance button's slot is empty" "$(diffmean PlayGround.png Jump.png "$(slot 1)")" ">" 0.1

if (( failures > 0 )); then
    echo "$failures check(s) failed; the screenshots are in $out"
    exit 1
fi
echo "all placement checks passed; the screenshots are in $out"
