#!/usr/bin/env bash
# The chime is heard through a real sound server, from its sample cache, and a
# missing sound file falls back to the beep without failing.
set -euo pipefail
probe=$1
wav=$2
source "$(dirname "$0")/session.sh"
start_pulse
export QT_QPA_PLATFORM=offscreen

start_recording "$session_dir/chime.raw"
"$probe" "$wav" 2>"$session_dir/probe.log"
stop_recording
peak=$(peak_of "$session_dir/chime.raw")
echo "chime peak amplitude: $peak"
awk -v p="$peak" 'BEGIN { exit !(p > 0.1) }' || fail "the chime was not heard (peak $peak)"
# Played from the server's sample cache, not streamed from the program.
pactl list samples short | grep -q "mirelka-chime" || fail "the chime is not in the server's sample cache"

start_recording "$session_dir/silence.raw"
"$probe" "$session_dir/no-such.wav" 2>"$session_dir/missing.log" || fail "a missing chime stopped the program"
stop_recording
grep -q "the system beep stands in" "$session_dir/missing.log" || fail "a missing chime was not reported"
[[ $(grep -c "stands in" "$session_dir/missing.log") -eq 1 ]] || fail "reported more than once"
peak=$(peak_of "$session_dir/silence.raw")
awk -v p="$peak" 'BEGIN { exit !(p < 0.01) }' || fail "something played without a chime file (peak $peak)"
echo "chime heard; missing file falls back"
