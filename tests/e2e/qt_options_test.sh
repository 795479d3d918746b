#!/usr/bin/env bash
# Qt's own options reach the Qt of the window system, the X11 plugin's among
# them (-display, -name, -nograb), and --help-all lists them; what neither
# this program nor Qt knows is still refused.
set -euo pipefail
program=$1
source "$(dirname "$0")/session.sh"
start_xvfb
display=$DISPLAY

echo "--help-all: the options of the Qt that runs"
help=$("$program" --help-all 2>&1) || fail "--help-all failed: $help"
for option in --set-password --platform --qwindowtitle --reverse; do
  [[ $help == *"$option"* ]] || fail "--help-all does not list $option: $help"
done

echo "an option Qt does not know either is refused"
status=0
out=$("$program" -nograb --bogus 2>&1) || status=$?
[[ $status -eq 2 && $out == *"Unknown option 'bogus'"* ]] || fail "-nograb --bogus ended $status: $out"

echo "-display, -name and -nograb: the window on that display, of that name"
unset DISPLAY
start_program "$program" -display "$display" -name mirelka-named -nograb -qwindowtitle Mirelka
export DISPLAY=$display
wait_for_window
wm_class=$(xprop -id "$window" WM_CLASS)
[[ $wm_class == *'"mirelka-named", '* ]] || fail "-name was not taken: $wm_class"
kill "$pid"
echo "ok"
