#!/usr/bin/env bash
# The program keeps working when what it reads or talks to is missing or broken:
# no sound server, a chime file that is missing, empty, not a sound, a pipe, a
# device, far too large or far too long, in seven channels, ticks that cannot
# sound (with no server too), a chime file changed since the server cached it, no beep on the
# platform, a sound server without a sink,
# a broken password setting, a home and configuration folder that cannot be written. Each fault is reported once on standard error;
# none crashes, hangs or traces the curve.
set -euo pipefail
program=$1
probe=$2
wav=$3
source "$(dirname "$0")/session.sh"
# The probe runs on X11, whose beep stands in; the window's faults come last.
require_display
start_xvfb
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
    long) sox -n -r 8000 -b 8 -c 1 "$2" synth 520 sine 440 ;;  # under the size limit, but no chime
  esac
}
start_pulse
start_recording "$session_dir/broken.raw"
for name in no-server missing empty text not-really-riff fifo device huge long; do
  chime=$session_dir/ding-$name.wav
  make_chime "$name" "$chime"
  server=()
  # The sound library would fall back to ALSA, which a desktop may have: only the server is tried.
  [[ $name == no-server ]] && server=(env PULSE_SERVER="unix:$session_dir/no-server" CANBERRA_DRIVER=pulse)
  echo "chime: $name"
  # A run takes under 2 s; a machine busy with the sanitizer suite has been seen to need more than 10.
  printf '\n\n' | QT_QPA_PLATFORM=xcb timeout 30 "${server[@]}" "$probe" "$chime" 2>"$session_dir/$name.log" ||
    { status=$?; cat "$session_dir/$name.log" >&2; fail "the probe failed or hung on the $name chime (status $status)"; }
  once "$session_dir/$name.log" "the system beep stands in"
  sed 's/^/  /' "$session_dir/$name.log"
done
stop_recording
[[ $(onsets_of "$session_dir/broken.raw") -eq 0 ]] || fail "a broken chime was heard"

echo "chime: seven channels, while a recorder listens: it plays or beeps, and the probe ends"
sox -n -r 44100 -b 16 -c 7 "$session_dir/ding-seven.wav" synth 0.5 sine 440
start_recording "$session_dir/seven.raw"
printf '\n\n' | QT_QPA_PLATFORM=xcb timeout 10 "$probe" "$session_dir/ding-seven.wav" 2>"$session_dir/seven.log" ||
  fail "the probe failed or hung on a seven-channel chime"
stop_recording
[[ $(onsets_of "$session_dir/seven.raw") -gt 0 ]] || once "$session_dir/seven.log" "the system beep stands in"

# The tone is offered only when every tick is ready to sound; a broken tick is said once.
echo "ticks: the tone is offered only when every tick can sound"
data=$(dirname "$wav")
for name in good text seven-channels missing no-server; do
  folder=$session_dir/ticks-$name
  mkdir "$folder"
  cp "$wav" "$data"/tick-*.wav "$folder/"
  case $name in
    text) echo "not a sound" >"$folder/tick-07.wav" ;;
    seven-channels) for tick in "$folder"/tick-*.wav; do sox -n -r 22050 -b 16 -c 7 "$tick" synth 0.04 sine 880; done ;;
    missing) rm "$folder/tick-12.wav" ;;
  esac
  expected=no
  [[ $name == good ]] && expected=yes
  # The answer is the sound thread's, given once it has tried the ticks: asked
  # until it offers the tone or says why not (a busy machine's thread has been
  # seen to need 2.6 s to get there).
  commands=$session_dir/ticks-$name.in replies=$session_dir/ticks-$name.out
  mkfifo "$commands"
  server=()
  [[ $name == no-server ]] && server=(env PULSE_SERVER="unix:$session_dir/no-server" CANBERRA_DRIVER=pulse)
  QT_QPA_PLATFORM=xcb timeout 30 "${server[@]}" "$probe" "$folder/$(basename "$wav")" <"$commands" >"$replies" \
    2>"$session_dir/ticks-$name.log" &
  asking=$!
  exec 5>"$commands"
  replied() { [[ $(wc -l <"$replies") -ge $1 ]]; }
  settled() {
    asked=$((asked + 1))
    echo ticks >&5
    wait_for 10 replied "$asked" || fail "the probe did not answer on $name ticks"
    [[ $(tail -n 1 "$replies") == "ticks yes" ]] || grep -q "the closeness tone cannot sound" "$session_dir/ticks-$name.log"
  }
  asked=0
  wait_for 20 settled || fail "$name ticks: the sound thread never said whether they can sound"
  echo "tick 7" >&5
  exec 5>&-
  wait "$asking" || fail "the probe failed or hung on $name ticks"
  answer=$(tail -n 1 "$replies")
  echo "  $name: $answer"
  [[ $answer == "ticks $expected" ]] || fail "$name ticks: $answer, expected ticks $expected"
  if [[ $expected == no ]]; then
    once "$session_dir/ticks-$name.log" "the closeness tone cannot sound"
    sed 's/^/    /' "$session_dir/ticks-$name.log"
  elif grep -q . "$session_dir/ticks-$name.log"; then
    cat "$session_dir/ticks-$name.log" >&2
    fail "good ticks were complained of"
  fi
done

echo "chime: a file changed since the server cached it is never played from the old copy"
changed=$session_dir/changed/ding.wav
mkdir -p "$(dirname "$changed")"
cp "$wav" "$changed"
printf '\n' | QT_QPA_PLATFORM=xcb timeout 10 "$probe" "$changed" 2>/dev/null || fail "the probe failed on the chime"
echo "RIFF not really" >"$changed"
start_recording "$session_dir/changed-broken.raw"
printf '\n\n' | QT_QPA_PLATFORM=xcb timeout 10 "$probe" "$changed" 2>"$session_dir/changed-broken.log" ||
  fail "the probe failed or hung on the broken chime"
stop_recording
[[ $(onsets_of "$session_dir/changed-broken.raw") -eq 0 ]] || fail "the old chime was played for a broken one"
once "$session_dir/changed-broken.log" "the system beep stands in"
echo "  and changed while the program runs, as an upgrade would"
cp "$wav" "$changed"
mkfifo "$session_dir/plays"
QT_QPA_PLATFORM=xcb timeout 10 "$probe" "$changed" <"$session_dir/plays" 2>/dev/null &
changing=$!
exec 4>"$session_dir/plays"
echo >&4
sleep 1
sox "$wav" "$session_dir/silent.wav" vol 0  # the same format and length, and nothing to hear
mv "$session_dir/silent.wav" "$changed"
start_recording "$session_dir/changed-running.raw"
echo >&4
sleep 1
stop_recording
exec 4>&-
wait "$changing" || fail "the probe failed or hung on a changed chime"
[[ $(onsets_of "$session_dir/changed-running.raw") -eq 0 ]] || fail "the old chime was played for a changed one"

# A platform without a beep (as Wayland, and the offscreen platform): the
# sound theme's bell stands in, and the program says which did.
echo "no platform beep: the sound theme's bell stands in, or nothing does"
echo "not a sound" >"$session_dir/ding-text.wav"
start_recording "$session_dir/bell.raw"
printf '\n\n' | QT_QPA_PLATFORM=offscreen timeout 10 "$probe" "$session_dir/ding-text.wav" 2>"$session_dir/bell.log" ||
  fail "the probe failed or hung without a platform beep"
stop_recording
once "$session_dir/bell.log" "the sound theme's bell stands in"
[[ $(onsets_of "$session_dir/bell.raw") -ge 1 ]] || fail "no bell was heard"
printf '\n\n' | QT_QPA_PLATFORM=offscreen PULSE_SERVER="unix:$session_dir/no-server" CANBERRA_DRIVER=pulse timeout 10 \
  "$probe" "$wav" 2>"$session_dir/no-bell.log" || fail "the probe failed or hung without a beep or a server"
once "$session_dir/no-bell.log" "nothing stands in for it"
sed 's/^/  /' "$session_dir/bell.log" "$session_dir/no-bell.log"

echo "chime: a sound server without a sink to play on"
pactl unload-module module-null-sink
printf '\n\n' | QT_QPA_PLATFORM=xcb timeout 10 "$probe" "$wav" 2>"$session_dir/no-sink.log" ||
  fail "the probe failed or hung without a sink"
once "$session_dir/no-sink.log" "the system beep stands in"
sed 's/^/  /' "$session_dir/no-sink.log"

echo "the whole program with a broken chime, a broken setting and no writable home"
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
