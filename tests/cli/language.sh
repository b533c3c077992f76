#!/bin/bash
# The language from the outside: --language for one run, the grown-ups' page's row that switches
# every text on the screen at once and keeps the choice for the next start, an unknown code that
# keeps English with one log line, and the code a person reads in a room's buy question.
# Usage: language.sh CUBBY SOURCE_DIR
set -u
cubby=$1
source "$(dirname "$0")/lib/common.sh"
has() {  # has WHAT LINE: the run printed LINE
    grep -qxF -- "$2" "$work/out" || fail "$1: no line \"$2\" in: $(cat "$work/out") $(cat "$work/err")"
}

page='store set Sound 1
store set MyCoins 100
scene MainRoom
frames 2
tap "EpicBasicButtonCanvas(Clone)/OtherButtons/Button - Settings"
frames 2'

# --- The page's row: every text switches at once, and the choice is kept ----------------------
run "$work/a" "$page
print text GrownUpsPage(Clone)/Card/Title
tap \"GrownUpsPage(Clone)/Card/Languages/Language - de\"
frames 2
print text GrownUpsPage(Clone)/Card/Title
print text \"GrownUpsPage(Clone)/Card/Button - Microphone/MicrophoneValue\"
print store Language" || fail "the page run failed: $(cat "$work/err")"
has "English before the switch" "text GrownUpsPage(Clone)/Card/Title=For grown-ups"
has "German at once" "text GrownUpsPage(Clone)/Card/Title=Für Eltern"
has "a value the code writes, too" "text \"GrownUpsPage(Clone)/Card/Button - Microphone/MicrophoneValue\"=an"
has "the choice stored" "store Language=de"
run "$work/a" "$page
print text GrownUpsPage(Clone)/Card/Title" || fail "the second start failed"
has "kept for the next start" "text GrownUpsPage(Clone)/Card/Title=Für Eltern"
run "$work/a" "$page
print text GrownUpsPage(Clone)/Card/Title" --language fr || fail "the --language run failed"
has "--language wins for its run" "text GrownUpsPage(Clone)/Card/Title=Pour les parents"

# --- An unknown code keeps English and says so once --------------------------------------------
run "$work/b" "$page
print text GrownUpsPage(Clone)/Card/Title" --language tlh || fail "the unknown-code run failed"
has "English kept" "text GrownUpsPage(Clone)/Card/Title=For grown-ups"
n=$(grep -c 'no string table for the language "tlh"' "$work/err")
[[ $n == 1 ]] || fail "one log line for the unknown code, got $n: $(cat "$work/err")"

# --- A question built from parts, in the language's own order ----------------------------------
run "$work/c" 'store set Sound 1
store set MyCoins 100
scene MainRoom
frames 2
tap "EpicBasicButtonCanvas(Clone)/RoomButtons/Button - Gym"
frames 2
print text "PopupCanvas(Clone)/PopupPanel/Label"' --language es || fail "the buy run failed"
has "the gym's question in Spanish" \
    "text PopupCanvas(Clone)/PopupPanel/Label=¿Quieres comprar el gimnasio por 1000 monedas?"

[[ $failures == 0 ]] || { echo "$failures language check(s) failed"; exit 1; }
echo "language checks passed"
