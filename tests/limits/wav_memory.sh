#!/usr/bin/env bash
# WAV files of 2 GiB (sparse: a few KB on disk) handed to the microphone and the sound loader
# under a 3 GB address-space limit: each ends with a refusal or a working microphone, in under
# 1.5 GB, and never with an abort.
#   wav_memory.sh PROBE
set -euo pipefail
probe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 24 & 255)))"; }
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
# header FILE BITS DATA_BYTES: a canonical mono PCM header at 44100 Hz
header() {
    local bits=$2 data=$3 block=$(($2 / 8))
    { printf 'RIFF'; le32 $((36 + data)); printf 'WAVEfmt '; le32 16; le16 1; le16 1
      le32 44100; le32 $((44100 * block)); le16 $block; le16 $bits; printf 'data'; le32 $data
    } >"$1"
}
two_gib=$((2 * 1024 * 1024 * 1024))
printf 'RIFF\xf8\xff\xff\x7fWAVE' >"$dir/zeros.wav"
truncate -s $two_gib "$dir/zeros.wav"
header "$dir/pcm8.wav" 8 $((two_gib - 44))
truncate -s $two_gib "$dir/pcm8.wav"
header "$dir/pcm16.wav" 16 $((two_gib - 44))
truncate -s $two_gib "$dir/pcm16.wav"

failed=0
for f in zeros pcm8 pcm16; do
    echo "== $f.wav ($(stat -c %s "$dir/$f.wav") bytes, $(du -k "$dir/$f.wav" | cut -f1) KB on disk)"
    if ! (ulimit -v $((3 * 1024 * 1024)); timeout 60 "$probe" "$dir/$f.wav" 1536); then
        echo "FAILED: $f.wav (an abort, a time-out or 1.5 GB passed)"
        failed=1
    fi
done
# The limits say what they are.
(ulimit -v $((3 * 1024 * 1024)); "$probe" "$dir/zeros.wav" 1536) | grep -q "first 64 KB" ||
    { echo "FAILED: the header refusal does not name its 64 KB limit"; failed=1; }
(ulimit -v $((3 * 1024 * 1024)); "$probe" "$dir/pcm16.wav" 1536) | grep -q "at most 33554432 samples" ||
    { echo "FAILED: the sound refusal does not name its limit"; failed=1; }
exit $failed
