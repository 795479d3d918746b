#!/usr/bin/env bash
# A real accessibility client (AT-SPI, through python3-pyatspi) finds the window,
# the keyboard moves the probe onto the unit circle, and the client reads the
# same values and on-curve state that the window shows, in the language of
# the desktop: ja (the C locale, the default) or en. Given a desktop locale
# and options too, the program runs under that locale with those options,
# and must speak the language named first.
# Usage: a11y_test.sh PROGRAM [ja|en [LOCALE OPTION...]]
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/session.sh"
speaks "${2:-ja}"
if [[ $# -gt 2 ]]; then desktop_lang=$3; fi
options=("${@:4}")
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
start_xvfb
start_pulse

start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_program "$program" "${options[@]}"
wait_for_window
xdotool windowfocus --sync "$window"
readable() { /usr/bin/python3 "$here/a11y_read.py" focus 2>/dev/null; }
wait_for 10 readable || fail "the graph cannot be reached through AT-SPI"

heard=$session_dir/heard.txt
/usr/bin/python3 "$here/a11y_read.py" listen >"$heard" &
session_pids+=("$!")
listening() { grep -q listening "$heard"; }
wait_for 5 listening || fail "the listener did not start"

# Each keyboard step of the probe is one focus change among the graph's
# children: one key at a time, each waits for its own.
focus_changes() { grep -c '^focus=' "$heard" || true; }
last_focus() { grep '^focus=' "$heard" | tail -n 1; }
steps=0
step() {
  xdotool key "$1"
  steps=$((steps + 1))
  stepped() { [[ $(focus_changes) -ge $steps ]]; }
  wait_for 5 stepped || fail "step $steps ($1) brought no focus change"
}

# From the origin, 98 pixels right: x = 1.003, on the unit circle.
step Home
for i in $(seq 9); do step shift+Right; done
for i in $(seq 8); do step Right; done
read_window() {
  /usr/bin/python3 "$here/a11y_read.py" read "${frame_names[@]}" >"$session_dir/read.txt" ||
    fail "could not read the window"
}
read_window
cat "$session_dir/read.txt"
expect() { grep -qxF "$1" "$session_dir/read.txt" || fail "expected the line: $1"; }
expect "graph.focused=True"
expect "graph.role=chart"
expect "${frame_names[0]}=$(xy 1.00 0.00)"
expect "${frame_names[1]}=$(polar 1.00 0.00)"
expect "${frame_names[2]}=$(polar -1.00 1.00)"
expect "${frame_names[3]}=$(sides 1.01 1.00 on)"
on_curve=$(graph_says "$(xy 1.00 0.00)" "$(sides 1.01 1.00 on)")
grep -qxF "description=$on_curve" "$heard" || { cat "$heard" >&2; fail "reaching the curve was not described"; }
[[ $(last_focus) == "focus=$on_curve" ]] || { cat "$heard" >&2; fail "reaching the curve was not the focus"; }
expect "graph=$on_curve"
grep -q "^labels=.*1\.01.*1\.00" "$session_dir/read.txt" || fail "the value labels do not read as shown"

step space
[[ $(last_focus) == "focus=$marked" ]] || { cat "$heard" >&2; fail "Space's mark was not said"; }
step shift+Up
step shift+Up
read_window
expect "${frame_names[3]}=$(sides 1.05 1.00)"
screenshot "$window" "$session_dir/shot.ppm"
[[ $(count_colour "$session_dir/shot.ppm" "255,0,0" "$graph_area") -gt 0 ]] || fail "Space left no mark"

# The mouse changes the readouts in silence: after a move over the graph is
# described, the next step's focus change is the only one more.
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(graph_pixel -1 1 2)
mouse_described() { [[ $(grep '^description=' "$heard" | tail -n 1) == "description=x -"* ]]; }
wait_for 5 mouse_described || fail "the mouse's place was not described"
xdotool key Home
steps=$((steps + 1))
homed() { [[ $(last_focus) == "focus=$(graph_says "$(xy 0.00 0.00)" "$(sides 0.00 1.00)")" ]]; }
wait_for 5 homed || fail "Home after the mouse brought no focus change"
[[ $(focus_changes) -eq $steps ]] || { cat "$heard" >&2; fail "$(focus_changes) focus changes for $steps steps"; }
echo "$steps steps, $steps focus changes; $(grep -c '^description=' "$heard") descriptions"
echo "the accessibility client reads what the window shows"
