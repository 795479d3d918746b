#!/usr/bin/env bash
# A sound server 20 ms away each way, as over a classroom's network: ticks
# posted far faster than they can be played leave no backlog. The thread
# that posts them never waits, the chime asked for after them sounds at once,
# and no tick follows it. After the server restarts, the first chime sounds.
set -euo pipefail
probe=$1
wav=$2
data=$(dirname "$wav")
source "$(dirname "$0")/session.sh"
start_pulse
export QT_QPA_PLATFORM=offscreen
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
pactl load-module module-native-protocol-tcp auth-anonymous=1 listen=127.0.0.1 port="$port" >/dev/null
coproc proxy { exec python3 "$(dirname "$0")/delay_proxy.py" "$port" 20; }
session_pids+=("$proxy_PID")
read -r -u "${proxy[0]}" proxy_port || fail "the proxy did not start"

# A probe whose server is the proxy on port $1, taking commands on fd 4 and
# answering in $out, its complaints in $log.
start_probe() {
  rm -f "$session_dir/commands"
  mkfifo "$session_dir/commands"
  out=$session_dir/$2.out log=$session_dir/$2.log
  PULSE_SERVER=tcp:127.0.0.1:$1 CANBERRA_DRIVER=pulse "$probe" "$wav" <"$session_dir/commands" >"$out" 2>"$log" &
  probe_pid=$!
  session_pids+=("$probe_pid")
  exec 4>"$session_dir/commands"
}
end_probe() {
  exec 4>&-
  wait "$probe_pid" || fail "the probe ended with status $?"
  if grep -q . "$log"; then cat "$log" >&2; fail "the probe complained"; fi
}
ready() { echo ticks >&4; sleep 0.5; [[ $(tail -n 1 "$out") == "ticks yes" ]]; }
# The answers come in order, one a line; waits up to $1 s for line $2.
answer() {
  has_line() { [[ $(wc -l <"$out") -ge $1 ]]; }
  wait_for "$1" has_line "$2" || fail "the probe did not answer within $1 s: $(cat "$out")"
  sed -n "$2p" "$out"
}

start_probe "$proxy_port" probe
wait_for 10 ready || fail "the ticks were not ready through the distant server"
lines=$(wc -l <"$out")

echo "1,500 ticks in 3 s, then a chime"
# A listener keeps the null sink playing in small blocks, so that a sound's
# input goes when the sound ends rather than at the end of a 2-s block.
start_recording "$session_dir/heard.raw"
echo stall >&4
answer 2 $((lines + 1)) >/dev/null
for round in $(seq 15); do
  for step in $(seq 100); do echo "tick $((step % 12 + 1))"; done >&4
  sleep 0.2
done
echo >&4
echo stall >&4
said=$(answer 1 $((lines + 2)))
echo "  the probe's thread, longest unanswered, longest and median post: $said (ms)"
read -r _ stall _ _ _ median <<<"$said"
# A thread that waited on the server for its posts would take a 40-ms round
# trip a tick, and go unanswered for seconds over a burst of a hundred; the
# median post and a bound under 300 ms keep a busy machine's scheduling
# (seen up to 68 ms, posts of a few microseconds) well clear of that.
awk -v s="$stall" -v m="$median" 'BEGIN { exit !(s < 200 && m < 10) }' || fail "the probe's thread waited: $said"
sleep 0.3
pactl list sink-inputs >"$session_dir/inputs"
grep -q "mirelka-chime" "$session_dir/inputs" || fail "the chime did not sound at once after the ticks"
sleep 1
pactl list sink-inputs >"$session_dir/inputs"
grep -q "mirelka-tick" "$session_dir/inputs" && fail "ticks were still playing a second after the last was posted"
stop_recording
[[ $(onsets_of "$session_dir/heard.raw") -ge 1 ]] || fail "nothing was heard"
end_probe
echo "no backlog"

echo "the server restarts 40 ms away: the first chime after it is heard whole, and nothing is said"
# The new connection takes five round trips, 400 ms, before the chime can
# start: more than its deadline, although the server answers every step.
python3 "$(dirname "$0")/delay_proxy.py" "$port" 40 >"$session_dir/far.port" &
session_pids+=("$!")
listens() { [[ -s $session_dir/far.port ]]; }
wait_for 10 listens || fail "the second proxy did not start"
far_port=$(head -n 1 "$session_dir/far.port")
start_probe "$far_port" far
wait_for 20 ready || fail "the ticks were not ready through the second proxy"
echo >&4
chimed() { pactl list sink-inputs | grep -q "mirelka-chime"; }
wait_for 10 chimed || fail "the chime did not sound before the restart"
kill "$(cat "$XDG_RUNTIME_DIR/pulse/pid")"
gone() { ! pactl info >/dev/null 2>&1; }
wait_for 5 gone || fail "the sound server did not end"
start_pulse
pactl load-module module-native-protocol-tcp auth-anonymous=1 listen=127.0.0.1 port="$port" >/dev/null
start_recording "$session_dir/restarted.raw"
echo >&4
sleep 1.5
stop_recording
end_probe
# A chime dropped as late is cut off a round trip after it starts.
loud=$(python3 - "$session_dir/restarted.raw" <<'PY'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
window = 220  # 10 ms at 22,050 Hz
print(sum(max(map(abs, samples[i:i + window]), default=0) > 3277 for i in range(0, len(samples), window)) * 10)
PY
)
echo "  heard for $loud ms"
[[ $loud -ge 300 ]] || fail "the chime after the restart was cut off after $loud ms"
