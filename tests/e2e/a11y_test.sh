#!/usr/bin/env bash
# A real accessibility client (AT-SPI, through python3-pyatspi) finds the window,
# the keyboard moves the probe onto the unit circle, and the client reads the
# same values and on-curve state that the window shows.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/session.sh"
require dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
start_xvfb
start_pulse

# A session bus and the accessibility bus of our own.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$session_dir/bus" 4>"$session_dir/bus.pid"
session_pids+=("$(cat "$session_dir/bus.pid")")
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session_dir/bus")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$session_dir/atspi.log" 2>&1 &
session_pids+=("$!")
bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
wait_for 10 bus_up || fail "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_program "$program"
wait_for_window
xdotool windowfocus --sync "$window"
readable() { /usr/bin/python3 "$here/a11y_read.py" focus 2>/dev/null; }
wait_for 10 readable || fail "the graph cannot be reached through AT-SPI"

/usr/bin/python3 "$here/a11y_read.py" listen 4 >"$session_dir/announced.txt" &
listener=$!
listening() { grep -q listening "$session_dir/announced.txt"; }
wait_for 5 listening || fail "the listener did not start"

# From the origin, 98 pixels right: x = 1.003, on the unit circle.
xdotool key Home
for i in $(seq 9); do xdotool key shift+Right; done
for i in $(seq 8); do xdotool key Right; done
sleep 0.5
/usr/bin/python3 "$here/a11y_read.py" read >"$session_dir/read.txt" || fail "could not read the window"
cat "$session_dir/read.txt"
expect() { grep -qxF "$1" "$session_dir/read.txt" || fail "expected the line: $1"; }
expect "graph.focused=True"
expect "graph.role=chart"
expect "直交座標=x 1.00、y 0.00"
expect "極座標１=r 1.00、θ 0.00 π"
expect "極座標２=r -1.00、θ 1.00 π"
expect "式の値=左辺 1.01、右辺 1.00、曲線上"
wait "$listener" || fail "the listener failed"
grep -qxF "x 1.00、y 0.00。左辺 1.01、右辺 1.00、曲線上" "$session_dir/announced.txt" ||
  { cat "$session_dir/announced.txt" >&2; fail "reaching the curve was not announced"; }
echo "announced while the probe moved: $(($(wc -l <"$session_dir/announced.txt") - 1)) descriptions"
expect "graph=x 1.00、y 0.00。左辺 1.01、右辺 1.00、曲線上"
grep -q "^labels=.*1\.01.*1\.00" "$session_dir/read.txt" || fail "the value labels do not read as shown"

xdotool key space
xdotool key shift+Up shift+Up
sleep 0.5
/usr/bin/python3 "$here/a11y_read.py" read >"$session_dir/read.txt" || fail "could not read the window"
expect "式の値=左辺 1.05、右辺 1.00"
screenshot "$window" "$session_dir/shot.ppm"
[[ $(count_colour "$session_dir/shot.ppm" "255,0,0" "$graph_area") -gt 0 ]] || fail "Space left no mark"
echo "the accessibility client reads what the window shows"
