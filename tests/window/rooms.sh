#!/usr/bin/env bash
# Opens each room of the house in a real window under Xvfb, takes a screenshot once its opening
# fade is over, and checks by pixel that the room, its interface and the pet were drawn: the
# coin counter's plate, the back button, the room button bar, a pop-up card, and a bedroom that
# really gets darker when its light goes off. The screenshots are kept in <build-dir>/rooms/ to
# be looked at. Usage: bash rooms.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/rooms"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cat > "$work/rooms.cubby" <<'SCRIPT'
store clear
store set MyCoins 250
scene MainRoom
wait 2
screenshot MainRoom.png
tap "EpicBasicButtonCanvas(Clone)/RoomButtons/Button - Playground"
wait 0.3
screenshot Popup.png
tap "PopupCanvas(Clone)/PopupPanel/OkCancelGroup/Button - Cancel"
scene BathRoom
wait 2
screenshot BathRoom.png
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
screenshot BedRoomDark.png
SCRIPT

# The GL drivers Xvfb loads leave allocations behind at exit that are theirs, not ours.
. "$(dirname "$0")/lib/checks.sh"
window_run rooms.cubby 1280x1024x24 180


for room in MainRoom BathRoom Gym PlayGround BedRoom; do
    size=$(identify -format '%wx%h' "$work/$room.png")
    [[ $size == 540x960 ]] || { echo "FAIL: $room is $size, expected 540x960"; failures=$((failures + 1)); }
    expect "$room: the room is drawn, not a flat screen" "$(stat $room.png 540x960+0+0 standard_deviation)" ">" 0.12
    expect "$room: the fade is over (not dark)" "$(stat $room.png 540x960+0+0 mean)" ">" 0.45
    # The coin counter's cream plate right of its coin, where the number stands.
    expect "$room: coin counter plate" "$(stat $room.png 16x16+368+32 mean)" ">" 0.8
    # Round buttons have a thick dark outline: the back button's ring and the room bar's.
    expect "$room: back button outline" "$(stat $room.png 6x40+14+38 minima)" "<" 0.4
    expect "$room: room buttons' outlines" "$(stat $room.png 540x8+0+904 minima)" "<" 0.4
    # The pet (honey fur) stands in the middle of every room but the bedroom.
    if [[ $room != BedRoom ]]; then
        expect "$room: the pet's honey fur in the middle" \
            "$(convert "$work/$room.png" -crop 120x160+210+300 +repage -fuzz 12% -fill black +opaque '#f5b942' -fill white -opaque '#f5b942' -format '%[fx:mean]' info:)" ">" 0.03
    fi
done
expect "free-coins scene: its panel" "$(stat FreeCoinsScene.png 300x60+120+400 mean)" ">" 0.8
expect "pop-up: the card is shown" "$(stat Popup.png 300x24+120+536 mean)" ">" 0.85
expect "pop-up: its text is drawn" "$(stat Popup.png 400x120+70+320 minima)" "<" 0.4
lit=$(stat BedRoom.png 540x500+0+330 mean)
dark=$(stat BedRoomDark.png 540x500+0+330 mean)
expect "bedroom: the room gets darker with the light off" "$(awk -v a="$dark" -v b="$lit" 'BEGIN { print a / b }')" "<" 0.8
expect "bedroom: the energy bar shows in the dark" "$(stat BedRoomDark.png 200x30+180+135 standard_deviation)" ">" 0.1

if (( failures > 0 )); then
    echo "$failures check(s) failed; the screenshots are in $out"
    exit 1
fi
echo "all room checks passed; the screenshots are in $out"
