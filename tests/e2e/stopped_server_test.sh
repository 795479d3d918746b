#!/usr/bin/env bash
# The window keeps answering while its sound server is stopped (SIGSTOP): for
# 10 s its moves and keys, with the closeness tone on and the chime asked for
# at every entry into the curve, each change the window within 200 ms; the
# stopped server is said once; the chime is heard again once the server goes
# on; and the program ends at once when asked while the server is stopped
# again with a chime waiting on it.
set -euo pipefail
program=$1
data=$2
source "$(dirname "$0")/session.sh"
require_display
require_sound
python3 -c 'import ctypes; ctypes.CDLL("libXdamage.so.1"); ctypes.CDLL("libXtst.so.6")' 2>/dev/null ||
  skip "the X damage and test libraries are not installed"
start_window_with_sounds "$program" "$data"
xdotool key t
sleep 0.3
point() { graph_pixel "$@" | tr ' ' ,; }
server=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
answers=$session_dir/answers

echo "the sound server stopped for 10 s: moves on and off the curve, and probe steps with the tone on"
kill -STOP "$server"
python3 "$(dirname "$0")/x_answers.py" "$window" 10 0.2 move:"$(point 0.6 -0.8 2)" move:"$(point 1.5 1.5 2)" \
  key:Right move:"$(point 0.8 0.6 2)" key:Left move:"$(point 0.3 0.2 2)" >"$answers"
kill -CONT "$server"
tail -n 1 "$answers"
grep -q " none$" "$answers" && fail "the window did not answer: $(grep -c " none$" "$answers") of $(($(wc -l <"$answers") - 1))"
# A window that waited on the server would wait its 300-ms deadline at least;
# the margin under that leaves room for a busy machine's scheduling.
awk '$2 > 200 { slow = 1; print "  " $0 } END { exit slow }' "$answers" || fail "answered later than 200 ms"
[[ $(grep -c "the sound server does not answer" "$session_dir/mirelka.log") -eq 1 ]] ||
  fail "the stopped server was not said once"

echo "the server goes on: the next entry into the curve is heard"
answers_again() { pactl info >/dev/null 2>&1; }
wait_for 5 answers_again || fail "the sound server did not go on"
xdotool mousemove --window "$window" $(graph_pixel 1.5 1.5 2)
sleep 0.5
start_recording "$session_dir/again.raw"
xdotool mousemove --window "$window" $(graph_pixel 0.6 -0.8 2)
sleep 1.2
stop_recording
[[ $(onsets_of "$session_dir/again.raw") -ge 1 ]] || fail "no chime after the server went on"

echo "stopped again, a chime waiting on it: the exit button ends the program at once"
xdotool mousemove --window "$window" $(graph_pixel 1.5 1.5 2)
sleep 0.3
kill -STOP "$server"
xdotool mousemove --window "$window" $(graph_pixel 0.6 -0.8 2)
sleep 0.1
end_with_exit_button
kill -CONT "$server"
echo "answered throughout; the program said:"
grep -v "^QStandardPaths" "$session_dir/mirelka.log" || true
