#!/usr/bin/env bash
# How the rooms are staged, in a real window under Xvfb: Cubby's soft shadow on the floor (and
# smaller while he is up in a dance bounce), the bedroom at night (a cool blue room in which
# Cubby stays bright enough to read, the lamp lit on the nightstand), the shower over the bathtub
# with Cubby standing in it, the knock-over stars above his head, the playing mark on the
# button of the performance that plays, and the main room's curtain clear of the left buttons.
# The screenshots are kept in <build-dir>/staging/ to be looked at. Usage: bash staging.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/staging"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

. "$(dirname "$0")/lib/moves.sh"
{
    cat <<'SCRIPT'
store clear
store set MyCoins 250
store set AnimationPiano 1
store set AnimationSing 1
scene MainRoom
wait 2
screenshot MainRoom.png
call @AnimationHandler AnimationHandler.Dance
wait 0.25
screenshot MainRoomDance.png
call @AnimationHandler AnimationHandler.Dance
call @AnimationHandler AnimationHandler.PlayPiano
wait 1
screenshot MainRoomPiano.png
call @AnimationHandler AnimationHandler.Sing
wait 1
screenshot MainRoomSing.png
call @AnimationHandler AnimationHandler.Sing
wait 0.5
SCRIPT
    knock_over
    cat <<'SCRIPT'
wait 1.0
screenshot MainRoomStars.png
scene BathRoom
wait 2
screenshot BathRoom.png
tap "RoomSpecificButtons/Button - Shower"
wait 1
screenshot BathRoomShower.png
tap "RoomSpecificButtons/Button - Shower"
scene Gym
wait 2
screenshot Gym.png
scene PlayGround
wait 2
screenshot PlayGround.png
scene FreeCoinsScene
wait 2
screenshot FreeCoinsScene.png
scene BedRoom
wait 2
screenshot BedRoom.png
tap "RoomSpecificCanvas/Button - LightToggleButton"
wait 2
screenshot BedRoomNight.png
SCRIPT
} > "$work/staging.cubby"

. "$(dirname "$0")/lib/checks.sh"
window_run staging.cubby 1280x1024x24 180

honey() {  # file WxH+X+Y -> share of the region in Cubby's honey fur
    convert "$work/$1" -crop "$2" +repage -fuzz 12% -fill black +opaque '#f5b942' \
        -fill white -opaque '#f5b942' -format '%[fx:mean]' info:
}

# The shadow: just under his soles (y 690) the rug is darker than a little further down.
for room in MainRoom BathRoom PlayGround; do
    under=$(stat $room.png 50x8+245+692 mean)
    beside=$(stat $room.png 50x8+245+716 mean)
    expect "$room: a soft shadow under Cubby" "$(ratio "$under" "$beside")" "<" 0.94
done
# In the gym he stands higher (y -0.5): soles at 630.
expect "Gym: a soft shadow under Cubby" \
    "$(ratio "$(stat Gym.png 50x8+245+632 mean)" "$(stat Gym.png 50x8+245+656 mean)")" "<" 0.94
# Up in a bounce the shadow stays on the floor and shrinks: its edge is lighter than at rest.
expect "dance: the shadow shrinks while he is up" \
    "$(ratio "$(stat MainRoom.png 24x6+200+688 mean)" "$(stat MainRoomDance.png 24x6+200+688 mean)")" "<" 1.0

# The bedroom at night: Cubby's head (honey fur) stays readable, the wall turns a cool blue.
lit=$(stat BedRoom.png 60x50+120+540 mean)
night=$(stat BedRoomNight.png 60x50+120+540 mean)
expect "bedroom night: Cubby's head is still bright enough to read" "$night" ">" 0.4
expect "bedroom night: darker than by day" "$(ratio "$night" "$lit")" "<" 0.95
expect "bedroom night: the wall is blue rather than grey" \
    "$(stat BedRoomNight.png 120x60+120+380 'mean.b - mean.r')" ">" 0.1
expect "bedroom night: the room is darker than by day" \
    "$(ratio "$(stat BedRoomNight.png 540x300+0+330 mean)" "$(stat BedRoom.png 540x300+0+330 mean)")" "<" 0.8
expect "bedroom night: the lamp on the nightstand is lit" \
    "$(stat BedRoomNight.png 24x14+460+492 mean.r)" ">" 0.7

# The shower: its head appears above the tub and Cubby stands in the tub under the water.
expect "shower: the head is drawn above the bathtub" \
    "$(diffmean BathRoom.png BathRoomShower.png 50x40+175+262)" ">" 0.08
expect "shower: Cubby stands over the tub" "$(honey BathRoomShower.png 120x100+130+470)" ">" 0.15
expect "shower: out of the shower he stands clear of the tub" "$(honey BathRoom.png 100x100+40+470)" "<" 0.02

# The piano that plays wears the green ring on its button; at rest no button does.
expect "playing mark: the piano's button is ringed while it plays" \
    "$(SHARE_FUZZ=12% share MainRoomPiano.png 6x12+318+789 '#2fa84f')" ">" 0.15
expect "playing mark: no ring at rest" "$(share MainRoom.png 6x12+318+789 '#2fa84f')" "<" 0.02
# The left button column leaves the window's left curtain in view.
expect "main room: the curtain shows beside the left buttons" \
    "$(share MainRoom.png 20x120+115+200 '#f98f89')" ">" 0.8

# Knocked over: the stars circle above his head, not over his eyes.
expect "stars: above the head" "$(diffmean MainRoomStars.png MainRoom.png 160x60+190+310)" ">" 0.02

if (( failures > 0 )); then
    echo "$failures check(s) failed; the screenshots are in $out"
    exit 1
fi
echo "all staging checks passed; the screenshots are in $out"
