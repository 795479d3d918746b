#!/usr/bin/env bash
# The chime through a real sound server: heard once for each play, from the
# server's sample cache, a new play cutting the last one short, back at the
# first play after the server has restarted, its length known, and cut off
# when the program ends.
set -euo pipefail
probe=$1
wav=$2
source "$(dirname "$0")/session.sh"
start_pulse
export QT_QPA_PLATFORM=offscreen

# The probe plays once for each line written to it.
mkfifo "$session_dir/plays"
"$probe" "$wav" <"$session_dir/plays" >"$session_dir/probe.out" 2>"$session_dir/probe.log" &
probe_pid=$!
session_pids+=("$probe_pid")
exec 4>"$session_dir/plays"
play() { echo >&4; }
heard() { # recording, expected number of chimes
  local peak count
  peak=$(peak_of "$1")
  count=$(onsets_of "$1")
  echo "  peak amplitude $peak, $count chime(s)"
  [[ $count -eq $2 ]] || fail "heard $count chime(s), expected $2"
}

echo "two plays, two chimes, from the server's sample cache"
start_recording "$session_dir/two.raw"
play; sleep 1.2; play; sleep 1.2
stop_recording
heard "$session_dir/two.raw" 2
pactl list samples short | grep -q "mirelka-chime" || fail "the chime is not in the server's sample cache"

echo "a play while the chime sounds starts it over, from the cache"
play; sleep 0.1; play; sleep 0.1
inputs=$(pactl list sink-inputs short | wc -l)
[[ $inputs -eq 1 ]] || fail "$inputs sounds at once"
# The server plays a cached sample itself; a stream from the program would show its protocol as the driver.
pactl list sink-inputs | grep -q "Driver: .*play-memblockq" || fail "the chime was streamed, not played from the cache"
sleep 1

echo "the server restarts: the next play is heard"
kill "$(cat "$XDG_RUNTIME_DIR/pulse/pid")"
gone() { ! pactl info >/dev/null 2>&1; }
wait_for 5 gone || fail "the sound server did not end"
start_pulse
start_recording "$session_dir/restarted.raw"
play; sleep 1.2
stop_recording
heard "$session_dir/restarted.raw" 1

echo seconds >&4
exec 4>&-
ended() { ! kill -0 "$probe_pid" 2>/dev/null; }
wait_for 5 ended || fail "the probe did not end"
wait "$probe_pid" || fail "the probe ended with status $?"
if grep -q . "$session_dir/probe.log"; then cat "$session_dir/probe.log" >&2; fail "the probe complained"; fi
grep -qx "seconds 0.700" "$session_dir/probe.out" || fail "the chime's length: $(cat "$session_dir/probe.out")"

echo "the program ends while a long chime sounds: the chime ends with it"
sox -n -r 22050 -b 16 -c 1 "$session_dir/long.wav" synth 4 sine 440 vol 0.5
start_recording "$session_dir/long.raw"
# The probe ends 1.5 s after its play; the chime would ring for 4.
echo | "$probe" "$session_dir/long.wav" 2>"$session_dir/long.log"
sleep 3
stop_recording
heard_for=$(sox -t raw -r 22050 -e signed -b 16 -c 1 "$session_dir/long.raw" -n stat 2>&1 |
  awk '/^Length/ { print $3 }')
rms_after=$(sox -t raw -r 22050 -e signed -b 16 -c 1 "$session_dir/long.raw" -n trim 2.5 stat 2>&1 |
  awk '/^Maximum amplitude/ { print $3 }')
echo "  recorded ${heard_for} s, peak after 2.5 s: $rms_after"
awk -v p="$(peak_of "$session_dir/long.raw")" 'BEGIN { exit !(p > 0.1) }' || fail "the long chime was not heard"
awk -v p="$rms_after" 'BEGIN { exit !(p < 0.01) }' || fail "the chime went on after the program ended"
echo "chime heard, cached, restarted and back, and cut off at the end"
