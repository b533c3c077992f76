#!/usr/bin/env bash
# The rooms' toys in a real window under Xvfb: the main room's car driving off with its wheels
# turning and the blocks in mid-somersault; in the playground the egg hanging under the bird
# (not by Cubby's ear), the egg coming down on Cubby's head and Cubby flinching, the kite's
# swoop; in the bedroom the bunny's hop, the bonus coin and the wishing star out of its jar.
# The screenshots are kept in <build-dir>/props/ to be looked at.
# Usage: bash props.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/props"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cat > "$work/props.cubby" <<'SCRIPT'
store clear
store set MyCoins 250
store set Sound 1
store set PlayGround 1
scene MainRoom
wait 1.5
screenshot MainRoom.png
tap ToyCar
tap ToyBlocks
wait 0.45
screenshot MainRoomToys.png
scene PlayGround
wait 1.5
screenshot PlayGround.png
tap BirdPerch/Bird
wait 0.9
screenshot PlayGroundEgg.png
wait 0.25
screenshot PlayGroundHit.png
wait 2.5
tap Kite
wait 0.7
screenshot PlayGroundKite.png
scene BedRoom
wait 1.5
screenshot BedRoom.png
tap Bunny
wait 0.25
screenshot BedRoomBunny.png
tap "RoomSpecificCanvas/Button - LightToggleButton"
wait 21.5
screenshot BedRoomCoin.png
tap StarJar
wait 1.6
screenshot BedRoomStar.png
SCRIPT

. "$(dirname "$0")/lib/checks.sh"
window_run props.cubby 1280x1024x24 240


# The main room: the car has left its place on the rug and the blocks are up in the air.
expect "main room: the car drives off" "$(diffmean MainRoom.png MainRoomToys.png 70x50+415+685)" ">" 0.08
expect "main room: the blocks somersault above their place" \
    "$(diffmean MainRoom.png MainRoomToys.png 70x40+40+620)" ">" 0.05

# The playground at rest: the egg hangs under the bird's feet at the right, clear of Cubby.
expect "playground: the egg hangs under the bird" "$(share PlayGround.png 16x16+473+414 '#faf4e6')" ">" 0.4
expect "playground: the bird flies off from where it hovered" \
    "$(diffmean PlayGround.png PlayGroundEgg.png 50x50+445+340)" ">" 0.1
expect "playground: nothing by Cubby's ear" "$(diffmean PlayGround.png PlayGroundHit.png 40x40+150+420)" "<" 0.03
# The egg comes down on his head, and he flinches.
expect "playground: the egg over Cubby's head" "$(diffmean PlayGround.png PlayGroundEgg.png 80x60+290+330)" ">" 0.05
expect "playground: Cubby flinches" "$(diffmean PlayGround.png PlayGroundHit.png 120x120+210+380)" ">" 0.08
expect "playground: the kite swoops" "$(diffmean PlayGround.png PlayGroundKite.png 120x160+320+150)" ">" 0.05

# The bedroom: the bunny up in its hop, the coin over the bed, the star on the wall.
expect "bedroom: the bunny hops" "$(diffmean BedRoom.png BedRoomBunny.png 60x60+453+690)" ">" 0.05
expect "bedroom: the bonus coin is shown" "$(share BedRoomCoin.png 60x60+240+280 '#ffc93c')" ">" 0.2
expect "bedroom: the jar has gone from the sill" "$(diffmean BedRoomCoin.png BedRoomStar.png 40x40+424+340)" ">" 0.05
expect "bedroom: the wishing star shines on the wall" "$(share BedRoomStar.png 24x24+396+250 '#ffd75a')" ">" 0.1

if (( failures > 0 )); then
    echo "$failures check(s) failed; the screenshots are in $out"
    exit 1
fi
echo "all prop checks passed; the screenshots are in $out"
