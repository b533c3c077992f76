#!/usr/bin/env bash
# The gym and the playground in a real window under Xvfb: Cubby walking on the treadmill, the
# run button filling with gold at the second speed, and Cubby up in the air over the trampoline
# in a jump series, then back on the grass with the trampoline gone once the series is over.
# The screenshots are kept in <build-dir>/gym/ to be looked at. Usage: bash gym.sh <cubby> <build-dir>
set -u
cubby=$1
out="${2:-.}/gym"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cat > "$work/gym.cubby" <<'SCRIPT'
store clear
store set MyCoins 250
store set Gym 1
store set PlayGround 1
scene Gym
wait 2
screenshot Gym.png
tap "RoomSpecificButtons/Button - Walk"
wait 1.6
expect anim //Rig = Walk
screenshot GymWalk.png
tap "RoomSpecificButtons/Button - Run"
wait 0.3
tap "RoomSpecificButtons/Button - Run"
wait 0.3
expect field @AnimationHandler AnimationHandler.runSpeed = 1.3
screenshot GymRun.png
scene PlayGround
wait 2
screenshot PlayGround.png
tap "RoomSpecificButtons/Button - Jump"
wait 0.72
expect field @AnimationHandler AnimationHandler.trampolineActive = true
screenshot PlayGroundAir.png
wait 9
expect field @AnimationHandler AnimationHandler.trampolineActive = false
expect anim //Rig = Idle
screenshot PlayGroundAfter.png
SCRIPT

. "$(dirname "$0")/lib/checks.sh"
window_run gym.cubby 1280x1024x24 180

honey='#f5b942'

# The treadmill's dark belt shows beside Cubby's feet while he walks, not while he rests.
expect "gym: the belt is under Cubby while he walks" \
    "$(ratio "$(stat GymWalk.png 40x20+152+636 mean)" "$(stat Gym.png 40x20+152+636 mean)")" "<" 0.8
# At the second speed the lower half of the run button is gold (more green than the red shoe).
expect "gym: the run button fills with gold" \
    "$(stat GymRun.png 50x20+33+575 mean.g)" ">" "$(stat Gym.png 50x20+33+575 'mean.g + 0.1')"

# Up in the air: his feet have left the grass, his body is where his head was, and the
# trampoline's blue frame is under him.
expect "playground: the feet have left the ground" "$(share PlayGroundAir.png 60x20+242+665 "$honey")" "<" 0.05
expect "playground: at rest the feet stand there" "$(share PlayGround.png 60x20+242+665 "$honey")" ">" 0.2
expect "playground: Cubby is up in the air" "$(share PlayGroundAir.png 60x30+242+300 "$honey")" ">" 0.08
expect "playground: the trampoline is under him" "$(SHARE_FUZZ=15% share PlayGroundAir.png 40x30+175+680 '#4a9bd8')" ">" 0.1
# After five falls the trampoline is gone and he stands on the grass again.
expect "playground: the trampoline is put away" "$(SHARE_FUZZ=15% share PlayGroundAfter.png 40x30+175+680 '#4a9bd8')" "<" 0.02
expect "playground: back on his feet on the grass" "$(share PlayGroundAfter.png 60x20+242+665 "$honey")" ">" 0.2

if (( failures > 0 )); then
    echo "$failures check(s) failed; the screenshots are in $out"
    exit 1
fi
echo "all gym checks passed; the screenshots are in $out"
