#!/usr/bin/env bash
# The program keeps working when what it reads or talks to is missing or broken:
# no sound server, a chime file that is empty or not a WAV, a broken password
# setting, a home and configuration folder that cannot be written. Each fault
# is reported once on standard error; none crashes, hangs or traces the curve.
set -euo pipefail
program=$1
probe=$2
wav=$3
source "$(dirname "$0")/session.sh"
# A runtime folder with no sound server in it.
export XDG_RUNTIME_DIR=$session_dir/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export PULSE_SERVER=unix:$session_dir/no-server

once() { # file text
  [[ $(grep -c -F "$2" "$1") -eq 1 ]] || { cat "$1" >&2; fail "expected \"$2\" once in $(basename "$1")"; }
}

echo "no sound server: the chime falls back to the beep"
QT_QPA_PLATFORM=offscreen "$probe" "$wav" 2>"$session_dir/no-server.log" || fail "the probe failed"
once "$session_dir/no-server.log" "the system beep stands in"

for broken in empty text; do
  echo "chime file $broken: falls back"
  case $broken in
    empty) : >"$session_dir/ding-$broken.wav" ;;
    text) echo "not a sound" >"$session_dir/ding-$broken.wav" ;;
  esac
  QT_QPA_PLATFORM=offscreen "$probe" "$session_dir/ding-$broken.wav" 2>"$session_dir/$broken.log" || fail "the probe failed"
  once "$session_dir/$broken.log" "the system beep stands in"
done

echo "the whole program with a broken chime, a broken setting and no writable home"
start_xvfb
copy_program "$program"
echo "RIFF not really" >"$app/share/mirelka/ding.wav"
echo "showGraphPassword = 6.28" >"$app/share/mirelka/show-graph-password"
start_program env HOME=/dev/null/home XDG_CONFIG_HOME=/dev/null/config XDG_CACHE_HOME=/dev/null/cache \
  "$app/bin/mirelka"
wait_for_window
shot=$session_dir/shot.ppm

for round in 1 2; do
  xdotool mousemove --window "$window" 283 146  # on the unit circle
  sleep 0.3
  xdotool mousemove --window "$window" 400 400  # off it
  sleep 0.3
done
for round in 1 2; do ask_password "6.28"; done
sleep 0.3
screenshot "$window" "$shot"
[[ $(count_colour "$shot" "0,0,250" "10,10,430,430") -eq 0 ]] || fail "a broken setting traced the curve"
kill -0 "$pid" 2>/dev/null || fail "the program died"
once "$session_dir/mirelka.log" "the system beep stands in"
once "$session_dir/mirelka.log" "is not an Argon2id digest"
end_with_exit_button
echo "every fault answered; the program said:"
grep -v "^QStandardPaths" "$session_dir/mirelka.log" || true
