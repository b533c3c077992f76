# The region checks the window tests share. Source it after setting `work`, the folder that holds
# the screenshots; `failures` counts the checks that failed. SHARE_FUZZ (default 12%) is how near
# a pixel must be to count as the colour asked for by `share`.

failures=0

stat() {  # file WxH+X+Y fx-expression -> its value over the region
    convert "$work/$1" -crop "$2" +repage -format "%[fx:$3]" info:
}
share() {  # file WxH+X+Y colour -> the share of the region near that colour
    convert "$work/$1" -crop "$2" +repage -fuzz "${SHARE_FUZZ:-12%}" -fill black +opaque "$3" \
        -fill white -opaque "$3" -format '%[fx:mean]' info:
}
diffr() {  # file file -> the RMS difference of the two screenshots (0..1)
    compare -metric RMSE "$work/$1" "$work/$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}
diffmean() {  # file file WxH+X+Y -> mean difference of the two over the region
    convert "$work/$1" "$work/$2" -crop "$3" +repage -compose difference -composite \
        -format "%[fx:mean]" info:
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; }
expect() {  # what value op limit
    if awk -v v="$2" -v l="$4" -v op="$3" 'BEGIN { exit !((op == ">" && v > l) || (op == "<" && v < l)) }'; then
        echo "ok: $1 ($2)"
    else
        echo "FAIL: $1: $2, expected $3 $4"
        failures=$((failures + 1))
    fi
}

window_run() {  # SCRIPT SCREEN SECONDS: the game in a window of its own Xvfb screen on $work/SCRIPT
    # (data in $work/data, leaks not reported: the X and GL libraries keep theirs); a failed run
    # ends the test. The screenshots are copied to $out for a person to look at.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
    export SDL_AUDIODRIVER=dummy
    (cd "$work" && timeout "$3" xvfb-run -a -s "-screen 0 $2" \
        "$cubby" --data-dir "$work/data" --script "$1") || { echo "FAIL: the window run failed"; exit 1; }
    cp "$work"/*.png "$out"/
}
