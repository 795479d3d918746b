#!/usr/bin/env bash
# The program keeps working when what it reads or talks to is missing or broken:
# no sound server, a chime file that is missing, empty, not a sound, a pipe, a
# device or far too large, in seven channels, a sound server without a sink,
# a broken password setting, a home and configuration folder that cannot be written. Each fault is reported once on standard error;
# none crashes, hangs or traces the curve.
set -euo pipefail
program=$1
probe=$2
wav=$3
source "$(dirname "$0")/session.sh"
# The window's faults come last; they need a display, so that is checked first.
require_display
once() { # file text
  [[ $(grep -c -F "$2" "$1") -eq 1 ]] || { cat "$1" >&2; fail "expected \"$2\" once in $(basename "$1")"; }
}

# Each broken chime is played twice by the probe: the beep stands in, the
# reason is said once, nothing is heard and nothing hangs.
make_chime() { # case file
  case $1 in
    no-server) cp "$wav" "$2" ;;  # a good chime, and the sound server out of reach
    missing) ;;
    empty) : >"$2" ;;
    text) echo "not a sound" >"$2" ;;
    not-really-riff) echo "RIFF not really" >"$2" ;;
    fifo) mkfifo "$2" ;;
    device) ln -s /dev/zero "$2" ;;
    huge) truncate -s 64M "$2" ;;
  esac
}
start_pulse
start_recording "$session_dir/broken.raw"
for name in no-server missing empty text not-really-riff fifo device huge; do
  chime=$session_dir/ding-$name.wav
  make_chime "$name" "$chime"
  server=()
  # The sound library would fall back to ALSA, which a desktop may have: only the server is tried.
  [[ $name == no-server ]] && server=(env PULSE_SERVER="unix:$session_dir/no-server" CANBERRA_DRIVER=pulse)
  echo "chime: $name"
  printf '\n\n' | QT_QPA_PLATFORM=offscreen timeout 10 "${server[@]}" "$probe" "$chime" 2>"$session_dir/$name.log" ||
    fail "the probe failed or hung on the $name chime"
  once "$session_dir/$name.log" "the system beep stands in"
  sed 's/^/  /' "$session_dir/$name.log"
done
stop_recording
[[ $(onsets_of "$session_dir/broken.raw") -eq 0 ]] || fail "a broken chime was heard"

echo "chime: seven channels, while a recorder listens: it plays or beeps, and the probe ends"
sox -n -r 44100 -b 16 -c 7 "$session_dir/ding-seven.wav" synth 0.5 sine 440
start_recording "$session_dir/seven.raw"
printf '\n\n' | QT_QPA_PLATFORM=offscreen timeout 10 "$probe" "$session_dir/ding-seven.wav" 2>"$session_dir/seven.log" ||
  fail "the probe failed or hung on a seven-channel chime"
stop_recording
[[ $(onsets_of "$session_dir/seven.raw") -gt 0 ]] || once "$session_dir/seven.log" "the system beep stands in"

echo "chime: a sound server without a sink to play on"
pactl unload-module module-null-sink
printf '\n\n' | QT_QPA_PLATFORM=offscreen timeout 10 "$probe" "$wav" 2>"$session_dir/no-sink.log" ||
  fail "the probe failed or hung without a sink"
once "$session_dir/no-sink.log" "the system beep stands in"
sed 's/^/  /' "$session_dir/no-sink.log"

echo "the whole program with a broken chime, a broken setting and no writable home"
start_xvfb
copy_program "$program"
echo "RIFF not really" >"$app/share/mirelka/ding.wav"
echo "showGraphPassword = 6.28" >"$app/share/mirelka/show-graph-password"
start_program env PULSE_SERVER="unix:$session_dir/no-server" CANBERRA_DRIVER=pulse HOME=/dev/null/home XDG_CONFIG_HOME=/dev/null/config XDG_CACHE_HOME=/dev/null/cache \
  "$app/bin/mirelka"
wait_for_window
shot=$session_dir/shot.ppm

for round in 1 2; do
  xdotool mousemove --window "$window" $(graph_pixel 0.6 -0.8 2)  # on the unit circle
  sleep 0.3
  xdotool mousemove --window "$window" $(graph_pixel 1.5 1.5 2)  # off it
  sleep 0.3
done
for round in 1 2; do expect_setting_notice; done
sleep 0.3
screenshot "$window" "$shot"
[[ $(count_colour "$shot" "0,0,250" "$graph_area") -eq 0 ]] || fail "a broken setting traced the curve"
kill -0 "$pid" 2>/dev/null || fail "the program died"
once "$session_dir/mirelka.log" "the system beep stands in"
once "$session_dir/mirelka.log" "is not an Argon2id digest"
end_with_exit_button
echo "every fault answered; the program said:"
grep -v "^QStandardPaths" "$session_dir/mirelka.log" || true
