#!/usr/bin/env bash
# The window on screens smaller than the layout, framed by a window manager
# with a title bar: SCREEN is the X screen's size, SCALE Qt's scale factor.
# The frame lies wholly on the screen, the contents shrink only where they
# must, and the learner can still find the circle and end the program.
set -euo pipefail
program=$1
screen=$2
scale=$3
source "$(dirname "$0")/session.sh"
start_xvfb "$screen"
start_window_manager
copy_program "$program"
QT_SCALE_FACTOR=$scale start_program "$app/bin/mirelka"
wait_for_window
IFS=x read -r screen_w screen_h <<<"$screen"

# Where the client is and the frame's extents, in device pixels, once the
# window manager has framed it and the program has fitted the frame.
client() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'; }
extents() { xprop -id "$window" _NET_FRAME_EXTENTS | awk -F' = ' '{gsub(/ /, "", $2); print $2}'; }
on_screen() {
  local x y w h left right top bottom
  read -r x y w h <<<"$(client)"
  IFS=, read -r left right top bottom <<<"$(extents)"
  [[ -n $bottom ]] && ((x - left >= 0 && y - top >= 0 && x + w + right <= screen_w && y + h + bottom <= screen_h))
}
wait_for 5 on_screen || fail "the frame is off the screen: client $(client), frame extents $(extents), screen $screen"
sleep 0.5
on_screen || fail "the window left the screen after it was fitted: client $(client)"
read -r x y w h <<<"$(client)"
echo "client ${w}x$h at $x,$y, frame extents $(extents), screen $screen at scale $scale"

# The drawing area's logical pixels across, from the window's width, and
# with it any place of the layout.
logical_w=$((w / scale))
across=$(awk -v w="$logical_w" 'BEGIN { for (a = 430; a >= 216; a -= 2) if (int(10275 * a / 430 / 15 + 0.5) == w) { print a; exit } }')
[[ -n $across ]] || fail "no drawing area gives a window $logical_w pixels wide"
if [[ $screen == 800x600 && $scale == 1 ]]; then
  [[ $across == 430 ]] || fail "shrunk where the layout fits: $across pixels across"
else
  ((across < 430)) || fail "not shrunk on $screen at scale $scale"
fi
# A place of the layout in logical pixels, as device pixels of the window.
at() { awk -v p="$1" -v a="$across" -v s="$scale" 'BEGIN { printf "%d", int(p * a / 430 + 0.5) * s }'; }
inner=$(( $(at 8) + 2 * scale ))
echo "the circle found with the mouse: a yellow value"
# Of the window's device pixels in the circle's view, the one nearest the unit
# circle in its first quadrant, as the program maps a pixel to user units.
read -r px py <<<"$(awk -v o="$inner" -v n="$across" -v s="$scale" 'BEGIN {
  best = 1
  for (dy = o; dy < o + n * s; dy++) for (dx = o + n * s / 2; dx < o + n * s; dx++) {
    x = -2.2 + (dx - o) / s / n * 4.4; y = -2.2 + (dy - o) / s / n * 4.4
    d = x * x + y * y - 1; if (d < 0) d = -d
    if (x > 0.2 && y < -0.2 && d < best) { best = d; bx = dx; by = dy }
  }
  print bx, by }')"
xdotool mousemove --window "$window" "$px" "$py"
shot=$session_dir/shot.ppm
value0="$(( $(at 176) + 3 * scale )),$(( $(at 532) + 3 * scale )),$(( $(at 59) )),$(( $(at 15) ))"
yellow() { screenshot "$window" "$shot" && [[ $(count_colour "$shot" "255,255,0" "$value0") -ge 10 ]]; }
wait_for 5 yellow || fail "no yellow value at the circle's pixel $px,$py"

echo "the exit button ends the program"
xdotool mousemove --window "$window" "$(at 604)" "$(at 536)" click 1
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for 5 ended || fail "the program did not end"
wait "$pid" || fail "the program ended with status $?"
echo PASS
