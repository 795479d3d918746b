#!/usr/bin/env bash
# Drives the real program in its own X server and sound server: the window, its
# start-up, the search along the unit circle with chime and marks, the password,
# a change of curve and the exit. Places are window-relative logical pixels.
set -euo pipefail
program=$1
data=$2
source "$(dirname "$0")/session.sh"
start_xvfb
start_pulse

# A private copy of the program beside its data, with a test password of its own:
# the program finds its data next to itself.
copy_program "$program"
cp "$data/ding.wav" "$app/share/mirelka/"
printf '6.28\n6.28\n' | "$app/bin/mirelka" --set-password "$app/share/mirelka/show-graph-password" >/dev/null

start_program "$app/bin/mirelka"
wait_for_window
shot=$session_dir/shot.ppm

graph=$graph_area
value0=${value_box[0]}
value1=${value_box[1]}
inner_x=$graph_x inner_y=$graph_y
move_to() { # user x y extent
  local px py
  read -r px py <<<"$(graph_pixel "$1" "$2" "$3")"
  xdotool mousemove --window "$window" "$px" "$py"
}
has_colour() { screenshot "$window" "$shot" && [[ $(count_colour "$shot" "$1" "$2") -ge $3 ]]; }
lacks_colour() { screenshot "$window" "$shot" && [[ $(count_colour "$shot" "$1" "$2") -eq 0 ]]; }

echo "window: title and fixed size"
[[ $(xdotool getwindowname "$window") == Mirelka ]] || fail "title"
geometry=$(xdotool getwindowgeometry "$window")
grep -q "Geometry: 685x569" <<<"$geometry" || fail "size: $geometry"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: 685 by 569" <<<"$hints" && grep -q "maximum size: 685 by 569" <<<"$hints" ||
  fail "the window can be resized: $hints"

echo "window: the icon at every size, and the class the desktop file names"
# xprop cuts long properties short unless told their length.
icons=$(xprop -len 16777216 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for side in 16 32 48 256; do
  grep -q "($side x $side)" <<<"$icons" || fail "no ${side}x$side window icon: $icons"
done
desktop_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../resources/org.mirelka.Mirelka.desktop")
wm_class=$(xprop -id "$window" WM_CLASS)
[[ $wm_class == *", \"$desktop_class\"" ]] || fail "WM_CLASS is $wm_class, the desktop file says $desktop_class"

echo "start-up: green values, axes, nothing drawn"
wait_for 5 has_colour "0,192,0" "$value0" 20 || fail "the left value is not green at start"
has_colour "0,0,0" "$graph" 800 || fail "no axes"
lacks_colour "255,0,0" "$graph" || fail "red in the graph at start"


echo "onto the unit circle: yellow values and the chime"
start_recording "$session_dir/chime.raw"
move_to 0.6 -0.8 2
wait_for 5 has_colour "255,255,0" "$value0" 20 || fail "the left value did not turn yellow"
has_colour "255,255,0" "$value1" 20 || fail "the right value did not turn yellow"
sleep 1
stop_recording
peak=$(peak_of "$session_dir/chime.raw")
echo "chime peak amplitude: $peak"
awk -v p="$peak" 'BEGIN { exit !(p > 0.1) }' || fail "no chime was heard"

echo "a press on the curve leaves a red mark"
xdotool click 1
wait_for 5 has_colour "255,0,0" "$graph" 4 || fail "no red mark"

echo "off the curve: pale green"
move_to 1.5 1.5 2
wait_for 5 has_colour "120,200,120" "$value0" 20 || fail "the left value did not turn pale green"
lacks_colour "255,255,0" "$value0" || fail "yellow left on the left value: $(count_colour "$shot" "255,255,0" "$value0")"

echo "a wrong password traces nothing"
ask_password "6.29"
sleep 0.5
lacks_colour "0,0,250" "$graph" || fail "a wrong password traced the curve"

echo "the right password traces the circle in blue"
ask_password "6.28"
wait_for 5 has_colour "0,0,250" "$graph" 500 || fail "the right password traced nothing"
# The top of the circle (0, 1) is user (0, −1): logical pixel (215, 117) of the drawing area.
has_colour "0,0,250" "$((inner_x + 213)),$((inner_y + 115)),5,5" 1 || fail "no blue at the top of the circle"
has_colour "255,0,0" "$graph" 1 || fail "the mark went under the tracing"
[[ -n ${MIRELKA_SCREENSHOT:-} ]] && convert "$shot" "$MIRELKA_SCREENSHOT"

echo "another curve clears the graph and shows its axes"
xdotool mousemove --window "$window" $(curve_option 6) click 1  # r = 3, extent 4
wait_for 5 lacks_colour "0,0,250" "$graph" || fail "the tracing stayed"
lacks_colour "255,0,0" "$graph" || fail "the mark stayed"
# Extent 4 puts tick k = 1 at logical 263, where extent 2 had none.
has_colour "0,0,0" "$((inner_x + 263)),$((inner_y + 213)),1,1" 1 || fail "no tick of the new axes"

echo "the exit button ends the program"
end_with_exit_button
if grep -v -e "^QStandardPaths" "$session_dir/mirelka.log" | grep -q .; then
  echo "the program said:" && cat "$session_dir/mirelka.log"
fi
echo "all window checks passed"
